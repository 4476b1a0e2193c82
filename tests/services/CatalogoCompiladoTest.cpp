// The catalogue and the fleet binding's types that the library loads from their compiled tables are
// the ones their data files give.
#include "services/OrdemDeCarga.h"
#include "services/other/FrotaDados.h"
#include "services/transport/Catalogo.h"
#include "services/transport/LinhasDeDados.h"
#include "services/transport/Namespaces.h"

#include <gtest/gtest.h>

#include <map>

using namespace talvo::services;
using namespace talvo::services::transport;

namespace {

// A catalogue written out as text, each descriptor it points to named by its place: two catalogues
// write the same text when they hold the same descriptors pointing to one another alike.
class TDescricao {
 public:
  explicit TDescricao(const TCatalogo& c) : C(c) {
    for (const auto& e : c.Enumeracoes()) FEnums.emplace(&e, int(FEnums.size()));
    for (const auto& t : c.Tipos()) FTipos.emplace(&t, int(FTipos.size()));
    for (const auto& k : c.Classes()) FClasses.emplace(&k, int(FClasses.size()));
  }

  QStringList Linhas() {
    QStringList l;
    for (const auto& e : C.Enumeracoes())
      l << QStringLiteral("enum %1 %2 %3").arg(Nulo(e.Name), Nulo(e.Namespace), e.Values.join(u','));
    for (const auto& t : C.Tipos()) {
      const QString prefixo = NamespaceDataContract(QString());
      const QString clr = t.Namespace.startsWith(prefixo) ? t.Namespace.mid(prefixo.size()) : QString();
      l << QStringLiteral("type %1 %2 found t%3")
               .arg(Nulo(t.Name), Nulo(t.Namespace))
               .arg(Indice(FTipos, C.Tipo(t.Name, clr)));
      for (const auto& m : t.Members)
        l << QStringLiteral("  %1 %2 %3 t%4 e%5 %6 at %7")
                 .arg(Nulo(m.Name))
                 .arg(int(m.Kind))
                 .arg(int(m.Flags))
                 .arg(Indice(FTipos, m.Type))
                 .arg(Indice(FEnums, m.Enum))
                 .arg(Lista(m.List))
                 .arg(t.IndexOf(m.Name));
      for (const auto& n : C.NomesDeItens(t)) l << QStringLiteral("  item %1 %2").arg(Nulo(n.Membro), Nulo(n.Item));
    }
    for (const auto& k : C.Classes())
      l << QStringLiteral("class %1 %2 t%3 c%4 found c%5")
               .arg(Nulo(k.Binding), Nulo(k.Name))
               .arg(Indice(FTipos, k.Type))
               .arg(Indice(FClasses, k.AliasOf))
               .arg(Indice(FClasses, C.Classe(k.Binding, k.Name)));
    for (const char* m : OrdemDeCarga) {
      const QString modulo = QString::fromLatin1(m);
      const TTiposDoBinding& b = C.Binding(modulo);
      l << QStringLiteral("binding %1").arg(modulo);
      for (const auto* i : b.Enumeracoes) l << QStringLiteral("  enum ") + Info(i);
      for (const auto* i : b.Listas) l << QStringLiteral("  list ") + Info(i);
      for (const TClasses& k : b.Classes)
        l << QStringLiteral("  class c%1 c%2").arg(Indice(FClasses, k.Mensagem)).arg(Indice(FClasses, k.Alias));
      const TEndpoint* e = C.Endpoint(modulo);
      if (!e) continue;
      l << QStringLiteral("  endpoint %1 %2 %3")
               .arg(Nulo(e->Modulo), Nulo(e->Interface.Name), e->Interface.Guid.toString());
      for (const TOperacao& o : e->Operacoes) {
        l << QStringLiteral("  op %1 t%2").arg(Nulo(o.Nome)).arg(Indice(FTipos, o.Resultado));
        for (const TParametro& p : o.Parametros)
          l << QStringLiteral("    %1 %2 %3 %4 %5")
                   .arg(Nulo(p.Nome))
                   .arg(p.Registrado)
                   .arg(Nulo(p.Atributos))
                   .arg(p.Flags)
                   .arg(Lista(p.Lista));
      }
      for (const TRegistroDeTipo& r : e->OrdemDosTipos)
        l << QStringLiteral("  order ") + Info(r.Info) + QStringLiteral(" c%1").arg(Indice(FClasses, r.Classe));
    }
    for (const auto& e : C.Enumeracoes())
      l << QStringLiteral("enum %1 found e%2").arg(e.Name).arg(Indice(FEnums, C.Enumeracao(e.Name)));
    return l;
  }

 private:
  static QString Nulo(const QString& s) { return s.isNull() ? QStringLiteral("<null>") : u'"' + s + u'"'; }

  template <class T>
  static int Indice(const std::map<const T*, int>& m, const T* p) {
    if (!p) return -1;
    const auto it = m.find(p);
    return it == m.end() ? -2 : it->second;  // -2: a descriptor of another catalogue
  }

  // Lists and infos have no public table: named by first sight, so sharing shows.
  QString Lista(const soap::TListType* l) {
    if (!l) return QStringLiteral("l-1");
    auto [it, novo] = FListas.emplace(l, int(FListas.size()));
    QString s = QStringLiteral("l%1").arg(it->second);
    if (novo)
      s += QStringLiteral("(%1 %2 %3 t%4 e%5 %6)")
               .arg(Nulo(l->Name), Nulo(l->Namespace))
               .arg(int(l->ItemKind))
               .arg(Indice(FTipos, l->ItemType))
               .arg(Indice(FEnums, l->ItemEnum))
               .arg(Nulo(l->ItemName));
    return s;
  }

