// The data file of the fleet-logistics binding (services/other/data/FrotaLogistica.txt); its head
// describes the rows.
#include "services/other/FrotaDados.h"

#include "services/transport/CelulasDeTipo.h"
#include "services/transport/LinhasDeDados.h"

#include <QFileInfo>
#include <QSet>

#include <memory>

namespace talvo::services::other {

namespace {

using transport::ErroDeDados;

// The binding name given to every class and list info read from the file.
const QString Modulo = QStringLiteral("WSIntegracaoRavex");

}  // namespace

// Sorts rows by their first cell. Records and members are read at once, and list and order rows
// are held back. Then lists, pending member types and the order are resolved. Finally the order
// must cover every class and list info: for example, 5 classes, 2 infos and 6 order entries report
// "leaves out 1". Duplicates and unknown entries are rejected earlier, in ResolveOrdem.
void TTiposDaFrota::Le(const QString& texto, const QString& arquivo) {
  std::vector<transport::TLinhaDeDados> listas, ordens;
  for (const transport::TLinhaDeDados& linha : transport::LinhasDeDados(texto, arquivo)) {
    const QStringList& c = linha.Celulas;
    // Any row that is not "record …", "list …" or "order" is taken as a member of the last record
    // read.
    if (c[0].startsWith(QStringLiteral("record ")))
      LeRegistro(c, linha.Origem);
    else if (c[0].startsWith(QStringLiteral("list ")))
      listas.push_back(linha);
    else if (c[0] == u"order")
      ordens.push_back(linha);
    else
      LeMembro(c, linha.Origem);
  }
  // Records may name records and lists that come after them: their types resolve once all are read.
  for (const transport::TLinhaDeDados& l : listas) LeLista(l.Celulas, l.Origem);
  // Runs after the lists, so that a "list of" member can find the list type declared for it.
  for (const TPendente& p : FPendentes) Resolve(p);
  FPendentes.clear();
  for (const transport::TLinhaDeDados& o : ordens) ResolveOrdem(o.Celulas, o.Origem);
  if (FOrdem.size() != FClasses.size() + FInfos.size())
    ErroDeDados(arquivo, QStringLiteral("the order leaves out %1 classes or list types")
                             .arg(FClasses.size() + FInfos.size() - FOrdem.size()));
}

// Row "record Name | Class | Class/Alias …": mid(7) drops "record ". At least one class cell is
// needed, and each name must be new across the whole binding.
void TTiposDaFrota::LeRegistro(const QStringList& c, const QString& origem) {
  soap::TComplexType& tipo = FTipos.emplace_back();
  tipo.Name = c[0].mid(7).trimmed();
  tipo.Namespace = NamespaceDaFrota();
  if (c.size() < 2 || FTipoPorNome.contains(tipo.Name))
    ErroDeDados(origem, QStringLiteral("record %1 repeats or names no class").arg(tipo.Name));
  FTipoPorNome.insert(tipo.Name, &tipo);
  // In a cell "A/B", class A is made first and B takes A as its AliasOf. A cell with three parts
  // or an empty part is rejected.
  for (int i = 1; i < c.size(); ++i) {
    const QStringList nomes = c[i].split(u'/');
    const soap::TClassInfo* mensagem = nullptr;
    for (const QString& nome : nomes) {
      if (nomes.size() > 2 || nome.isEmpty() || FClassePorNome.contains(nome))
        ErroDeDados(origem, QStringLiteral("class %1 repeats or is not \"Class/Alias\"").arg(c[i]));
      soap::TClassInfo& classe = FClasses.emplace_back();
      classe.Binding = Modulo;
      classe.Name = nome;
      // The deque keeps this address valid as later records are added.
      classe.Type = &tipo;
      classe.AliasOf = mensagem;
      mensagem = &classe;
      FClassePorNome.insert(nome, &classe);
    }
  }
}

// Member rows are numbered from 1 within their record: a record's third member must say 3. A plain
// row has four cells (number, name, type, occurrence). A list row has six, the last two being the
// list type's XML name and the item name, or "-" for none.
void TTiposDaFrota::LeMembro(const QStringList& c, const QString& origem) {
  if (FTipos.empty()) ErroDeDados(origem, QStringLiteral("a member before the first record"));
  soap::TComplexType& tipo = FTipos.back();
  bool ok = false;
  // A first cell that is not a number fails through ok as well.
  if (c[0].toInt(&ok) != int(tipo.Members.size()) + 1 || !ok)
    ErroDeDados(origem, QStringLiteral("member %1 out of order").arg(c[0]));
  const bool lista = c.value(2).startsWith(QStringLiteral("list of "));
  if (c.size() != (lista ? 6 : 4))
    ErroDeDados(origem, lista ? QStringLiteral("a list member row has six columns")
                              : QStringLiteral("a member row has four columns"));
  if (tipo.IndexOf(c[1]) >= 0) ErroDeDados(origem, QStringLiteral("member %1 repeats").arg(c[1]));
  soap::TMember& m = tipo.Members.emplace_back();
  m.Name = c[1];
  m.Flags = transport::Ocorrencia(c[3], origem);
  // Re-indexed after each addition, so that IndexOf sees this name when the next member row checks
  // for a repeat.
  tipo.IndexMembers();
  // The member's kind and type are left for Resolve, since the record or list they name may come
  // later in the file.
  FPendentes.push_back({&tipo, int(tipo.Members.size()) - 1, c[2], lista ? c[4] : QString(), origem});
  if (lista && c[5] != u"-") FNomesDeItens[&tipo].emplace_back(m.Name, c[5]);
}

// Row "list Name | XmlName | Record". Several list infos may share one XML list type, but only
// with the same item record; the items are named after that record.
void TTiposDaFrota::LeLista(const QStringList& c, const QString& origem) {
  const QString nome = c[0].mid(5).trimmed();
  if (c.size() != 3 || FInfoPorNome.contains(nome))
    ErroDeDados(origem, QStringLiteral("list %1 repeats or is not \"list Name | XmlName | record\"").arg(nome));
  // Every record is already read at this point, so a record named further down the file is found.
  const soap::TComplexType& item = Referido(c[2], origem);
  const soap::TListType* lista = nullptr;
  for (const soap::TListType& l : FListas)
    if (l.Name == c[1]) lista = &l;
  if (!lista)
    lista = &FListas.emplace_back(
        soap::TListType{c[1], NamespaceDaFrota(), soap::TKind::Object, &item, nullptr, item.Name});
  if (lista->ItemType != &item)
    ErroDeDados(origem, QStringLiteral("list type %1 with other items elsewhere").arg(c[1]));
  soap::TTypeInfo& info = FInfos.emplace_back(soap::TTypeInfo{Modulo, nome, nullptr, lista});
  FInfoPorNome.insert(nome, &info);
}

void TTiposDaFrota::Resolve(const TPendente& p) {
  soap::TMember& m = p.Tipo->Members[p.Indice];
  // The type text is "XML document", "list of Record", a simple type that TipoSimples knows, or
  // else a record's name, which makes the member an object.
  if (p.Texto == u"XML document") {
    m.Kind = soap::TKind::XmlDocument;
  } else if (p.Texto.startsWith(QStringLiteral("list of "))) {
    m.Kind = soap::TKind::List;
    const soap::TComplexType& item = Referido(p.Texto.mid(8).trimmed(), p.Origem);
    for (const soap::TListType& l : FListas)
      if (l.Name == p.Lista && l.ItemType == &item) m.List = &l;
    if (!m.List) ErroDeDados(p.Origem, QStringLiteral("no list type %1 of %2 is declared").arg(p.Lista, item.Name));
  } else if (!transport::TipoSimples(p.Texto, m.Kind)) {
    m.Kind = soap::TKind::Object;
    m.Type = &Referido(p.Texto, p.Origem);
  }
}

void TTiposDaFrota::ResolveOrdem(const QStringList& c, const QString& origem) {
  for (int i = 1; i < c.size(); ++i) {
    // Each cell after "order" is "class Name" or "list Name". Any other first word leaves both
    // pointers null and is reported.
    const QString palavra = c[i].section(u' ', 0, 0);
    const QString nome = c[i].section(u' ', 1);
    TRegistroDaFrota r;
    if (palavra == u"class")
      r.Classe = Classe(nome);
    else if (palavra == u"list")
      r.Lista = FInfoPorNome.value(nome);
    if (!r.Classe && !r.Lista)
      ErroDeDados(origem, QStringLiteral("%1 is none of the binding's classes or list types").arg(c[i]));
    // A class or list info already in the order is reported as a repeat; each cell is checked
    // against every entry before it.
    for (const TRegistroDaFrota& antes : FOrdem)
      if (antes.Classe == r.Classe && antes.Lista == r.Lista)
        ErroDeDados(origem, QStringLiteral("%1 stands twice in the order").arg(c[i]));
    FOrdem.push_back(r);
  }
}

// An unknown name is reported through ErroDeDados, with the row it came from.
const soap::TComplexType& TTiposDaFrota::Referido(const QString& nome, const QString& origem) const {
  const soap::TComplexType* tipo = Tipo(nome);
  if (!tipo) ErroDeDados(origem, QStringLiteral("unknown record %1").arg(nome));
  return *tipo;
}

const QString& NamespaceDaFrota() {
  // The one namespace given to every record and list type read from the file.
  static const QString ns = QStringLiteral("http://frota.logistica/sivirafull/Service.asmx");
  return ns;
}

std::unique_ptr<TTiposDaFrota> LeTiposDaFrota(const QString& arquivo) {
  auto t = std::make_unique<TTiposDaFrota>();
  // Only the file's name, without its directory, reaches the rows' origins and so the error
  // messages.
  t->Le(transport::LeRecurso(arquivo), QFileInfo(arquivo).fileName());
  return t;
}

}  // namespace talvo::services::other
