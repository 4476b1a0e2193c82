#include "host/HostForms.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"

namespace host {

namespace {

// A standalone-invoice export takes a component of the host that owns its queries, and the host's
// print component, both by value.
void CallWithOwnerAndPrinter(void* entry, const PrintRequest& request, HostDatabase&)
{
    if (!request.formMembers.isEmpty())
        throw UsageError(QStringLiteral("print: the owner of a standalone invoice has no member %1 that can be set")
                             .arg(request.formMembers.first().first));
    rtl::TComponent owner;
    auto* printer = new rdprint::TRDprint(&owner);
    printer->SetName(QStringLiteral("RDprint"));
    reinterpret_cast<void (*)(rtl::TComponent*, rdprint::TRDprint*)>(entry)(&owner, printer);
}

bool TakesOwnerAndPrinter(const QString& name)
{
    return name.startsWith(u"ex_impressao_nota_avulsa_") || name.startsWith(u"ex_ImpressaoNotaAvulsa");
}

}  // namespace

const std::vector<HostFormKind>& HostFormKinds()
{
    static const std::vector<HostFormKind> kinds = {
        {QStringLiteral("the owner and the print component"), TakesOwnerAndPrinter, CallWithOwnerAndPrinter},
    };
    return kinds;
}

const HostFormKind& FormKindFor(const QString& exportName)
{
    for (const HostFormKind& kind : HostFormKinds())
        if (kind.takes(exportName))
            return kind;
    throw rtl::Exception(QStringLiteral("talvoprint builds no host form for the export \"%1\"").arg(exportName));
}

}  // namespace host
