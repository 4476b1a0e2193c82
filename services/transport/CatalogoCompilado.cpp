// The catalogue made from its compiled tables: descriptors in the order of their rows, pointers from
// row indexes, texts that point into the tables' pool; the keyed lookups are made on first use.
#include "services/transport/Catalogo.h"

#include "services/transport/TabelasDoCatalogo.h"

namespace talvo::services::transport {

using tabelas::Linha;

// The passes run in a fixed order. Enumerations come first, then bare types, so that lists and
// members can point at any type row. Then lists, members, classes, aliases, infos, bindings, item
// names and endpoints follow. Deques keep the addresses of their elements when rows are appended
// at the end, so a pointer taken from an early row stays valid.
std::unique_ptr<TCatalogo> TCatalogo::DasTabelas(const tabelas::TTabelas& t) {
  auto c = std::make_unique<TCatalogo>();
  // Keeps FTipoPorChave and FClassePorChave empty; IndexaChaves fills them at the first keyed
  // lookup.
  c->FChavesPorIndexar = true;
  const auto texto = [&](tabelas::TTexto x) { return tabelas::Texto(t.Textos, x); };

  for (int i = 0; i < t.Enumeracoes.Tamanho; ++i) {
    const tabelas::TEnumeracao& r = t.Enumeracoes[i];
    soap::TEnumType& e = c->FEnumeracoes.emplace_back();
    e.Name = texto(r.Nome);
    e.Namespace = texto(r.Namespace);
    e.Values.reserve(r.NValores);
    // Each record owns a slice of the shared value table: with Valores 4 and NValores 3 it takes
    // rows 4, 5 and 6.
    for (int v = r.Valores; v < r.Valores + r.NValores; ++v) e.Values.append(texto(t.Valores[v]));
    c->FEnumPorNome.insert(e.Name, &e);
  }
  // Every type stands before the members point to one another.
  for (int i = 0; i < t.Tipos.Tamanho; ++i) {
    soap::TComplexType& tipo = c->FTipos.emplace_back();
    tipo.Name = texto(t.Tipos[i].Nome);
    tipo.Namespace = texto(t.Tipos[i].Namespace);
  }
  for (int i = 0; i < t.Listas.Tamanho; ++i) {
    const tabelas::TLista& r = t.Listas[i];
    soap::TListType& l = c->FListas.emplace_back();
    l.Name = texto(r.Nome);
    l.Namespace = texto(r.Namespace);
    l.ItemKind = soap::TKind(r.ItemKind);
    // Both the item type and the item enumeration come from their row indexes, whatever the item
    // kind.
    l.ItemType = Linha(c->FTipos, r.ItemTipo);
    l.ItemEnum = Linha(c->FEnumeracoes, r.ItemEnumeracao);
    l.ItemName = texto(r.ItemNome);
  }
  for (int i = 0; i < t.Tipos.Tamanho; ++i) {
    const tabelas::TTipo& r = t.Tipos[i];
    // Index i reaches the type made in the first pass, because both passes walk the same rows in
    // the same order.
    soap::TComplexType& tipo = c->FTipos[std::size_t(i)];
    tipo.Members.reserve(std::size_t(r.NMembros));
    for (int m = r.Membros; m < r.Membros + r.NMembros; ++m) {
      const tabelas::TMembro& rm = t.Membros[m];
      soap::TMember& membro = tipo.Members.emplace_back();
      membro.Name = texto(rm.Nome);
      membro.Kind = soap::TKind(rm.Kind);
      membro.Flags = rm.Flags;
      membro.Type = Linha(c->FTipos, rm.Tipo);
      membro.Enum = Linha(c->FEnumeracoes, rm.Enumeracao);
      membro.List = Linha(c->FListas, rm.Lista);
    }
  }
  for (int i = 0; i < t.Classes.Tamanho; ++i) {
    const tabelas::TClasse& r = t.Classes[i];
    soap::TClassInfo& classe = c->FClasses.emplace_back();
    classe.Binding = texto(r.Binding);
    classe.Name = texto(r.Nome);
    classe.Type = Linha(c->FTipos, r.Tipo);
  }
  // Aliases take a separate pass because an alias row may point at a class row that comes after
  // it.
  for (int i = 0; i < t.Classes.Tamanho; ++i)
    c->FClasses[std::size_t(i)].AliasOf = Linha(c->FClasses, t.Classes[i].AliasDe);
  for (int i = 0; i < t.Infos.Tamanho; ++i) {
    const tabelas::TInfo& r = t.Infos[i];
    soap::TTypeInfo& info = c->FTypeInfos.emplace_back();
    info.Binding = texto(r.Binding);
    info.Name = texto(r.Nome);
    info.Enum = Linha(c->FEnumeracoes, r.Enumeracao);
    info.List = Linha(c->FListas, r.Lista);
  }
  for (int i = 0; i < t.Bindings.Tamanho; ++i) {
    const tabelas::TBinding& r = t.Bindings[i];
    // operator[] creates the module's entry when it first appears, so several rows of one module
    // add to one entry.
    TTiposDoBinding& b = c->FBindings[texto(r.Modulo)];
    for (int k = r.Enumeracoes; k < r.Enumeracoes + r.NEnumeracoes; ++k)
      b.Enumeracoes.push_back(Linha(c->FTypeInfos, t.Referencias[k]));
    for (int k = r.Listas; k < r.Listas + r.NListas; ++k) b.Listas.push_back(Linha(c->FTypeInfos, t.Referencias[k]));
    for (int k = r.Classes; k < r.Classes + r.NClasses; ++k)
      b.Classes.push_back(
          {Linha(c->FClasses, t.ClassesDosBindings[k].Mensagem), Linha(c->FClasses, t.ClassesDosBindings[k].Alias)});
  }
  for (int i = 0; i < t.NomesDosTipos.Tamanho; ++i) {
    const tabelas::TNomesDoTipo& r = t.NomesDosTipos[i];
    // Keyed by the type's address, which is the key NomesDeItens looks up with a caller's type
    // reference.
    std::vector<TNomeItem>& nomes = c->FNomesDeItens[Linha(c->FTipos, r.Tipo)];
    for (int k = r.Nomes; k < r.Nomes + r.NNomes; ++k)
      nomes.push_back({texto(t.NomesDeItens[k].Membro), texto(t.NomesDeItens[k].Item)});
  }
  for (int i = 0; i < t.Endpoints.Tamanho; ++i) {
    const tabelas::TEndpoint& r = t.Endpoints[i];
    TEndpoint& e = c->FEndpoints.emplace_back();
    e.Modulo = texto(r.Modulo);
    const tabelas::TGuid& g = r.Guid;
    // The GUID is rebuilt from Data1, Data2, Data3 and the eight Data4 bytes, in the order QUuid's
    // constructor takes them.
    e.Interface = {texto(r.Interface), QUuid(g.Data1, g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3],
                                             g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7])};
    for (int o = r.Operacoes; o < r.Operacoes + r.NOperacoes; ++o) {
      const tabelas::TOperacao& ro = t.Operacoes[o];
      TOperacao& operacao = e.Operacoes.emplace_back();
      operacao.Nome = texto(ro.Nome);
      // The result envelope comes from its type row; each parameter's list type comes from its
      // list row.
      operacao.Resultado = Linha(c->FTipos, ro.Resultado);
      for (int p = ro.Parametros; p < ro.Parametros + ro.NParametros; ++p) {
        const tabelas::TParametro& rp = t.Parametros[p];
        operacao.Parametros.push_back(
            {texto(rp.Nome), rp.Registrado, texto(rp.Atributos), rp.Flags, Linha(c->FListas, rp.Lista)});
      }
    }
    // The fixed registration sequence is a slice of the Registros table; each entry gives one info
    // row and one class row.
    for (int k = r.Ordem; k < r.Ordem + r.NOrdem; ++k)
      e.OrdemDosTipos.push_back({Linha(c->FTypeInfos, t.Registros[k].Info), Linha(c->FClasses, t.Registros[k].Classe)});
  }
  return c;
}

// A function-local static is built once, on the first call, even when several callers arrive at
// the same time.
const TCatalogo& Catalogo() {
  // Freed with the library: its unload takes the registrations that point into it back first.
  static const std::unique_ptr<TCatalogo> catalogo = TCatalogo::DasTabelas(tabelas::Tabelas);
  return *catalogo;
}

}  // namespace talvo::services::transport
