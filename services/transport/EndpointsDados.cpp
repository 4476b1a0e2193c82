// An endpoint file describes one service interface of the transport-management service:
//   interface Name | module | GUID
//   list names | ArrayOfX (CLR namespace)=DeclaredName | ...
//   types in order | list DeclaredName | enumeration Name | class MessageClass | alias AliasClass | ...
//     (where the binding fixes the sequence of its type registrations; rows follow one another)
//   Operation | parameters, "name: type" separated by ";", or "-" | result envelope
// A parameter type is int, string, boolean, decimal or dateTime (the last three followed by "nullable"
// where the service declares them so), "enumeration Name", "stream", "list of" int, string or a
// complex type, or a complex type "Name" or "Name (CLR namespace)".
#include "services/transport/Catalogo.h"

#include "services/OrdemDeCarga.h"
#include "services/transport/LinhasDeDados.h"
#include "services/transport/Namespaces.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace talvo::services::transport {

namespace {

enum { Nillable = soap::ofNillable };

QString Atributo(const QString& chave, const QString& valor) { return QStringLiteral("%1=\"%2\"").arg(chave, valor); }

}  // namespace

void TCatalogo::LeEndpoint(const QString& texto, const QString& arquivo) {
  TEndpoint* endpoint = nullptr;
  for (const TLinhaDeDados& linha : LinhasDeDados(texto, arquivo)) {
    const QStringList& c = linha.Celulas;
    if (c[0].startsWith(QStringLiteral("interface "))) {
      const QUuid guid(c.value(2));
      if (c.size() != 3 || endpoint || guid.isNull() || !ModuloConhecido(c[1]) || Endpoint(c[1]))
        ErroDeDados(linha.Origem, QStringLiteral("a file declares one interface, with its module and GUID"));
      endpoint = &FEndpoints.emplace_back();
      endpoint->Modulo = c[1];
      endpoint->Interface = {c[0].mid(10).trimmed(), guid};
      continue;
    }
    if (!endpoint) ErroDeDados(linha.Origem, QStringLiteral("a row before the interface"));
    if (c[0] == u"list names") {
      static const QRegularExpression nome(QStringLiteral(R"(^(\w+) \(([\w.]+)\)=(\w+)$)"));
      for (int i = 1; i < c.size(); ++i) {
        const auto m = nome.match(c[i]);
        if (!m.hasMatch())
          ErroDeDados(linha.Origem, QStringLiteral("%1 is not \"ArrayOfX (namespace)=Name\"").arg(c[i]));
        FNomesDeListas.insert(endpoint->Modulo + u'\n' + NamespaceDataContract(m.captured(2)) + u'\n' + m.captured(1),
                              m.captured(3));
      }
      continue;
    }
    if (c[0] == u"types in order") {
      FOrdensPendentes.emplace_back(endpoint, linha);
      continue;
    }
    if (c.size() != 3) ErroDeDados(linha.Origem, QStringLiteral("an operation row has three columns"));
    for (const TOperacao& o : endpoint->Operacoes)
      if (o.Nome == c[0]) ErroDeDados(linha.Origem, QStringLiteral("operation %1 repeats").arg(c[0]));
    TOperacao& operacao = endpoint->Operacoes.emplace_back();
    operacao.Nome = c[0];
    if (c[1] != u"-") {
      for (const QString& p : c[1].split(u';')) {
        const int doisPontos = p.indexOf(u':');
        if (doisPontos <= 0)
          ErroDeDados(linha.Origem, QStringLiteral("parameter %1 is not \"name: type\"").arg(p.trimmed()));
        operacao.Parametros.emplace_back().Nome = p.left(doisPontos).trimmed();
        FParametrosPendentes.push_back({endpoint, endpoint->Operacoes.size() - 1, operacao.Parametros.size() - 1,
                                        p.mid(doisPontos + 1).trimmed(), linha.Origem});
      }
    }
    // The result is a type of the results namespace; resolved with the parameters.
    FParametrosPendentes.push_back({endpoint, endpoint->Operacoes.size() - 1, std::size_t(-1),
                                    c[2] + QStringLiteral(" (ZEV.WebService)"), linha.Origem});
  }
}

const TEndpoint* TCatalogo::Endpoint(const QString& modulo) const {
  for (const TEndpoint& e : FEndpoints)
    if (e.Modulo == modulo) return &e;
  return nullptr;
}

