#pragma once
// The cells of a cells dump that carry no name of the forms' vocabulary: every text a print places names
// the box it fills, those a family's frame places by itself too.
#include "print/common/CellNames.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// "page/line/column text [name]" of every cell of the dump whose name is empty or outside the vocabulary.
inline QStringList CelulasSemNome(const QByteArray& dump) {
  QStringList faltas;
  for (const QString& registro : QString::fromUtf8(dump).split('\n')) {
    const QStringList campos = registro.split('\t');
    if (campos.size() < 5) continue;
    const QString nome = campos.size() > 5 ? campos[5] : QString();
    if (!talvo::NomeDoVocabulario(nome))
      faltas << QStringLiteral("%1/%2/%3 %4 [%5]").arg(campos[0], campos[1], campos[2], campos[4], nome);
  }
  return faltas;
}
