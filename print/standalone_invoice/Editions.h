#pragma once
// The standalone-invoice prints of the editions: each takes the host's standalone-invoice form (the
// owner of its queries) and that form's print component.
namespace rtl {
class TComponent;
}
namespace rdprint {
class TRDprint;
}

namespace talvo {

void ImprimeNotaAvulsaSorvaneTossin(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
// The company-5 layout, which the sorvane editions hand such documents to.
void ImprimeNotaAvulsaSorvaneRuvet(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
void ImprimeNotaAvulsaSorvane(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
void ImprimeNotaAvulsaSorvaneContinuo(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
void ImprimeNotaAvulsaSorvanePardel(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
void ImprimeNotaAvulsaSorvaneKelmo(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
void ImprimeNotaAvulsaVirtonel(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
void ImprimeNotaAvulsaVirtonelNovo(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
void ImprimeNotaAvulsaMorvalis(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
void ImprimeNotaAvulsaZendolo(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
void ImprimeNotaAvulsaFendris(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
void ImprimeNotaAvulsaVostrin(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
void ImprimeNotaAvulsaCaldrixNorte(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
void ImprimeNotaAvulsaHostrel(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
void ImprimeNotaAvulsaQuelbra(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
void ImprimeNotaAvulsaBrevoca(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
// Companies 3 and 7 have forms of their own.
void ImprimeNotaAvulsaPalquena(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
// The forms of companies 3 and 7, which palquena hands such selections to.
void ImprimeNotaAvulsaIltrova(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
void ImprimeNotaAvulsaParvenk(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
void ImprimeNotaAvulsaDerwalt(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
// The company-3 layout, which the zendolo family hands such a selection to.
void ImprimeNotaAvulsaQuindar(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
void ImprimeNotaAvulsaBrantel(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
// The company-6 layout, which brantel hands such a selection to.
void ImprimeNotaAvulsaBrantelQuimica(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
void ImprimeNotaAvulsaBrantelCP(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
void ImprimeNotaAvulsaMarvosk(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
void ImprimeNotaAvulsaTrumbelo(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
void ImprimeNotaAvulsaTulvenaProsk(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
void ImprimeNotaAvulsaOmbrela(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
void ImprimeNotaAvulsaCaldrix(rtl::TComponent* Owner, rdprint::TRDprint* Printer);
// Writes the first selected invoice as a plain-text print with the printer's own codes.
void ImprimeNotaAvulsaSelvaro(rtl::TComponent* Owner, rdprint::TRDprint* Printer);

}  // namespace talvo
