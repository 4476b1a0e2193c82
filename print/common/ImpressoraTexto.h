#pragma once
// The plain-text route to the printer: the lines of a print, with the printer's control codes in them,
// written as one file in an 8-bit code page with CR LF line ends, then handed raw to the printer queue.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace talvo {

struct TImpressoraTexto {
  QString Comando;       // program and arguments, run without a shell; the queue and the file follow
  QString Fila;          // empty: the system's default queue
  QString CodigoPagina;  // a code page the converter knows, as "CP1252"

  // As the deployment configures it (core/DeploymentSettings.h).
  static TImpressoraTexto DaImplantacao();
};

// The lines, each ended by CR LF, in the code page; a character the code page lacks becomes '?'.
// An unknown code page raises rtl::Exception.
QByteArray CodificaTexto(const QStringList& linhas, const QString& codigoPagina);

// Writes the file "Dup.txt" in a temporary folder of this call alone and runs the command on it,
// "-d" and the queue before the file's path when a queue is set, waiting for its end by the rules of
// platform/rdprint/QueueCommand.h: a file that cannot be written, a command that cannot start, fails,
// does not end in time or ends with another code than 0 raise rtl::Exception naming the queue and the
// settings; the folder is removed in any case. While an output redirect
// whose sink takes plain-text jobs is in force, the job goes to it instead.
void EnviaTextoImpressora(const QStringList& linhas,
                          const TImpressoraTexto& impressora = TImpressoraTexto::DaImplantacao());

}  // namespace talvo
