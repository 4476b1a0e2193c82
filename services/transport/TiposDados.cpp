// Type files, one per family. A type opens with
//   type XmlName | CLR namespace
//   classes | Module MessageClass/AliasClass | Module MessageClass ...
// followed by its members in element order:
//   # | Name | type | occurrence words [| list type | list namespace or "arrays" | item name or "-"]
// A type column is a simple type (string, int, long, short, unsignedByte, double, boolean, dateTime,
// decimal, anyType), "enumeration Name", a complex type "Name" or "Name (CLR namespace)", or
// "list of" one of those. Envelope rows stand for a type of their family (Envelopes.h).
#include "services/transport/Catalogo.h"

#include "services/OrdemDeCarga.h"
#include "services/transport/CelulasDeTipo.h"
#include "services/transport/Envelopes.h"
#include "services/transport/LinhasDeDados.h"
#include "services/transport/Namespaces.h"

#include <QSet>

namespace talvo::services::transport {

namespace {

using soap::TKind;

QString Chave(const QString& a, const QString& b) { return a + u'\n' + b; }

// The item element of a list of plain values, as the serialization-arrays namespace names it; bytes
// are those of a byte stream.
QString SimplesDaLista(TKind kind) {
  switch (kind) {
    case TKind::Text: return QStringLiteral("string");
    case TKind::Int32: return QStringLiteral("int");
    case TKind::UInt8: return QStringLiteral("unsignedByte");
    default: return QStringLiteral("anyType");
  }
}

}  // namespace

// Member rows are attached to the last "type" row seen, held in tipo. Their type column is only
// recorded in FPendentes and resolved later in Resolve, so by then every type read is known and a
// member may name a type that appears further on.
void TCatalogo::LeTipos(const QString& texto, const QString& arquivo) {
  soap::TComplexType* tipo = nullptr;
  for (const TLinhaDeDados& linha : ExpandeEnvelopes(LinhasDeDados(texto, arquivo))) {
    const QStringList& c = linha.Celulas;
    if (c[0].startsWith(QStringLiteral("type "))) {
      if (c.size() != 2) ErroDeDados(linha.Origem, QStringLiteral("a type row is \"type Name | namespace\""));
      // FTipoPorChave and later pending rows keep this address, so FTipos must keep its elements
      // in place as it grows.
      tipo = &FTipos.emplace_back();
      // mid(5) drops "type ", so "type  Viagem" gives "Viagem" after trimming.
      tipo->Name = c[0].mid(5).trimmed();
      tipo->Namespace = NamespaceDataContract(c[1]);
      // The key pairs namespace and name, so one name may stand in two namespaces, but it may
      // appear only once within a namespace.
      const QString chave = Chave(tipo->Namespace, tipo->Name);
      if (FTipoPorChave.contains(chave))
        ErroDeDados(linha.Origem, QStringLiteral("type %1 of %2 repeats").arg(tipo->Name, c[1]));
      FTipoPorChave.insert(chave, tipo);
      continue;
    }
    // Classes and member rows need a current type.
    if (!tipo) ErroDeDados(linha.Origem, QStringLiteral("a row before the first type"));
    if (c[0] == u"classes") {
      for (int i = 1; i < c.size(); ++i) {
        // Each cell is "Module Message/Alias". For example, "M A/B" splits into module M and names
        // A and B. A cell without a space makes partes.value(1) empty, and the size check reports
        // it.
        const QStringList partes = c[i].split(u' ', Qt::SkipEmptyParts);
        const QStringList nomes = partes.value(1).split(u'/');
        if (partes.size() != 2 || nomes.size() > 2 || !ModuloConhecido(partes[0]))
          ErroDeDados(linha.Origem, QStringLiteral("classes %1 are not \"Module Class/Alias\"").arg(c[i]));
        // A module may declare only one message class per type. The inner c here shadows the row's
        // cells.
        for (const TClasses& c : FBindings[partes[0]].Classes)
          if (c.Mensagem->Type == tipo)
            ErroDeDados(linha.Origem, QStringLiteral("%1 declares %2 twice").arg(partes[0], tipo->Name));
        TClasses classes;
        // The alias class has the same type as the message class and reaches it through AliasOf.
        // Both go through NovaClasse, so no two classes of one module share a name.
        soap::TClassInfo& mensagem = NovaClasse(partes[0], nomes[0], *tipo, linha.Origem);
        classes.Mensagem = &mensagem;
        if (nomes.size() == 2) {
          soap::TClassInfo& alias = NovaClasse(partes[0], nomes[1], *tipo, linha.Origem);
          alias.AliasOf = &mensagem;
          classes.Alias = &alias;
        }
        FBindings[partes[0]].Classes.push_back(classes);
      }
      continue;
    }
    bool ok = false;
    // Members must be numbered 1, 2, 3 in row order. A cell that is not a number leaves ok false
    // and is reported as out of order.
    if (c[0].toInt(&ok) != int(tipo->Members.size()) + 1 || !ok)
      ErroDeDados(linha.Origem, QStringLiteral("member %1 out of order").arg(c[0]));
    // c.value(2) is empty on a row that is too short, so such a row falls to the column-count
    // check instead of indexing past the end.
    const bool lista = c.value(2).startsWith(QStringLiteral("list of "));
    if (c.size() != (lista ? 7 : 4))
      ErroDeDados(linha.Origem, lista ? QStringLiteral("a list member row has seven columns")
                                      : QStringLiteral("a member row has four columns"));
    // IndexOf runs before the member is added, and IndexMembers runs after it, so the next row's
    // IndexOf also sees this member.
    if (tipo->IndexOf(c[1]) >= 0) ErroDeDados(linha.Origem, QStringLiteral("member %1 repeats").arg(c[1]));
    soap::TMember& m = tipo->Members.emplace_back();
    m.Name = c[1];
    m.Flags = Ocorrencia(c[3], linha.Origem);
    tipo->IndexMembers();
    if (lista) {
      // mid(8) drops "list of ". The pending entry keeps the member's index, not a reference, so
      // it stays valid however many members are added later.
      FPendentes.push_back({tipo, int(tipo->Members.size()) - 1, c[2].mid(8), c[4], c[5], linha.Origem});
      // An item name of "-" records nothing for this member.
      if (c[6] != u"-") FNomesDeItens[tipo].push_back({m.Name, c[6]});
    } else {
      // The list columns stay empty, and ResolveMembro reads an empty Lista as a plain member.
      FPendentes.push_back({tipo, int(tipo->Members.size()) - 1, c[2], {}, {}, linha.Origem});
    }
  }
}

soap::TClassInfo& TCatalogo::NovaClasse(const QString& modulo, const QString& nome, const soap::TComplexType& tipo,
                                        const QString& origem) {
  const QString chave = Chave(modulo, nome);
  // A cell such as "M /B" gives an empty message name, which is reported here, as is a class name
  // that repeats within one module.
  if (nome.isEmpty() || FClassePorChave.contains(chave))
    ErroDeDados(origem, QStringLiteral("class %1 of %2 repeats or is empty").arg(nome, modulo));
  soap::TClassInfo& classe = FClasses.emplace_back();
  classe.Binding = modulo;
  classe.Name = nome;
  classe.Type = &tipo;
  FClassePorChave.insert(chave, &classe);
  return classe;
}

// The pending lists are cleared once they are resolved, so a second call does not resolve them
// again. Last, every type read must be the Type of at least one class from some binding.
void TCatalogo::Resolve() {
  for (const TMembroPendente& p : FPendentes) ResolveMembro(p);
  FPendentes.clear();
  for (const TParametroPendente& p : FParametrosPendentes) ResolveParametro(p);
  FParametrosPendentes.clear();
  ResolveListasDosBindings();
  ResolveOrdemDosTipos();
  QSet<const soap::TComplexType*> declarados;
  for (const soap::TClassInfo& c : FClasses) declarados.insert(c.Type);
  for (const soap::TComplexType& t : FTipos)
    if (!declarados.contains(&t)) ErroDeDados(t.Name, QStringLiteral("no binding declares a class of this type"));
}

void TCatalogo::ResolveMembro(const TMembroPendente& p) {
  soap::TMember& m = p.Tipo->Members[p.Indice];
  const bool lista = !p.Lista.isEmpty();
  TKind kind = TKind::Object;
  const soap::TComplexType* complexo = nullptr;
  const soap::TEnumType* enumeracao = nullptr;
  // mid(12) drops "enumeration ". Otherwise TipoSimples either sets kind for a simple name or
  // fails, and the text is then looked up as a complex type.
  if (p.Texto.startsWith(QStringLiteral("enumeration "))) {
    kind = TKind::Enumeration;
    enumeracao = Enumeracao(p.Texto.mid(12).trimmed());
    if (!enumeracao) ErroDeDados(p.Origem, QStringLiteral("unknown enumeration %1").arg(p.Texto));
  } else if (!TipoSimples(p.Texto, kind)) {
    complexo = &TipoReferido(p.Texto, p.Origem);
  }
  if (!lista) {
    m.Kind = kind;
    m.Type = complexo;
    m.Enum = enumeracao;
    return;
  }
  // A list may hold only objects, texts, ints, enumerations or anyType. For example, "list of
  // double" is reported.
  if (kind != TKind::Object && kind != TKind::Text && kind != TKind::Int32 && kind != TKind::Enumeration &&
      kind != TKind::Any)
    ErroDeDados(p.Origem, QStringLiteral("no list holds %1").arg(p.Texto));
  m.Kind = TKind::List;
  // The word "arrays" selects the serialization-arrays namespace. Any other value is a CLR
  // namespace and is mapped to its data-contract namespace.
  const QString ns = p.ListaNamespace == u"arrays" ? NamespaceArrays() : NamespaceDataContract(p.ListaNamespace);
  m.List = &Lista(p.Lista, ns, kind, complexo, enumeracao, p.Origem);
}

const soap::TComplexType& TCatalogo::TipoReferido(const QString& texto, const QString& origem) const {
  IndexaChaves();
  // "Name (CLR namespace)", or "Name" when only one type bears the name.
  const int abre = texto.indexOf(u'(');
  // For "Ponto (A.B)", abre is 6 and mid(7, 11-6-2) gives "A.B". A parenthesis at position 0 fails
  // abre > 0, and the whole text is then searched as a bare name.
  if (abre > 0 && texto.endsWith(u')')) {
    const QString nome = texto.left(abre).trimmed();
    const QString ns = texto.mid(abre + 1, texto.size() - abre - 2).trimmed();
    if (const soap::TComplexType* t = FTipoPorChave.value(Chave(NamespaceDataContract(ns), nome))) return *t;
    ErroDeDados(origem, QStringLiteral("unknown type %1").arg(texto));
  }
  const soap::TComplexType* achado = nullptr;
  // A bare name must match exactly one type across all namespaces.
  for (const soap::TComplexType& t : FTipos) {
    if (t.Name != texto) continue;
    if (achado) ErroDeDados(origem, QStringLiteral("type %1 stands in several namespaces: name one").arg(texto));
    achado = &t;
  }
  if (!achado) ErroDeDados(origem, QStringLiteral("unknown type %1").arg(texto));
  return *achado;
}

const soap::TListType& TCatalogo::Lista(const QString& nome, const QString& ns, TKind kind,
                                        const soap::TComplexType* item, const soap::TEnumType* enumItem,
                                        const QString& origem) {
  // A list type with the same name and namespace is reused, but only if its items are the same
  // kind, type and enumeration.
  for (const soap::TListType& l : FListas) {
    if (l.Name != nome || l.Namespace != ns) continue;
    if (l.ItemKind != kind || l.ItemType != item || l.ItemEnum != enumItem)
      ErroDeDados(origem, QStringLiteral("list type %1 with other items elsewhere").arg(nome));
    return l;
  }
  soap::TListType& l = FListas.emplace_back();
  l.Name = nome;
  l.Namespace = ns;
  l.ItemKind = kind;
  l.ItemType = item;
  l.ItemEnum = enumItem;
  // The item element is named after the complex type, then the enumeration, then the simple XML
  // name of the kind.
  l.ItemName = item ? item->Name : enumItem ? enumItem->Name : SimplesDaLista(kind);
  return l;
}

}  // namespace talvo::services::transport
