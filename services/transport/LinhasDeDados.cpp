/*
 * Reads embedded data files and splits their text into rows of trimmed cells. Each row carries a
 * "file:line" origin, which ErroDeDados puts in front of its message.
 */
#include "services/transport/LinhasDeDados.h"

#include "platform/soap/SoapError.h"

#include <QFile>

// Q_INIT_RESOURCE has to stand outside any namespace.
static void IniciaDadosDosServicos() { Q_INIT_RESOURCE(servicos); }

namespace talvo::services::transport {

const QString& PastaDosDados() {
  // The function-local static runs once, so the resource is registered before the folder is first
  // used.
  static const QString pasta = [] {
    IniciaDadosDosServicos();
    return QStringLiteral(":/talvo/servicos/");
  }();
  return pasta;
}

QString LeRecurso(const QString& caminho) {
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::ReadOnly)) ErroDeDados(caminho, QStringLiteral("embedded data file missing"));
  return QString::fromUtf8(arquivo.readAll());
}

std::vector<TLinhaDeDados> LinhasDeDados(const QString& texto, const QString& arquivo) {
  std::vector<TLinhaDeDados> linhas;
  const QStringList todas = texto.split(u'\n');
  for (int i = 0; i < todas.size(); ++i) {
    const QString linha = todas[i].trimmed();
    if (linha.isEmpty() || linha.startsWith(u'#')) continue;
    QStringList celulas = linha.split(u'|');
    for (QString& c : celulas) c = c.trimmed();
    // i + 1 gives lines numbered from 1. Blank and comment lines are skipped but still counted, so
    // the number is the line in the file.
    linhas.push_back({celulas, QStringLiteral("%1:%2").arg(arquivo).arg(i + 1)});
  }
  return linhas;
}

void ErroDeDados(const QString& origem, const QString& mensagem) {
  throw soap::ESOAPError(origem + QStringLiteral(": ") + mensagem);
}

}  // namespace talvo::services::transport
