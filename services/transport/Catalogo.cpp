#include "services/transport/Catalogo.h"

#include "services/transport/LinhasDeDados.h"
#include "services/transport/Namespaces.h"

#include <QDir>

#include <memory>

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
    // Freed with the library: its unload takes the registrations that point into it back first.
    static const std::unique_ptr<TCatalogo> catalogo = [] {
        auto c = std::make_unique<TCatalogo>();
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