// The transport operation rule: what each kind of parameter registers.
void TCatalogo::ResolveParametro(const TParametroPendente& p) {
  TOperacao& operacao = p.Endpoint->Operacoes[p.Operacao];
  if (p.Parametro == std::size_t(-1)) {
    operacao.Resultado = &TipoReferido(p.Texto, p.Origem);
    return;
  }
  TParametro& parametro = operacao.Parametros[p.Parametro];
  const QString& t = p.Texto;
  static const QStringList semDetalhes{QStringLiteral("int"), QStringLiteral("boolean"), QStringLiteral("decimal"),
                                       QStringLiteral("dateTime")};
  static const QStringList nulaveis{QStringLiteral("string"), QStringLiteral("boolean nullable"),
                                    QStringLiteral("decimal nullable"), QStringLiteral("dateTime nullable")};
  if (semDetalhes.contains(t)) return;
  parametro.Registrado = true;
  if (nulaveis.contains(t)) {
    parametro.Flags = Nillable;
  } else if (t.startsWith(QStringLiteral("enumeration "))) {
    const soap::TEnumType* e = Enumeracao(t.mid(12).trimmed());
    if (!e) ErroDeDados(p.Origem, QStringLiteral("unknown enumeration %1").arg(t));
    parametro.Atributos = u'[' + Atributo(QStringLiteral("Namespace"), e->Namespace) + u']';
  } else if (t == u"stream") {
    // The byte stream is declared with the binding's list types.
    parametro.Lista =
        &Lista(QStringLiteral("StreamBody"), NamespaceCorpoMensagem(), soap::TKind::UInt8, nullptr, nullptr, p.Origem);
    parametro.Atributos = u'[' + Atributo(QStringLiteral("Namespace"), NamespaceCorpoMensagem()) + u']';
  } else if (t.startsWith(QStringLiteral("list of "))) {
    // A list type is named after its items and stands in their namespace.
    const QString item = t.mid(8).trimmed();
    const soap::TListType* lista = nullptr;
    if (item == u"int" || item == u"string") {
      lista = &Lista(QStringLiteral("ArrayOf") + item, NamespaceArrays(),
                     item == u"int" ? soap::TKind::Int32 : soap::TKind::Text, nullptr, nullptr, p.Origem);
    } else {
      const soap::TComplexType& tipo = TipoReferido(item, p.Origem);
      lista =
          &Lista(QStringLiteral("ArrayOf") + tipo.Name, tipo.Namespace, soap::TKind::Object, &tipo, nullptr, p.Origem);
    }
    parametro.Lista = lista;
    parametro.Atributos = u'[' + Atributo(QStringLiteral("Namespace"), lista->Namespace) + QStringLiteral(", ") +
                          Atributo(QStringLiteral("ArrayItemName"), lista->ItemName) + u']';
    parametro.Flags = Nillable;
  } else {
    parametro.Atributos = u'[' + Atributo(QStringLiteral("Namespace"), TipoReferido(t, p.Origem).Namespace) + u']';
    parametro.Flags = Nillable;
  }
}

// Each binding declares every list type its classes' members and its operations' parameters use.
void TCatalogo::ResolveListasDosBindings() {
  for (auto it = FBindings.begin(); it != FBindings.end(); ++it) {
    std::vector<const soap::TListType*> listas;
    const auto junta = [&](const soap::TListType* l) {
      if (l && std::find(listas.begin(), listas.end(), l) == listas.end()) listas.push_back(l);
    };
    for (const TClasses& c : it->Classes)
      for (const soap::TMember& m : c.Mensagem->Type->Members) junta(m.List);
    if (const TEndpoint* e = Endpoint(it.key()))
      for (const TOperacao& o : e->Operacoes)
        for (const TParametro& p : o.Parametros) junta(p.Lista);
    std::sort(listas.begin(), listas.end(), [](const soap::TListType* a, const soap::TListType* b) {
      return std::pair(a->Name, a->Namespace) < std::pair(b->Name, b->Namespace);
    });
    for (const soap::TListType* l : listas) {
      soap::TTypeInfo& info = FTypeInfos.emplace_back();
      info.Binding = it.key();
      info.Name = FNomesDeListas.take(it.key() + u'\n' + l->Namespace + u'\n' + l->Name);
      if (info.Name.isEmpty()) info.Name = l->Name;
      info.List = l;
      it->Listas.push_back(&info);
    }
  }
  // A declared name left over names a list type that its binding does not have.
  if (!FNomesDeListas.isEmpty())
    ErroDeDados(FNomesDeListas.cbegin().value(), QStringLiteral("no list type of the binding bears this name"));
}

// A fixed sequence names every enumeration, list type and class of its binding exactly once.
void TCatalogo::ResolveOrdemDosTipos() {
  QHash<TEndpoint*, QSet<const void*>> vistos;
  for (const auto& [endpoint, linha] : FOrdensPendentes) {
    const TTiposDoBinding& tipos = Binding(endpoint->Modulo);
    for (int i = 1; i < linha.Celulas.size(); ++i) {
      const QString& celula = linha.Celulas[i];
      const QString palavra = celula.section(u' ', 0, 0);
      const QString nome = celula.section(u' ', 1);
      TRegistroDeTipo r;
      const auto procura = [&](const std::vector<const soap::TTypeInfo*>& infos) {
        for (const soap::TTypeInfo* t : infos)
          if (t->Name == nome) r.Info = t;
      };
      if (palavra == u"list")
        procura(tipos.Listas);
      else if (palavra == u"enumeration")
        procura(tipos.Enumeracoes);
      else if (palavra == u"class" || palavra == u"alias") {
        r.Classe = Classe(endpoint->Modulo, nome);
        if (r.Classe && (r.Classe->AliasOf != nullptr) != (palavra == u"alias")) r.Classe = nullptr;
      }
      const void* chave = r.Info ? static_cast<const void*>(r.Info) : r.Classe;
      if (!chave) ErroDeDados(linha.Origem, QStringLiteral("%1 is none of the binding's types").arg(celula));
      if (vistos[endpoint].contains(chave))
        ErroDeDados(linha.Origem, QStringLiteral("%1 stands twice in the sequence").arg(celula));
      vistos[endpoint].insert(chave);
      endpoint->OrdemDosTipos.push_back(r);
    }
  }
  for (auto it = vistos.cbegin(); it != vistos.cend(); ++it) {
    const TTiposDoBinding& tipos = Binding(it.key()->Modulo);
    const std::size_t todos =
        tipos.Enumeracoes.size() + tipos.Listas.size() + tipos.Classes.size() +
        std::count_if(tipos.Classes.begin(), tipos.Classes.end(), [](const TClasses& c) { return c.Alias != nullptr; });
    const std::size_t nomeados = std::size_t(it.value().size());
    if (nomeados != todos)
      ErroDeDados(it.key()->Interface.Name,
                  QStringLiteral("the sequence of types leaves out %1 of them").arg(todos - nomeados));
  }
  FOrdensPendentes.clear();
}

}  // namespace talvo::services::transport
