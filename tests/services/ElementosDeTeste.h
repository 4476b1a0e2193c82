#pragma once

#include <QByteArray>
#include <QStringList>
#include <QXmlStreamReader>

// The elements below the root, each "namespace name=text" at its depth (1 for the root's children).
inline QStringList Elementos(const QByteArray& xml, int profundidade = 1) {
  QStringList nomes;
  QXmlStreamReader r(xml);
  int nivel = -1;
  QString atual;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement() && ++nivel == profundidade)
      atual = r.namespaceUri().toString() + " " + r.name().toString() + "=";
    else if (r.isCharacters() && nivel == profundidade)
      atual += r.text();
    else if (r.isEndElement() && nivel-- == profundidade)
      nomes.append(atual);
  }
  return nomes;
}
