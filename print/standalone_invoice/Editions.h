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

}  // namespace talvo
