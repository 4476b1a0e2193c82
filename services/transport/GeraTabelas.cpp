// talvo_tabelas_catalogo catalogue FOLDER OUTPUT | fleet FILE OUTPUT: reads the catalogue's data files
// of FOLDER, or the fleet binding's data file, checks them as the library did when it read them, and
// writes their compiled tables to OUTPUT. A data file that does not fit fails the build with the file
// and line of the fault.
#include "platform/soap/SoapError.h"
#include "services/other/FrotaDados.h"
#include "services/transport/Catalogo.h"

#include <QFile>
#include <QHashSeed>
#include <QTextStream>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const bool catalogo = argc == 4 && std::strcmp(argv[1], "catalogue") == 0;
  if (!catalogo && !(argc == 4 && std::strcmp(argv[1], "fleet") == 0)) {
    std::fputs("usage: talvo_tabelas_catalogo catalogue FOLDER OUTPUT | fleet FILE OUTPUT\n", stderr);
    return 2;
  }
  // The same tables from the same files: the bindings' list types follow a hash's order.
  QHashSeed::setDeterministicGlobalSeed();
  try {
    const QString entrada = QString::fromLocal8Bit(argv[2]);
    QFile saida(QString::fromLocal8Bit(argv[3]));
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      std::fprintf(stderr, "talvo_tabelas_catalogo: cannot write %s\n", argv[3]);
      return 1;
    }
    QTextStream texto(&saida);
    if (catalogo)
      talvo::services::transport::LeCatalogo(entrada + u'/')->EscreveTabelas(texto);
    else
      talvo::services::other::LeTiposDaFrota(entrada)->EscreveTabelas(texto);
    texto.flush();
    return texto.status() == QTextStream::Ok && saida.flush() ? 0 : 1;
  } catch (const soap::ESOAPError& e) {
    std::fprintf(stderr, "talvo_tabelas_catalogo: %s\n", e.what());
    return 1;
  }
}
