/*
 * Checks the record types that several bindings share: member counts and exact spellings, the
 * embedded family files, the ordinal order of member names, the class names each binding gives the
 * types, the registry's order of message classes and aliases, what destroying a filled record
 * frees and in which order, the namespace check on Set, and an XML round trip of every catalog
 * type. Anotada from the test helpers makes a message that writes its label to a log as its
 * destruction begins, which is what the destruction tests compare. Monta builds a message of a
 * type in one of three Forma shapes for the round trip.
 */
#include "MensagensDeTeste.h"

#include "platform/soap/SoapError.h"
#include "platform/soap/XmlReader.h"
#include "platform/soap/XmlWriter.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using mensagens::Anotada;
using mensagens::Classe;
using mensagens::Forma;
using mensagens::Monta;
using mensagens::Tipo;
using talvo::services::transport::Catalogo;

namespace {

// Short names for the CLR namespaces used below; Tipo needs the namespace because names such as
// Empresa, Motorista and CentroResultado occur in more than one.
const char* const Pessoas = "Dominio.ObjetosDeValor.Embarcador.Pessoas";
const char* const Localidade = "Dominio.ObjetosDeValor.Embarcador.Localidade";
const char* const Frota = "Dominio.ObjetosDeValor.Embarcador.Frota";
const char* const Carga = "Dominio.ObjetosDeValor.Embarcador.Carga";
const char* const ObjetosDeValor = "Dominio.ObjetosDeValor";
const char* const EncaixeRetira = "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira";

// Same-named types differ: Empresa has 19 members in Pessoas and 37 in ObjetosDeValor, and
// Motorista 5 in ObjetosDeValor but 30 in Carga.
TEST(TiposCompartilhados, MemberCountsAsPublished) {
  const struct {
    const char* tipo;
    const char* ns;
    std::size_t membros;
  } casos[] = {
      {"Pessoa", Pessoas, 43},
      {"Empresa", Pessoas, 19},
      {"Empresa", ObjetosDeValor, 37},
      {"Motorista", ObjetosDeValor, 5},
      {"Endereco", Localidade, 18},
      {"Veiculo", Frota, 54},
      {"Equipamento", Frota, 17},
      {"Porto", Carga, 13},
      {"Viagem", Carga, 16},
      {"Container", Carga, 15},
      {"Motorista", Carga, 30},
      {"CentroResultado", "Dominio.ObjetosDeValor.Embarcador.Financeiro", 2},
      {"CentroResultado", "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", 2},
      {"Funcionario", Carga, 10},
      {"PerfilAcesso", "Dominio.ObjetosDeValor.Embarcador.Usuarios", 6},
      {"Averbacao", Carga, 5},
      {"CarregamentoPreCarga", Carga, 4},
      {"Carregamento", EncaixeRetira, 9},
      {"Pedido", EncaixeRetira, 4},
      {"Produto", EncaixeRetira, 3},
  };
  for (const auto& c : casos) EXPECT_EQ(Tipo(c.tipo, c.ns).Members.size(), c.membros) << c.tipo << " " << c.ns;
}

// Counts lines starting with "type " in each family file; the 8 of Frota.txt are checked against
// the catalog below.
TEST(TiposCompartilhados, EachFamilyFileHoldsTheTypesOfItsFamily) {
  Catalogo();  // makes the embedded files available
  const struct {
    const char* arquivo;
    int tipos;
  } familias[] = {
      {"Pessoas.txt", 17}, {"Frota.txt", 8}, {"CargasEContabilidade.txt", 25}, {"MotoristasEModelos.txt", 16}};
  for (const auto& f : familias) {
    QFile arquivo(QStringLiteral(":/talvo/servicos/tipos/") + QLatin1String(f.arquivo));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << f.arquivo;
    EXPECT_EQ(QString::fromUtf8(arquivo.readAll()).count(QRegularExpression("(^|\\n)type ")), f.tipos) << f.arquivo;
  }
  int frota = 0;
  // endsWith adds as 0 or 1; matching the end leaves out namespaces that merely contain Frota
  // further in, and the total must equal the file's 8.
  for (const auto& t : Catalogo().Tipos()) frota += t.Namespace.endsWith(QLatin1String(Frota));
  EXPECT_EQ(frota, 8);
}

// The service orders members by the character codes of their names, capitals before small letters;
// types with required members keep the service's own order, and so does the one load type that the
// service publishes out of order.
TEST(TiposCompartilhados, MembersStandInTheOrdinalOrderOfTheirNames) {
  // The one published exception to name order; held by address so the loop skips only this type,
  // while the CargaCancelamento of WebService.CargaCancelamento is still checked.
  const soap::TComplexType* foraDeOrdem = &Tipo("CargaCancelamento", "Dominio.ObjetosDeValor.WebService.Carga");
  for (const auto& t : Catalogo().Tipos()) {
    const auto opcional = [](const soap::TMember& m) { return m.IsOptional(); };
    // Types with any required member keep the service's own order and are skipped, which leaves
    // the booking types out.
    if (!std::all_of(t.Members.begin(), t.Members.end(), opcional) || &t == foraDeOrdem) continue;
    // CaseSensitive comparison goes by UTF-16 code units, so "Zona" comes before "alfa"; strict
    // less-than also rejects two members with the same name.
    for (std::size_t i = 1; i < t.Members.size(); ++i)
      EXPECT_LT(QString::compare(t.Members[i - 1].Name, t.Members[i].Name, Qt::CaseSensitive), 0)
          << t.Name.toStdString() << ": " << t.Members[i - 1].Name.toStdString() << ", "
          << t.Members[i].Name.toStdString();
  }
}

// Pins spellings and kinds as published: Equipamento has Renavan and Veiculo Renavam, and Tara is
// Int32 in Container but Decimal in TipoContainer.
TEST(TiposCompartilhados, NamesAndKindsStandLetterForLetter) {
  const struct {
    const char* tipo;
    const char* ns;
    const char* membro;
    soap::TKind kind;
  } casos[] = {
      {"Equipamento", Frota, "Renavan", soap::TKind::Text},
      {"Veiculo", Frota, "Renavam", soap::TKind::Text},
      {"Container", Carga, "DencidadeProduto", soap::TKind::Decimal},
      {"RetornoIntegracaoPagamento", "Dominio.ObjetosDeValor.Embarcador.Escrituracao", "ProtolocoIntegracao",
       soap::TKind::Int32},
      {"Empresa", ObjetosDeValor, "Inscricao_ST", soap::TKind::Text},
      {"Empresa", Pessoas, "InscricaoST", soap::TKind::Text},
      {"Container", Carga, "Tara", soap::TKind::Int32},
      {"TipoContainer", Carga, "Tara", soap::TKind::Decimal},
      {"Empresa", ObjetosDeValor, "DataEmissaoANTT", soap::TKind::Text},
      {"Certificado", Pessoas, "DataFim", soap::TKind::DateTime},
      {"Proprietario", Frota, "TipoTACVeiculo", soap::TKind::Enumeration},
  };
  for (const auto& c : casos) {
    const soap::TComplexType& t = Tipo(c.tipo, c.ns);
    // IndexOf is negative for a name the type lacks; the ASSERT stops before Members is indexed
    // with it.
    const int i = t.IndexOf(QString::fromLatin1(c.membro));
    ASSERT_GE(i, 0) << c.tipo << "." << c.membro;
    EXPECT_EQ(t.Members[i].Kind, c.kind) << c.tipo << "." << c.membro;
  }
  // The other spelling is absent, so neither name stands in for the other.
  EXPECT_LT(Tipo("Equipamento", Frota).IndexOf("Renavam"), 0);
  // tipoMotorista, with a small t, sorts after every capitalised name and so stands last.
  EXPECT_EQ(Tipo("Motorista", Carga).Members.back().Name, "tipoMotorista");
}

// One class name means different types per binding: Empresa3 is the Pessoas Empresa in WSCargas
// but the ObjetosDeValor one in WSMDFe, and Empresa2 the other way round.
TEST(TiposCompartilhados, ClassNamesAreLocalToTheirBinding) {
  const auto& c = Catalogo();
  EXPECT_EQ(c.Classe("WSCargas", "Empresa3")->Type, &Tipo("Empresa", Pessoas));
  EXPECT_EQ(c.Classe("WSMDFe", "Empresa3")->Type, &Tipo("Empresa", ObjetosDeValor));
  EXPECT_EQ(c.Classe("WSMDFe", "Empresa2")->Type, &Tipo("Empresa", Pessoas));
  EXPECT_EQ(c.Classe("WSNFe", "Empresa2")->Type, &Tipo("Empresa", ObjetosDeValor));
  // WSCTe's Empresa2 is a class of its own with no AliasOf, while WSCargas's Veiculo2 is an alias
  // of Veiculo4; WSCTe declares no Empresa4, so Classe returns null for it.
  EXPECT_EQ(c.Classe("WSCTe", "Empresa2")->AliasOf, nullptr);
  EXPECT_EQ(c.Classe("WSCargas", "Veiculo2")->AliasOf, c.Classe("WSCargas", "Veiculo4"));
  EXPECT_EQ(c.Classe("WSCTe", "Empresa4"), nullptr);
}

// Checks the registry order: every entry's XML name is its type's name, and each alias comes after
// the class it aliases, compared by index in the registered list.
TEST(TiposCompartilhados, EachBindingRegistersItsMessageClassBeforeItsAlias) {
  talvo::services::RegistraServicos();
  const auto& classes = soap::RemotableTypeRegistry().Classes();
  std::map<const soap::TClassInfo*, std::size_t> posicao;
  // Maps each class to its index; a class registered twice would keep its later index.
  for (std::size_t i = 0; i < classes.size(); ++i) posicao[classes[i].Class] = i;
  for (const auto& e : classes) {
    EXPECT_EQ(e.XmlName(), e.Class->Type->Name) << e.Class->Name.toStdString();
    if (e.Class->AliasOf) {
      // at() throws if AliasOf was never registered, which fails the test instead of comparing a
      // default index.
      EXPECT_LT(posicao.at(e.Class->AliasOf), posicao.at(e.Class));
    }
  }
  // Equal XML names of other namespaces keep their own first class.
  EXPECT_EQ(soap::RemotableTypeRegistry().ClassFor(Tipo("Empresa", ObjetosDeValor).Namespace, "Empresa"),
            Catalogo().Classe("WSCargas", "Empresa4"));
  // The external properties carry per-member attributes; the one for GrupoPessoa2's list member is
  // found by class and member name.
  const auto& props = soap::RemotableTypeRegistry().ExternalProps();
  const auto grupo = std::find_if(props.begin(), props.end(), [](const auto& p) {
    return p.Class == Catalogo().Classe("WSNFe", "GrupoPessoa2") && p.Member == u"TiposOperacaoes";
  });
  ASSERT_NE(grupo, props.end());
  // The member keeps its published spelling TiposOperacaoes, while its items are written as
  // TipoOperacao.
  EXPECT_EQ(soap::AttributeValue(grupo->Attributes, "ArrayItemName"), "TipoOperacao");
}

// Builds a Pessoa with nested records, two lists and a null list slot, then destroys it; the log
// must list each object once, owners before their parts, members in member order.
TEST(TiposCompartilhados, DestroyingAFullPessoaFreesItsObjectsInMemberOrderOnce) {
  std::vector<QString> log;
  auto pessoa = Anotada(log, "Pessoa", "Pessoa", Pessoas);
  auto dados = Anotada(log, "DadosBancarios", "DadosBancarios", Pessoas);
  dados->Set("Banco", Anotada(log, "Banco", "Banco", Pessoas));
  dados->Set("PortadorConta", Anotada(log, "PortadorConta", "Pessoa", Pessoas));
  pessoa->Set("DadosBancarios", std::move(dados));
  auto endereco = Anotada(log, "Endereco", "Endereco", Localidade);
  auto cidade = Anotada(log, "Cidade", "Localidade", ObjetosDeValor);
  cidade->Set("Pais", Anotada(log, "Pais", "Pais", Localidade));
  cidade->Set("Regiao", Anotada(log, "Regiao", "Regiao", Localidade));
  endereco->Set("Cidade", std::move(cidade));
  endereco->Set("DadosComplementares", Anotada(log, "DadosComplementares", "EnderecoDadosComplementares", Localidade));
  pessoa->Set("Endereco", std::move(endereco));
  auto grupo = Anotada(log, "GrupoPessoa", "GrupoPessoa", Pessoas);
  soap::TObjectList modelos;
  modelos.push_back(Anotada(log, "Modelo 1", "ModeloVeicular", Carga));
  // A null slot is allowed in an object list and destroys nothing, so it leaves no log line.
  modelos.push_back(nullptr);
  modelos.push_back(Anotada(log, "Modelo 2", "ModeloVeicular", Carga));
  grupo->Set("ModelosVeiculares", std::move(modelos));
  soap::TObjectList operacoes;
  operacoes.push_back(Anotada(log, "Operacao", "TipoOperacao", Carga));
  grupo->Set("TiposOperacaoes", std::move(operacoes));
  pessoa->Set("GrupoPessoa", std::move(grupo));
  pessoa->Set("MesoRegiao", Anotada(log, "MesoRegiao", "MesoRegiao", "Dominio.ObjetosDeValor.WebService"));

  // Releasing the root is the only destruction; every nested object was moved into its owner.
  pessoa.reset();
  // Each object notes itself as its destruction begins, so an owner stands before what it owns.
  EXPECT_EQ(log, (std::vector<QString>{"Pessoa", "DadosBancarios", "Banco", "PortadorConta", "Endereco", "Cidade",
                                       "Pais", "Regiao", "DadosComplementares", "GrupoPessoa", "Modelo 1", "Modelo 2",
                                       "Operacao", "MesoRegiao"}));
}

// Trailers nest through Reboques lists; destruction finishes Reboque 1's own trailer before
// Reboque 2. The list Reboques goes before Proprietario even though Proprietario sorts first by
// name.
TEST(TiposCompartilhados, AVehiclesTrailersAreFreedDepthFirst) {
  std::vector<QString> log;
  auto cavalo = Anotada(log, "Cavalo", "Veiculo", Frota);
  auto reboque = Anotada(log, "Reboque 1", "Veiculo", Frota);
  soap::TObjectList doReboque;
  doReboque.push_back(Anotada(log, "Reboque 1.1", "Veiculo", Frota));
  reboque->Set("Reboques", std::move(doReboque));
  soap::TObjectList reboques;
  reboques.push_back(std::move(reboque));
  reboques.push_back(Anotada(log, "Reboque 2", "Veiculo", Frota));
  cavalo->Set("Reboques", std::move(reboques));
  cavalo->Set("Proprietario", Anotada(log, "Proprietario", "Proprietario", Frota));
  cavalo.reset();
  EXPECT_EQ(log, (std::vector<QString>{"Cavalo", "Reboque 1", "Reboque 1.1", "Reboque 2", "Proprietario"}));
}

// Lists go before single records: Pedidos is freed first though Filial, ModeloVeicular and
// Motorista sort before it; the null Produto slot logs nothing.
TEST(TiposCompartilhados, DestroyingALoadingPlanFreesItsOrdersThenItsSingleRecordsInMemberOrder) {
  std::vector<QString> log;
  auto plano = Anotada(log, "Carregamento", "Carregamento", EncaixeRetira);
  auto pedido = Anotada(log, "Pedido", "Pedido", EncaixeRetira);
  soap::TObjectList produtos;
  produtos.push_back(Anotada(log, "Produto 1", "Produto", EncaixeRetira));
  produtos.push_back(nullptr);
  produtos.push_back(Anotada(log, "Produto 2", "Produto", EncaixeRetira));
  pedido->Set("Produtos", std::move(produtos));
  soap::TObjectList pedidos;
  pedidos.push_back(std::move(pedido));
  plano->Set("Pedidos", std::move(pedidos));
  plano->Set("Filial", Anotada(log, "Filial", "Filial", "Dominio.ObjetosDeValor.Embarcador.Filial"));
  auto modelo = Anotada(log, "ModeloVeicular", "ModeloVeicular", Carga);
  auto divisao = Anotada(log, "Divisao", "DivisaoCapacidadeModeloVeicular", Carga);
  divisao->Set("UnidadeDeMedida", Anotada(log, "Unidade", "UnidadeDeMedida", Carga));
  soap::TObjectList divisoes;
  divisoes.push_back(std::move(divisao));
  modelo->Set("DivisaoCapacidade", std::move(divisoes));
  plano->Set("ModeloVeicular", std::move(modelo));
  auto motorista = Anotada(log, "Motorista", "Motorista", Carga);
  soap::TObjectList contatos;
  contatos.push_back(Anotada(log, "Contato", "MotoristaContato", Carga));
  motorista->Set("ListaContatos", std::move(contatos));
  motorista->Set("Endereco", Anotada(log, "Endereco", "Endereco", Localidade));
  motorista->Set("Transportador", Anotada(log, "Primeiro transportador", "Empresa", Pessoas));
  // Setting a member again hands back what it held; the record set last is the one the driver owns.
  const auto devolvido =
      motorista->Set("Transportador", Anotada(log, "Transportador do motorista", "Empresa", Pessoas));
  plano->Set("Motorista", std::move(motorista));
  plano->Set("TipoCarga", Anotada(log, "TipoCarga", "TipoCargaEmbarcador", Carga));
  plano->Set("TipoOperacao", Anotada(log, "TipoOperacao", "TipoOperacao", Carga));
  plano->Set("Transportador", Anotada(log, "Transportador", "Empresa", Pessoas));
  plano->Set("Veiculo", Anotada(log, "Veiculo", "Veiculo", Frota));
  // The first Transportador, held by devolvido, is still alive here and so is absent from the log;
  // it is freed when the test's scope ends, after the comparison.
  plano.reset();
  EXPECT_EQ(
      log, (std::vector<QString>{"Carregamento", "Pedido", "Produto 1", "Produto 2", "Filial", "ModeloVeicular",
                                 "Divisao", "Unidade", "Motorista", "Contato", "Endereco", "Transportador do motorista",
                                 "TipoCarga", "TipoOperacao", "Transportador", "Veiculo"}));
}

// A text member is a value, not an owned record, so only the record itself is logged.
TEST(TiposCompartilhados, ATypeThatOwnsNothingDestroysOnlyItself) {
  std::vector<QString> log;
  auto banco = Anotada(log, "Banco", "Banco", Pessoas);
  banco->Set("CodigoBanco", QString("001"));
  banco.reset();
  EXPECT_EQ(log, std::vector<QString>{"Banco"});
}

TEST(TiposCompartilhados, AMemberTakesOnlyARecordOfItsOwnNamespace) {
  auto veiculo = std::make_unique<soap::TMessage>(Classe(Tipo("Veiculo", Frota)));
  // Set throws ESOAPError for a record of another namespace, though its XML name Empresa matches
  // the member's type name.
  EXPECT_THROW(veiculo->Set("Transportador", Monta(Tipo("Empresa", ObjetosDeValor), Forma::Vazio)), soap::ESOAPError);
  // A record of the same XML type from another binding fits.
  veiculo->Set("Transportador", std::make_unique<soap::TMessage>(*Catalogo().Classe("WSMDFe", "Empresa4")));
}

// Every type round-trips, absent, nil and empty members kept apart.
TEST(TiposCompartilhados, EveryTypeRoundTripsThroughXml) {
  // Every catalog type is built in each Forma shape, written, read back and written again; the
  // bytes must match, and so must each member's stored flag and the variant index of its value.
  for (const soap::TComplexType& tipo : Catalogo().Tipos()) {
    for (Forma forma : {Forma::Nil, Forma::Vazio, Forma::Cheio}) {
      const auto original = Monta(tipo, forma);
      const QByteArray xml = soap::ToXml(*original);
      const auto lido = soap::FromXml(xml, tipo);
      ASSERT_NE(lido, nullptr);
      // Byte equality of the second write shows any member the reader drops or turns into another
      // form, such as nil read back as empty.
      EXPECT_EQ(soap::ToXml(*lido), xml) << tipo.Name.toStdString();
      for (int i = 0; i < int(tipo.Members.size()); ++i) {
        EXPECT_EQ(lido->IsStored(i), original->IsStored(i)) << tipo.Name.toStdString();
        // The variant index tells a null record, an empty value and a filled one apart even where
        // the XML alone might not.
        EXPECT_EQ(lido->Get(i).index(), original->Get(i).index())
            << tipo.Name.toStdString() << "." << tipo.Members[i].Name.toStdString();
      }
    }
    // Read back, a new message stores its required members only.
    const auto novo = std::make_unique<soap::TMessage>(Classe(tipo));
    // A new message stores only its required members, so reading its XML stores exactly those; for
    // a type whose members are all optional, nothing is stored.
    const auto lido = soap::FromXml(soap::ToXml(*novo), tipo);
    for (int i = 0; i < int(tipo.Members.size()); ++i)
      EXPECT_EQ(lido->IsStored(i), !tipo.Members[i].IsOptional()) << tipo.Name.toStdString();
  }
}

}  // namespace
