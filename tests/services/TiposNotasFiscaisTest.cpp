/*
 * Checks the SOAP type catalog for invoice, order and product messages against the service's
 * published shapes: member counts, member kinds and flags, list item types, the class names each
 * binding uses, and how many types the bundled type listings declare. Other tests build messages
 * through the MensagensDeTeste helpers (Tipo, Membro, Classe, Anotada) and serialize them with
 * soap::ToXml to show that a member's presence in the XML depends on whether it was set, not on
 * its value. The last two tests hang logging objects on an invoice and an order, reset the root,
 * and compare the order in which the objects are freed.
 */
#include "MensagensDeTeste.h"

#include "platform/soap/XmlReader.h"
#include "platform/soap/XmlWriter.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using mensagens::Anotada;
using mensagens::Classe;
using mensagens::Membro;
using mensagens::Tipo;
using talvo::services::transport::Catalogo;

namespace {

// Namespaces used by most rows below. The same type name in two namespaces is two distinct types,
// as with NotaFiscal, Pedido and Produto.
const char* const Pedido = "Dominio.ObjetosDeValor.Embarcador.Pedido";
const char* const NFe = "Dominio.ObjetosDeValor.Embarcador.NFe";
const char* const WebServiceCarga = "Dominio.ObjetosDeValor.WebService.Carga";
const char* const Carga = "Dominio.ObjetosDeValor.Embarcador.Carga";
const char* const Pessoas = "Dominio.ObjetosDeValor.Embarcador.Pessoas";

TEST(TiposNotasFiscais, MemberCountsAsPublished) {
  const struct {
    const char* tipo;
    const char* ns;
    std::size_t membros;
  } casos[] = {
      {"Produto", Pedido, 63},
      {"ProdutoDivisaoCapacidade", Pedido, 7},
      {"Deposito", Pedido, 2},
      {"TipoEmbalagem", Pedido, 2},
      {"RateioFreteProduto", Pedido, 10},
      {"RateioFreteProdutoComponentes", Pedido, 3},
      {"NotaFiscal", NFe, 90},
      {"NotaFiscalContabilizacao", NFe, 18},
      {"Volume", NFe, 7},
      {"Lote", NFe, 4},
      {"NotaFiscalChave", NFe, 4},
      {"TokenNF", NFe, 3},
      {"DadosNotaFiscal", "Dominio.ObjetosDeValor.WebService.NFe", 6},
      {"Canhoto", NFe, 12},
      {"CanhotoAvulso", NFe, 5},
      {"CanhotoNotaFiscal", NFe, 2},
      {"Protocolos", WebServiceCarga, 6},
      {"Pedido", WebServiceCarga, 88},
      {"NotaFiscal", WebServiceCarga, 15},
  };
  // The type and namespace streamed after the check identify the failing row.
  for (const auto& c : casos) EXPECT_EQ(Tipo(c.tipo, c.ns).Members.size(), c.membros) << c.tipo << " " << c.ns;

  const struct {
    const char* arquivo;
    int tipos;
  } arquivos[] = {{"Produtos.txt", 6}, {"NotasFiscais.txt", 13}};
  for (const auto& a : arquivos) {
    // The listings are Qt resources, so open succeeds only if they are compiled into the test
    // binary; ASSERT_TRUE ends the test when one is missing.
    QFile arquivo(QStringLiteral(":/talvo/servicos/tipos/") + QLatin1String(a.arquivo));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << a.arquivo;
    // Without multiline mode, ^ matches only at the start of the text, so the pattern counts a
    // leading "type " plus each one right after a newline. A listing starting "type A" with one
    // later line "type B" counts 2.
    EXPECT_EQ(QString::fromUtf8(arquivo.readAll()).count(QRegularExpression("(^|\\n)type ")), a.tipos) << a.arquivo;
  }
}

TEST(TiposNotasFiscais, NamesAndKindsStandAsTheServiceHasThem) {
  using soap::TKind;
  const struct {
    const char* tipo;
    const char* ns;
    const char* membro;
    TKind kind;
    quint8 flags;
  } casos[] = {
      {"NotaFiscal", NFe, "Volumes", TKind::List, soap::ofOptional | soap::ofNillable},
      {"NotaFiscal", WebServiceCarga, "Volumes", TKind::Int32, soap::ofOptional},
      {"NotaFiscal", NFe, "DataEmissao", TKind::Text, soap::ofOptional | soap::ofNillable},
      {"NotaFiscal", WebServiceCarga, "DataEmissao", TKind::DateTime, soap::ofOptional},
      {"NotaFiscal", NFe, "DataHoraCriacaoEmbrcador", TKind::Text, soap::ofOptional | soap::ofNillable},
      {"NotaFiscal", NFe, "ClassificacaoNFe", TKind::Enumeration, soap::ofOptional | soap::ofNillable},
      {"Pedido", WebServiceCarga, "ExecaoCap", TKind::Boolean, soap::ofOptional | soap::ofNillable},
      {"Pedido", WebServiceCarga, "TaraContainer", TKind::Int32, soap::ofOptional},
      {"Pedido", WebServiceCarga, "TipoServicoCarga", TKind::Enumeration, soap::ofOptional | soap::ofNillable},
      {"Pedido", WebServiceCarga, "CNPJsDestinatariosNaoAutorizados", TKind::List, soap::ofOptional | soap::ofNillable},
      {"Lote", NFe, "DataFabricacao", TKind::DateTime, soap::ofOptional},
      {"Produto", Pedido, "Imuno", TKind::Int32, soap::ofOptional | soap::ofNillable},
      {"Produto", Pedido, "QuantidadeCaixa", TKind::Int32, soap::ofOptional},
      {"Produto", Pedido, "MetroCubito", TKind::Decimal, soap::ofOptional},
      {"Produto", Pedido, "CodigocEAN", TKind::Text, soap::ofOptional | soap::ofNillable},
      {"Produto", Pedido, "QtdPalet", TKind::Decimal, soap::ofOptional},
      {"ProdutoDivisaoCapacidade", Pedido, "Coluna", TKind::Int32, soap::ofOptional | soap::ofNillable},
      {"ProdutoDivisaoCapacidade", Pedido, "Piso", TKind::Int32, soap::ofOptional | soap::ofNillable},
      {"RateioFreteProdutoComponentes", Pedido, "ValorRateadoComponete", TKind::Decimal, soap::ofOptional},
      {"Canhoto", NFe, "Protocolo", TKind::Int32, soap::ofOptional},
  };
  // Flags are compared whole, so an extra or missing flag fails. The invoice's Volumes is an
  // optional, nillable list under NFe but a plain optional Int32 under WebService.Carga.
  for (const auto& c : casos) {
    const soap::TMember& m = Membro(c.tipo, c.ns, c.membro);
    EXPECT_EQ(m.Kind, c.kind) << c.tipo << "." << c.membro;
    EXPECT_EQ(m.Flags, c.flags) << c.tipo << "." << c.membro;
  }
  // Indices 4 and 5 pin both the member order and the lowercase spelling of the last two members;
  // operator[] is unchecked, so these lines rely on the six members counted in the first test.
  const auto& protocolos = Tipo("Protocolos", WebServiceCarga).Members;
  EXPECT_EQ(protocolos[4].Name, "protocoloIntegracaoCarga");
  EXPECT_EQ(protocolos[5].Name, "protocoloIntegracaoPedido");
  // Products of invoices and orders are the order-namespace products, never the loading plan's.
  EXPECT_EQ(Membro("NotaFiscal", NFe, "Produtos").List->ItemType, &Tipo("Produto", Pedido));
  EXPECT_EQ(Membro("Pedido", WebServiceCarga, "ProdutosPedido").List->ItemType, &Tipo("Produto", Pedido));
  // Pointer equality means the list refers to the very catalog entry that Tipo returns.
  EXPECT_EQ(Membro("Produto", Pedido, "ProdutoLotes").List->ItemType, &Tipo("Lote", NFe));
  // The lot list carries the lots' own NFe namespace rather than the product's Pedido namespace.
  EXPECT_EQ(Membro("Produto", Pedido, "ProdutoLotes").List->Namespace, Tipo("Lote", NFe).Namespace);
  EXPECT_EQ(Membro("Pedido", WebServiceCarga, "NotasFiscais").List->ItemType, &Tipo("NotaFiscal", WebServiceCarga));
}

// Class names are local to a binding: NotaFiscal4 and Pedido2 are other types in each.
TEST(TiposNotasFiscais, ClassPairsOfEachBinding) {
  // Each row gives a binding, two class names, and the catalog type, by name and namespace, that
  // ConferePar checks them against. The same type takes a different class name per binding:
  // Produto under Pedido is Produto3 in WSCargas but Produto2 in WSNFe.
  const mensagens::TParDeClasses casos[] = {
      {"WSCargas", "NotaFiscal5", "NotaFiscal2", "NotaFiscal", NFe},
      {"WSNFe", "NotaFiscal4", "NotaFiscal2", "NotaFiscal", NFe},
      {"WSCargas", "NotaFiscal4", "NotaFiscal", "NotaFiscal", WebServiceCarga},
      {"WSNFe", "NotaFiscal3", "NotaFiscal", "NotaFiscal", WebServiceCarga},
      {"WSCargas", "Pedido7", "Pedido3", "Pedido", WebServiceCarga},
      {"WSNFe", "Pedido2", "Pedido", "Pedido", WebServiceCarga},
      {"WSCTe", "Pedido2", "Pedido", "Pedido", "Dominio.ObjetosDeValor.WebService.Ocorrencia"},
      {"WSCargas", "Protocolos4", "Protocolos2", "Protocolos", WebServiceCarga},
      {"WSNFe", "Protocolos4", "Protocolos", "Protocolos", WebServiceCarga},
      {"WSCTe", "Protocolos2", "Protocolos", "Protocolos", WebServiceCarga},
      {"WSCargas", "Produto3", "Produto", "Produto", Pedido},
      {"WSNFe", "Produto2", "Produto", "Produto", Pedido},
      {"WSCargas", "Produto4", "Produto2", "Produto", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"},
      {"WSCargas", "Lote2", "Lote", "Lote", NFe},
      {"WSNFe", "TokenNF2", "TokenNF", "TokenNF", NFe},
      {"WSCargas", "Deposito2", "Deposito", "Deposito", Pedido},
  };
  for (const auto& k : casos) mensagens::ConferePar(k);
  const auto& c = Catalogo();
  // Types a binding does not carry.
  const struct {
    const char* modulo;
    const char* tipo;
    const char* ns;
  } ausentes[] = {{"WSCTe", "Produto", Pedido},
                  {"WSCargas", "NotaFiscalChave", NFe},
                  {"WSNFe", "Deposito", Pedido},
                  {"WSCTe", "NotaFiscal", NFe},
                  {"WSMDFe", "Protocolos", WebServiceCarga}};
  // For every class in the binding, the message type must differ from the named catalog type; a
  // binding with no classes passes trivially.
  for (const auto& a : ausentes)
    for (const talvo::services::transport::TClasses& k : c.Binding(a.modulo).Classes)
      EXPECT_NE(k.Mensagem->Type, &Tipo(a.tipo, a.ns)) << a.modulo << " " << a.tipo;
}

TEST(TiposNotasFiscais, PresenceFollowsTheFlagNotTheValue) {
  const struct {
    const char* tipo;
    const char* ns;
    const char* membro;
  } casos[] = {
      {"Canhoto", NFe, "Protocolo"}, {"Produto", Pedido, "Imuno"}, {"ProdutoDivisaoCapacidade", Pedido, "Piso"}};
  for (const auto& c : casos) {
    // A fresh message of the type's class holds no value for the member, so the member's name must
    // not appear anywhere in its XML.
    soap::TMessage m(Classe(Tipo(c.tipo, c.ns)));
    const QRegularExpression elemento(QStringLiteral("<(\\w+:)?%1( [^>]*)?>0</").arg(c.membro));
    EXPECT_FALSE(QString::fromUtf8(soap::ToXml(m)).contains(QLatin1String(c.membro))) << c.tipo;
    // Setting zero must still write the element. The regex accepts an optional namespace prefix
    // and attributes, then requires the text 0 followed by a closing tag.
    m.Set(c.membro, qint32(0));
    // On failure the whole XML is printed.
    EXPECT_TRUE(QString::fromUtf8(soap::ToXml(m)).contains(elemento)) << soap::ToXml(m).toStdString();
  }
}

// A decimal that notes its destruction in the log.
std::unique_ptr<soap::TXSDecimal> DecimalAnotado(std::vector<QString>& log, const char* tag) {
  // Derives from TXSDecimal so it can be set on decimal members. It is returned through a base
  // unique_ptr, so its destructor runs through the base's virtual destructor, which override
  // requires.
  struct TDecimalAnotado : soap::TXSDecimal {
    TDecimalAnotado(std::vector<QString>& l, QString t) : Log(l), Tag(std::move(t)) {}
    ~TDecimalAnotado() override { Log.push_back(Tag); }
    // A reference, so the log must outlive the decimal; each test declares log before any object
    // that writes to it.
    std::vector<QString>& Log;
    QString Tag;
  };
  return std::make_unique<TDecimalAnotado>(log, QString::fromLatin1(tag));
}

TEST(TiposNotasFiscais, DestroyingAFullInvoiceFreesItsListsThenItsSingleObjectsInMemberOrder) {
  std::vector<QString> log;
  // Anotada takes the log tag separately from the class name. The expected logs put each object's
  // tag before the tags of the objects it holds.
  auto nota = Anotada(log, "NotaFiscal", "NotaFiscal", NFe);
  // Set out of member order: the order of destruction is the members', not the setters'.
  nota->Set("VolumesTotal", DecimalAnotado(log, "VolumesTotal"));
  soap::TObjectList volumes;
  volumes.push_back(Anotada(log, "Volume", "Volume", NFe));
  nota->Set("Volumes", std::move(volumes));
  nota->Set("Veiculo", Anotada(log, "Veiculo", "Veiculo", "Dominio.ObjetosDeValor.Embarcador.Frota"));
  nota->Set("Transportador", Anotada(log, "Transportador", "Empresa", Pessoas));
  nota->Set("Tomador", Anotada(log, "Tomador", "Pessoa", Pessoas));
  nota->Set("TipoCarga", Anotada(log, "TipoCarga", "TipoCargaEmbarcador", Carga));
  nota->Set("Recebedor", Anotada(log, "Recebedor", "Pessoa", Pessoas));
  auto produto = Anotada(log, "Produto 1", "Produto", Pedido);
  soap::TObjectList divisoes;
  auto divisao = Anotada(log, "Divisao", "ProdutoDivisaoCapacidade", Pedido);
  divisao->Set("UnidadeDeMedida", Anotada(log, "Unidade", "UnidadeDeMedida", Carga));
  divisoes.push_back(std::move(divisao));
  produto->Set("ProdutoDivisoesCapacidade", std::move(divisoes));
  soap::TObjectList lotes;
  lotes.push_back(Anotada(log, "Lote", "Lote", NFe));
  produto->Set("ProdutoLotes", std::move(lotes));
  produto->Set("TipoEmbalagem", Anotada(log, "TipoEmbalagem", "TipoEmbalagem", Pedido));
  soap::TObjectList produtos;
  produtos.push_back(std::move(produto));
  // The null slot adds no log entry, so Produto 2 follows Produto 1's subtree directly.
  produtos.push_back(nullptr);
  produtos.push_back(Anotada(log, "Produto 2", "Produto", Pedido));
  nota->Set("Produtos", std::move(produtos));
  nota->Set("PesoBruto", DecimalAnotado(log, "PesoBruto"));
  nota->Set("Expedidor", Anotada(log, "Expedidor", "Pessoa", Pessoas));
  nota->Set("Emitente", Anotada(log, "Emitente", "Pessoa", Pessoas));
  nota->Set("Destinatario", Anotada(log, "Destinatario", "Pessoa", Pessoas));
  soap::TObjectList containeres;
  containeres.push_back(Anotada(log, "Container 1", "Container", Carga));
  containeres.push_back(Anotada(log, "Container 2", "Container", Carga));
  nota->Set("Containeres", std::move(containeres));
  nota->Set("Contabilizacao", Anotada(log, "Contabilizacao", "NotaFiscalContabilizacao", NFe));
  // Replacing a member hands back what it held: the invoice frees only the receipt it holds last.
  nota->Set("Canhoto", Anotada(log, "Primeiro canhoto", "Canhoto", NFe));
  // devolvido keeps the first receipt alive after the invoice is reset.
  auto devolvido = nota->Set("Canhoto", Anotada(log, "Canhoto", "Canhoto", NFe));
  nota->Set("AliquotaICMS", DecimalAnotado(log, "AliquotaICMS"));

  // Expected order: the invoice itself, then its lists Containeres, Produtos and Volumes, with
  // each item's lists freed before its single objects, then the single members from AliquotaICMS
  // to VolumesTotal, decimals included.
  nota.reset();
  EXPECT_EQ(log, (std::vector<QString>{"NotaFiscal",    "Container 1", "Container 2",    "Produto 1",    "Divisao",
                                       "Unidade",       "Lote",        "TipoEmbalagem",  "Produto 2",    "Volume",
                                       "AliquotaICMS",  "Canhoto",     "Contabilizacao", "Destinatario", "Emitente",
                                       "Expedidor",     "PesoBruto",   "Recebedor",      "TipoCarga",    "Tomador",
                                       "Transportador", "Veiculo",     "VolumesTotal"}));
  // Cleared so the next check sees only what dropping devolvido frees.
  log.clear();
  // Assigning monostate releases the returned receipt, so only now is it logged.
  devolvido = std::monostate{};
  EXPECT_EQ(log, std::vector<QString>{"Primeiro canhoto"});
}

TEST(TiposNotasFiscais, DestroyingAnOrderFreesEachShortInvoiceWithItsProducts) {
  std::vector<QString> log;
  auto pedido = Anotada(log, "Pedido", "Pedido", WebServiceCarga);
  // A string list holds no logging objects, so it adds nothing to the log.
  pedido->Set("CNPJsDestinatariosNaoAutorizados", QStringList{"1", "2"});
  soap::TObjectList notas;
  for (const char* n : {"Nota 1", "Nota 2"}) {
    auto nota = Anotada(log, n, "NotaFiscal", WebServiceCarga);
    soap::TObjectList produtos;
    produtos.push_back(Anotada(log, "Produto", "Produto", Pedido));
    nota->Set("Produtos", std::move(produtos));
    nota->Set("Emitente", Anotada(log, "Emitente", "Pessoa", Pessoas));
    notas.push_back(std::move(nota));
  }
  pedido->Set("NotasFiscais", std::move(notas));
  auto frete = Anotada(log, "ValorFrete", "FreteValor", "Dominio.ObjetosDeValor.Embarcador.Frete");
  frete->Set("ICMS", Anotada(log, "ICMS", "ICMS", "Dominio.ObjetosDeValor.Embarcador.ICMS"));
  frete->Set("ISS", Anotada(log, "ISS", "ISS", "Dominio.ObjetosDeValor.Embarcador.ISS"));
  pedido->Set("ValorFrete", std::move(frete));
  pedido->Set("Destinatario", Anotada(log, "Destinatario", "Pessoa", Pessoas));
  // Each short invoice frees its Produtos list before its Emitente. The order's single members
  // Destinatario and ValorFrete follow the NotasFiscais list, and ICMS and ISS are freed after
  // ValorFrete.
  pedido.reset();
  EXPECT_EQ(log, (std::vector<QString>{"Pedido", "Nota 1", "Produto", "Emitente", "Nota 2", "Produto", "Emitente",
                                       "Destinatario", "ValorFrete", "ICMS", "ISS"}));
}

}  // namespace
