// The fleet binding's types made from their compiled tables, as the catalogue's are.
#include "services/other/FrotaDados.h"

#include "services/transport/TabelasDoCatalogo.h"

namespace talvo::services::other {

using transport::tabelas::Linha;

// Rebuilds the descriptors in passes, so that every pointer targets a descriptor made in an
// earlier pass: type names, then lists of those types, then members pointing at types and lists,
// then classes and their aliases, then infos of lists, and last the item names and the order.
std::unique_ptr<TTiposDaFrota> TTiposDaFrota::DasTabelas(const transport::tabelas::TTabelasDaFrota& t) {
  auto f = std::make_unique<TTiposDaFrota>();
  const auto texto = [&](transport::tabelas::TTexto x) { return transport::tabelas::Texto(t.Textos, x); };
  // The first pass sets only names and namespaces, so that any member can later point to any type,
  // including types further down. FTipos is a deque, so each emplace_back keeps the addresses
  // already taken valid.
  for (int i = 0; i < t.Tipos.Tamanho; ++i) {
    soap::TComplexType& tipo = f->FTipos.emplace_back();
    tipo.Name = texto(t.Tipos[i].Nome);
    tipo.Namespace = texto(t.Tipos[i].Namespace);
    f->FTipoPorNome.insert(tipo.Name, &tipo);
  }
  for (int i = 0; i < t.Listas.Tamanho; ++i) {
    const auto& r = t.Listas[i];
    // Linha turns a table row into the address of the descriptor at that row in the group already
    // built.
    f->FListas.push_back({texto(r.Nome), texto(r.Namespace), soap::TKind(r.ItemKind), Linha(f->FTipos, r.ItemTipo),
                          nullptr, texto(r.ItemNome)});
  }
  for (int i = 0; i < t.Tipos.Tamanho; ++i) {
    const auto& r = t.Tipos[i];
    soap::TComplexType& tipo = f->FTipos[std::size_t(i)];
    tipo.Members.reserve(std::size_t(r.NMembros));
    // A type's members are a run of NMembros rows starting at Membros: for example, Membros 10 and
    // NMembros 3 read rows 10, 11 and 12.
    for (int m = r.Membros; m < r.Membros + r.NMembros; ++m) {
      const auto& rm = t.Membros[m];
      tipo.Members.push_back({texto(rm.Nome), soap::TKind(rm.Kind), rm.Flags, Linha(f->FTipos, rm.Tipo), nullptr,
                              Linha(f->FListas, rm.Lista)});
    }
  }
  for (int i = 0; i < t.Classes.Tamanho; ++i) {
    const auto& r = t.Classes[i];
    soap::TClassInfo& classe = f->FClasses.emplace_back();
    classe.Binding = texto(r.Binding);
    classe.Name = texto(r.Nome);
    classe.Type = Linha(f->FTipos, r.Tipo);
    classe.AliasOf = Linha(f->FClasses, r.AliasDe);  // a message class stands before its alias
    f->FClassePorNome.insert(classe.Name, &classe);
  }
  for (int i = 0; i < t.Infos.Tamanho; ++i) {
    soap::TTypeInfo& info = f->FInfos.emplace_back();
    info.Binding = texto(t.Infos[i].Binding);
    info.Name = texto(t.Infos[i].Nome);
    info.List = Linha(f->FListas, t.Infos[i].Lista);
    f->FInfoPorNome.insert(info.Name, &info);
  }
  for (int i = 0; i < t.NomesDosTipos.Tamanho; ++i) {
    const auto& r = t.NomesDosTipos[i];
    // Each row gives one type and a run of (member, item name) pairs, appended to that type's
    // entry.
    auto& nomes = f->FNomesDeItens[Linha(f->FTipos, r.Tipo)];
    for (int k = r.Nomes; k < r.Nomes + r.NNomes; ++k)
      nomes.emplace_back(texto(t.NomesDeItens[k].Membro), texto(t.NomesDeItens[k].Item));
  }
  for (int i = 0; i < t.Ordem.Tamanho; ++i)
    f->FOrdem.push_back({Linha(f->FClasses, t.Ordem[i].Classe), Linha(f->FInfos, t.Ordem[i].Info)});
  return f;
}

const TTiposDaFrota& TiposDaFrota() {
  // Freed with the library: its unload takes the registrations that point into it back first.
  static const std::unique_ptr<TTiposDaFrota> tipos = TTiposDaFrota::DasTabelas(transport::tabelas::TabelasDaFrota);
  return *tipos;
}

}  // namespace talvo::services::other
