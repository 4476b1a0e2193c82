#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace talvo::services::transport {

// One row of a data file: its cells, split at "|" and trimmed, and where it stands.
struct TLinhaDeDados {
  QStringList Celulas;
  QString Origem;  // file:line
};

// The rows of a data file; blank lines and lines beginning with "#" are left out.
std::vector<TLinhaDeDados> LinhasDeDados(const QString& texto, const QString& arquivo);

// The folder of the embedded data files; their resource is registered on the first call.
const QString& PastaDosDados();

// The text of an embedded data file; raises soap::ESOAPError for a missing one.
QString LeRecurso(const QString& caminho);

// Raises soap::ESOAPError with the row's place in front of the message.
[[noreturn]] void ErroDeDados(const QString& origem, const QString& mensagem);

}  // namespace talvo::services::transport
