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

void RefusePreviewThatWritesBack(const PrintRequest& request, int listedCompany) {
  static const QStringList names = {QStringLiteral("ex_impressao_nota_saida_caldrix"),
                                    QStringLiteral("ex_impressao_nota_saida_ombrela"),
                                    QStringLiteral("ex_impressao_nota_saida_oskaviel")};
  const bool secondCompany = request.exportName == u"ex_impressao_nota_saida_brantel" && listedCompany == 6;
  if (request.preview && (names.contains(request.exportName) || secondCompany))
    throw UsageError(QStringLiteral("print: %1%2 marks its invoices printed after a preview as after a print; "
                                    "leave out --preview")
                         .arg(request.exportName,
                              secondCompany ? QStringLiteral(" (company 6, its second company's form)") : QString()));
}

}  // namespace host
