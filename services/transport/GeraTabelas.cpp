// talvo_tabelas_catalogo FOLDER OUTPUT: reads the data files of FOLDER, checks them as the catalogue
// does, and writes their compiled tables to OUTPUT. A data file that does not fit fails the build
// with the file and line of the fault.
#include "platform/soap/SoapError.h"
#include "services/transport/Catalogo.h"

#include <QFile>
#include <QHashSeed>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: talvo_tabelas_catalogo FOLDER OUTPUT\n", stderr);
        return 2;
    }
    // The same tables from the same files: the bindings' list types follow a hash's order.
    QHashSeed::setDeterministicGlobalSeed();
    try {
        const auto catalogo = talvo::services::transport::LeCatalogo(QString::fromLocal8Bit(argv[1]) + u'/');
        QFile saida(QString::fromLocal8Bit(argv[2]));
        if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "talvo_tabelas_catalogo: cannot write %s\n", argv[2]);
            return 1;
        }
        QTextStream texto(&saida);
        catalogo->EscreveTabelas(texto);
        texto.flush();
        return texto.status() == QTextStream::Ok && saida.flush() ? 0 : 1;
    } catch (const soap::ESOAPError& e) {
        std::fprintf(stderr, "talvo_tabelas_catalogo: %s\n", e.what());
        return 1;
    }
}
