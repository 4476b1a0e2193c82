/*
 * Keyed lookups over the catalogue, and its load from a folder of data files. LeCatalogo reads
 * Enumeracoes.txt first, then every file of the tipos folder and then every file of the endpoints
 * folder, each folder in name order, and calls Resolve only once all of them are read, so a file
 * can name types that a later file declares. A catalogue built from tables makes its type and
 * class indexes on the first Tipo or Classe call instead of at load.
 */
#include "services/transport/Catalogo.h"

#include "services/transport/LinhasDeDados.h"
#include "services/transport/Namespaces.h"

#include <QDir>

namespace talvo::services::transport {

void TCatalogo::IndexaChaves() const {
  if (!FChavesPorIndexar) return;
  std::call_once(FChavesIndexadas, [this] {
    FTipoPorChave.reserve(qsizetype(FTipos.size()));
    for (const soap::TComplexType& t : FTipos)
      FTipoPorChave.insert(t.Namespace + u'\n' + t.Name, const_cast<soap::TComplexType*>(&t));
    FClassePorChave.reserve(qsizetype(FClasses.size()));
    for (const soap::TClassInfo& c : FClasses) FClassePorChave.insert(c.Binding + u'\n' + c.Name, &c);
  });
}

// The CLR namespace becomes its data-contract URI before the key is formed, matching the namespace
// URI the types store; an unknown key gives a null pointer.
const soap::TComplexType* TCatalogo::Tipo(const QString& nome, const QString& clrNamespace) const {
  IndexaChaves();
  return FTipoPorChave.value(NamespaceDataContract(clrNamespace) + u'\n' + nome);
}

const soap::TClassInfo* TCatalogo::Classe(const QString& modulo, const QString& nome) const {
  IndexaChaves();
  return FClassePorChave.value(modulo + u'\n' + nome);
}

// An unknown module gets a shared empty static instead of a new entry, so this const lookup never
// grows FBindings.
const TTiposDoBinding& TCatalogo::Binding(const QString& modulo) const {
  static const TTiposDoBinding nenhum;
  const auto it = FBindings.constFind(modulo);
  return it == FBindings.cend() ? nenhum : it.value();
}

const std::vector<TNomeItem>& TCatalogo::NomesDeItens(const soap::TComplexType& tipo) const {
  static const std::vector<TNomeItem> nenhum;
  const auto it = FNomesDeItens.constFind(&tipo);
  return it == FNomesDeItens.cend() ? nenhum : it.value();
}

std::unique_ptr<TCatalogo> LeCatalogo(const QString& pasta) {
  auto c = std::make_unique<TCatalogo>();
  c->LeEnumeracoes(LeRecurso(pasta + QStringLiteral("Enumeracoes.txt")), QStringLiteral("Enumeracoes.txt"));
  const QDir tipos(pasta + QStringLiteral("tipos"));
  for (const QString& nome : tipos.entryList(QDir::Files, QDir::Name))
    c->LeTipos(LeRecurso(tipos.filePath(nome)), nome);
  const QDir endpoints(pasta + QStringLiteral("endpoints"));
  for (const QString& nome : endpoints.entryList(QDir::Files, QDir::Name))
    c->LeEndpoint(LeRecurso(endpoints.filePath(nome)), nome);
  c->Resolve();
  return c;
}

}  // namespace talvo::services::transport
