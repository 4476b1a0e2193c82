#include "host/PreviewRefusals.h"

namespace host {

void RefusePreviewOfPlainText(const PrintRequest& request) {
  static const QStringList names = {
      QStringLiteral("ex_impressao_nota_avulsa_selvaro"), QStringLiteral("ex_impressao_duplicata_quelbra"),
      QStringLiteral("ex_impressao_duplicata_oskaviel"), QStringLiteral("ex_impressao_duplicata_hostrel")};
  if (request.preview && names.contains(request.exportName))
    throw UsageError(QStringLiteral("print: %1 sends a plain-text file straight to the printer and has no "
                                    "preview; leave out --preview")
                         .arg(request.exportName));
}

void RefusePreviewThatWritesBack(const PrintRequest& request, const QString& form) {
  if (!request.preview) return;
  static const QStringList forms = {QStringLiteral("TF_Nota_Avulsa"), QStringLiteral("TF_Devolucao_Nota_Saida"),
                                    QStringLiteral("TF_Nota_Servico")};
  // The outgoing editions that mark (and some number) their invoices whatever the preview option says.
  static const QStringList invoices = {
      QStringLiteral("ex_impressao_nota_saida_caldrix"),  QStringLiteral("ex_impressao_nota_saida_caldrixnorte"),
      QStringLiteral("ex_impressao_nota_saida_ombrela"),  QStringLiteral("ex_impressao_nota_saida_oskaviel"),
      QStringLiteral("ex_impressao_nota_saida_brantel"),  QStringLiteral("ex_impressao_nota_saida_brantelcp"),
      QStringLiteral("ex_impressao_nota_saida_marvosk"),  QStringLiteral("ex_impressao_nota_saida_trumbelo"),
      QStringLiteral("ex_impressao_nota_saida_derwalt"),  QStringLiteral("ex_impressao_nota_saida_palquena"),
      QStringLiteral("ex_impressao_nota_saida_virtonel"), QStringLiteral("ex_ImpressaoNotaSaidaVirtonelNovo")};
  if (form == u"TF_Boletos")
    throw UsageError(QStringLiteral("print: %1 numbers its slips after a preview as after a print; leave out "
                                    "--preview")
                         .arg(request.exportName));
  if (forms.contains(form) || invoices.contains(request.exportName))
    throw UsageError(QStringLiteral("print: %1 marks its invoices printed after a preview as after a print; "
                                    "leave out --preview")
                         .arg(request.exportName));
}

}  // namespace host
