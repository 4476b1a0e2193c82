#include "host/Commands.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout), err(stderr);
    const int status = host::Run(args, {out, err});
    out.flush();
    err.flush();
    return status;
}
