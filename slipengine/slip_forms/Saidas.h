#pragma once
// What a title does with its slip: preview, print, PDF in the process's private temporary folder, and the
// page or its compensation slip as a picture. Each creates the form that fits the title, fills it, uses it
// and frees it; a fill's refusal passes on after the form is gone.

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

namespace report {
class TReport;
}
namespace talvo::slip {
class TcbTitulo;
}

namespace talvo::slip::forms {

void Visualizar(TcbTitulo& titulo);
void Imprimir(TcbTitulo& titulo);

// Writes the slip as PDF and returns the file's full name. `MensagemInstrucao` gets the instruction lines
// as the payer's receipt prints them. An `Operacao` beginning with "I" prints the slip too, one with "V"
// previews it; `OrigemGeracao` other than "A" sends the pages to the first printer whose name holds
// "PDF" (see SelecionarImpressoraPDF).
QString GerarPDF(TcbTitulo& titulo, const QString& Operacao, const QString& OrigemGeracao,
                 QStringList& MensagemInstrucao);

// "Tit" + nosso número + document number + the digits of the date and time ("dd/mm/yyyy hh:nn:ss") +
// ".pdf"; what a file name cannot hold, path separators among it, is left out of the two title texts.
QString NomeArquivoPDF(const TcbTitulo& titulo, const QDateTime& quando);
// The process's own temporary folder (private to it, removed when it ends), with a closing separator.
QString PastaTemporaria();

// Makes the first printer of the system's list whose name, in upper case, holds "PDF" the report's
// printer; with none the report keeps its own.
void SelecionarImpressoraPDF(report::TReport& relatorio, const QStringList& impressoras);

// Page 1 of TBoleto filled from the title, whatever its bank, as a monochrome picture of the page's size
// in form units (794 by 1123).
QImage ImagemBoleto(TcbTitulo& titulo);
// The compensation slip cut from ImagemBoleto where it lies with the delivery receipt off and the
// registration slip on: from (35, 720) to the page's right and foot, stretched to the page's width and
// its height less 719.
QImage ImagemFichaCompensacao(TcbTitulo& titulo);

}  // namespace talvo::slip::forms
