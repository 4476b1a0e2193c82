#include "services/transport/Catalogo.h"

#include "services/transport/LinhasDeDados.h"
#include "services/transport/Namespaces.h"

#include <QDir>

namespace talvo::services::transport {

const soap::TComplexType* TCatalogo::Tipo(const QString& nome, const QString& clrNamespace) const
{
    return FTipoPorChave.value(NamespaceDataContract(clrNamespace) + u'\n' + nome);
}

const soap::TClassInfo* TCatalogo::Classe(const QString& modulo, const QString& nome) const
{
    return FClassePorChave.value(modulo + u'\n' + nome);
}

const TTiposDoBinding& TCatalogo::Binding(const QString& modulo) const
{
    static const TTiposDoBinding nenhum;
    const auto it = FBindings.constFind(modulo);
    return it == FBindings.cend() ? nenhum : it.value();
}

const std::vector<TNomeItem>& TCatalogo::NomesDeItens(const soap::TComplexType& tipo) const
{
    static const std::vector<TNomeItem> nenhum;
    const auto it = FNomesDeItens.constFind(&tipo);
    return it == FNomesDeItens.cend() ? nenhum : it.value();
}

const TCatalogo& Catalogo()
{
    // Allocated once and never freed: the registries of the SOAP run time point into it until the
    // process ends, even past the unloading of this library.
    static const TCatalogo* catalogo = [] {
        auto* c = new TCatalogo;
        c->LeEnumeracoes(LeRecurso(PastaDosDados() + QStringLiteral("Enumeracoes.txt")),
                         QStringLiteral("Enumeracoes.txt"));
        const QDir tipos(PastaDosDados() + QStringLiteral("tipos"));
        for (const QString& nome : tipos.entryList(QDir::Files, QDir::Name))
            c->LeTipos(LeRecurso(tipos.filePath(nome)), nome);
        const QDir endpoints(PastaDosDados() + QStringLiteral("endpoints"));
        for (const QString& nome : endpoints.entryList(QDir::Files, QDir::Name))
            c->LeEndpoint(LeRecurso(endpoints.filePath(nome)), nome);
        c->Resolve();
        return c;
    }();
    return *catalogo;
}

}  // namespace talvo::services::transport