  QString Info(const soap::TTypeInfo* i) {
    if (!i) return QStringLiteral("i-1");
    auto [it, novo] = FInfos.emplace(i, int(FInfos.size()));
    QString s = QStringLiteral("i%1").arg(it->second);
    if (novo)
      s += QStringLiteral("(%1 %2 e%3 %4)")
               .arg(Nulo(i->Binding), Nulo(i->Name))
               .arg(Indice(FEnums, i->Enum))
               .arg(Lista(i->List));
    return s;
  }

  const TCatalogo& C;
  std::map<const soap::TEnumType*, int> FEnums;
  std::map<const soap::TComplexType*, int> FTipos;
  std::map<const soap::TClassInfo*, int> FClasses;
  std::map<const soap::TListType*, int> FListas;
  std::map<const soap::TTypeInfo*, int> FInfos;
};

// The fleet binding's types written out through its registration sequence, which names every class
// and list type; types, classes and lists are named by first sight, so sharing shows.
class TDescricaoDaFrota {
 public:
  explicit TDescricaoDaFrota(const other::TTiposDaFrota& t) : T(t) {}

  QStringList Linhas() {
    for (const other::TRegistroDaFrota& r : T.Ordem()) {
      if (r.Lista) {
        FLinhas
            << QStringLiteral("list %1 %2 %3").arg(Nulo(r.Lista->Binding), Nulo(r.Lista->Name), Lista(r.Lista->List));
        continue;
      }
      const soap::TClassInfo& c = *r.Classe;
      FLinhas << QStringLiteral("class %1 %2 %3 %4 alias of %5 found %6")
                     .arg(Nulo(c.Binding), Nulo(c.Name), Nome(FClasses, &c), Tipo(c.Type), Nome(FClasses, c.AliasOf),
                          Nome(FClasses, T.Classe(c.Name)));
      for (const auto& [membro, item] : T.NomesDeItens(*c.Type))
        FLinhas << QStringLiteral("  item %1 %2").arg(Nulo(membro), Nulo(item));
    }
    return FLinhas;
  }

 private:
  static QString Nulo(const QString& s) { return s.isNull() ? QStringLiteral("<null>") : u'"' + s + u'"'; }

  template <class P>
  static QString Nome(std::map<P, int>& m, P p) {
    if (!p) return QStringLiteral("-");
    return QStringLiteral("#%1").arg(m.emplace(p, int(m.size())).first->second);
  }

  QString Tipo(const soap::TComplexType* t) {
    const bool novo = t && !FTipos.count(t);
    const QString nome = Nome(FTipos, t);
    if (!novo) return nome;
    FLinhas << QStringLiteral("type %1 %2 %3 found %4")
                   .arg(nome, Nulo(t->Name), Nulo(t->Namespace), Nome(FTipos, T.Tipo(t->Name)));
    for (const soap::TMember& m : t->Members)
      FLinhas << QStringLiteral("  %1 %2 %3 %4 %5 %6 at %7")
                     .arg(Nulo(m.Name))
                     .arg(int(m.Kind))
                     .arg(int(m.Flags))
                     .arg(Tipo(m.Type), Lista(m.List), m.Enum ? QStringLiteral("enum") : QStringLiteral("-"))
                     .arg(t->IndexOf(m.Name));
    return nome;
  }

  QString Lista(const soap::TListType* l) {
    const bool novo = l && !FListas.count(l);
    const QString nome = Nome(FListas, l);
    if (!novo) return nome;
    return nome +
           QStringLiteral("(%1 %2 %3 %4 %5 %6)")
               .arg(Nulo(l->Name), Nulo(l->Namespace))
               .arg(int(l->ItemKind))
               .arg(Tipo(l->ItemType), l->ItemEnum ? QStringLiteral("enum") : QStringLiteral("-"), Nulo(l->ItemName));
  }

  const other::TTiposDaFrota& T;
  QStringList FLinhas;
  std::map<const soap::TComplexType*, int> FTipos;
  std::map<const soap::TClassInfo*, int> FClasses;
  std::map<const soap::TListType*, int> FListas;
};

void ComparaLinhas(const QStringList& linhas, const QStringList& esperadas) {
  for (int i = 0; i < std::min(esperadas.size(), linhas.size()); ++i)
    ASSERT_EQ(linhas[i].toStdString(), esperadas[i].toStdString()) << "line " << i;
  EXPECT_EQ(linhas.size(), esperadas.size());
}

TEST(CatalogoCompilado, HoldsWhatTheEmbeddedDataFilesGive) {
  const auto lido = LeCatalogo(PastaDosDados());
  const QStringList esperadas = TDescricao(*lido).Linhas();
  ASSERT_GT(esperadas.size(), 3000);
  ComparaLinhas(TDescricao(Catalogo()).Linhas(), esperadas);
}

TEST(CatalogoCompilado, HoldsTheFleetBindingsTypesAsItsDataFileGives) {
  const auto lidos = other::LeTiposDaFrota(PastaDosDados() + QStringLiteral("outros/FrotaLogistica.txt"));
  const QStringList esperadas = TDescricaoDaFrota(*lidos).Linhas();
  ASSERT_GT(esperadas.size(), 200);
  ComparaLinhas(TDescricaoDaFrota(other::TiposDaFrota()).Linhas(), esperadas);
}

}  // namespace
