/*
 * Checks the types that only the load binding carries: each one's member count with the class and
 * alias WSCargas declares for it, the booking types with required members in the service's element
 * order, the one load type published out of name order, the presence, nil and kind rules of the
 * large CargaIntegracao type with its list item names, and the order in which destroying a filled
 * CargaIntegracao frees what it holds. Clr expands a short DOV prefix so the large table stays
 * readable. Types and classes come from Catalogo() through the helpers Tipo and Classe, and
 * Anotada writes each message's label to a log as its destruction begins.
 */
#include "MensagensDeTeste.h"

#include "platform/soap/XmlWriter.h"
#include "services/transport/Namespaces.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

using mensagens::Anotada;
using mensagens::Classe;
using mensagens::Tipo;
using talvo::services::transport::Catalogo;

namespace {

const char* const WsCarga = "Dominio.ObjetosDeValor.WebService.Carga";

// "DOV" stands for the CLR namespace root Dominio.ObjetosDeValor.
std::string Clr(const char* ns) {
  // rfind from position 0 matches DOV only at the start: "DOV.WebService.Carga" becomes
  // "Dominio.ObjetosDeValor.WebService.Carga", "DOV" alone becomes "Dominio.ObjetosDeValor", and
  // any other string such as "ZEV.WebService" is returned as it stands.
  const std::string s(ns);
  return s.rfind("DOV", 0) == 0 ? "Dominio.ObjetosDeValor" + s.substr(3) : s;
}

// The types only the load binding carries, with the classes it declares for them.
TEST(TiposDaCarga, EachLoadOnlyTypeHasItsMembersAndClasses) {
  // Each row gives the XML type, its short namespace, the class WSCargas binds to it, the alias of
  // that class and the member count. Where two namespaces share a type name, both numbers step up
  // together: BlocoCarregamento4 with alias BlocoCarregamento2 for Embarcador.Carga,
  // BlocoCarregamento3 with BlocoCarregamento for MontagemCarga.
  const struct {
    const char* tipo;
    const char* ns;
    const char* classe;
    const char* alias;
    std::size_t membros;
  } casos[] = {
      {"Agrupador", "DOV.WebService.Carga.Agrupamento", "Agrupador2", "Agrupador", 7},
      {"AjusteDatasPedido", "DOV.WebService.Carga", "AjusteDatasPedido2", "AjusteDatasPedido", 3},
      {"AlteracaoPedido", "DOV.WebService.Pedido", "AlteracaoPedido2", "AlteracaoPedido", 17},
      {"AtualizacaoStatusEtapa", "DOV.WebService.GestaoPatio", "AtualizacaoStatusEtapa2", "AtualizacaoStatusEtapa", 3},
      {"BlocoCarregamento", "DOV.Embarcador.Carga", "BlocoCarregamento4", "BlocoCarregamento2", 2},
      {"BlocoCarregamento", "DOV.Embarcador.Carga.MontagemCarga", "BlocoCarregamento3", "BlocoCarregamento", 2},
      {"BlocosPedidosCarregamento", "DOV.Embarcador.Pedido", "BlocosPedidosCarregamento2", "BlocosPedidosCarregamento",
       2},
      {"Booking", "DOV.WebService.Carga", "Booking2", "Booking", 8},
      {"BookingContainer", "DOV.WebService.Carga", "BookingContainer2", "BookingContainer", 1},
      {"BookingContainerDetails", "DOV.WebService.Carga", "BookingContainerDetails2", "BookingContainerDetails", 6},
      {"BookingPortage", "DOV.WebService.Carga", "BookingPortage2", "BookingPortage", 3},
      {"BookingPortageCargoDetails", "DOV.WebService.Carga", "BookingPortageCargoDetails2",
       "BookingPortageCargoDetails", 1},
      {"BookingPortageFreight", "DOV.WebService.Carga", "BookingPortageFreight2", "BookingPortageFreight", 18},
      {"BookingPortageRoutingInformation", "DOV.WebService.Carga", "BookingPortageRoutingInformation2",
       "BookingPortageRoutingInformation", 7},
      {"BookingStatus", "DOV.WebService.Carga", "BookingStatus2", "BookingStatus", 3},
      {"BookingStatusAir", "DOV.WebService.Carga", "BookingStatusAir2", "BookingStatusAir", 4},
      {"BookingStatusMaritme", "DOV.WebService.Carga", "BookingStatusMaritme2", "BookingStatusMaritme", 5},
      {"CanalEntrega", "DOV.Embarcador.Pedido", "CanalEntrega2", "CanalEntrega", 3},
      {"CanalVenda", "DOV.Embarcador.Pedido", "CanalVenda2", "CanalVenda", 3},
      {"Carga", "DOV.WebService.Carga", "Carga4", "Carga2", 13},
      {"Carga", "DOV.WebService.Carga.Resumo", "Carga3", "Carga", 4},
      {"CargaAgrupadaAguardandoIntegracao", "DOV.WebService.Carga", "CargaAgrupadaAguardandoIntegracao2",
       "CargaAgrupadaAguardandoIntegracao", 2},
      {"CargaAtualizacaoRolagem", "DOV.WebService.Carga", "CargaAtualizacaoRolagem2", "CargaAtualizacaoRolagem", 12},
      {"CargaCancelamento", "DOV.WebService.Carga", "CargaCancelamento4", "CargaCancelamento2", 6},
      {"CargaCancelamento", "DOV.WebService.CargaCancelamento", "CargaCancelamento3", "CargaCancelamento", 5},
      {"CargaDocumentos", "DOV.WebService.Carga", "CargaDocumentos2", "CargaDocumentos", 9},
      {"CargaFilhaAguardandoIntegracao", "DOV.WebService.Carga", "CargaFilhaAguardandoIntegracao2",
       "CargaFilhaAguardandoIntegracao", 1},
      {"CargaIntegracaoCompleta", "DOV.WebService.Carga", "CargaIntegracaoCompleta2", "CargaIntegracaoCompleta", 6},
      {"CargaPreCalculoFrete", "DOV.WebService.Carga", "CargaPreCalculoFrete2", "CargaPreCalculoFrete", 3},
      {"CargaPreCalculoFreteDadosPedido", "DOV.WebService.Carga", "CargaPreCalculoFreteDadosPedido2",
       "CargaPreCalculoFreteDadosPedido", 2},
      {"CargaRotaFrete", "DOV.WebService.Carga", "CargaRotaFrete2", "CargaRotaFrete", 4},
      {"CargaSituacao", "DOV.WebService.Carga", "CargaSituacao2", "CargaSituacao", 4},
      {"Carregamento", "DOV.Embarcador.Carga", "Carregamento3", "Carregamento2", 14},
      {"Cliente", "DOV", "Cliente2", "Cliente", 46},
      {"CodigosIntegracao", "DOV.WebService.Carga", "CodigosIntegracao2", "CodigosIntegracao", 3},
      {"DadosTransporte", "DOV.WebService.Carga", "DadosTransporte2", "DadosTransporte", 7},
      {"DadosTransporteMaritimo", "DOV.WebService.Carga", "DadosTransporteMaritimo2", "DadosTransporteMaritimo", 32},
      {"Despachante", "DOV.WebService.Carga", "Despachante2", "Despachante", 2},
      {"Distribuicao", "DOV.Embarcador.Carga", "Distribuicao2", "Distribuicao", 3},
      {"Doca", "DOV.Embarcador.Carga", "Doca2", "Doca", 1},
      {"Documentacao", "DOV.Embarcador.Documentos", "Documentacao2", "Documentacao", 13},
      {"Documento", "DOV.WebService.Carga.Resumo", "Documento2", "Documento", 4},
      {"DocumentoTransporte", "DOV.WebService.Rest", "DocumentoTransporte2", "DocumentoTransporte", 18},
      {"EmbarqueContainer", "DOV.WebService.Carga", "EmbarqueContainer2", "EmbarqueContainer", 3},
      {"EmpresaResponsavel", "DOV.Embarcador.Carga", "EmpresaResponsavel2", "EmpresaResponsavel", 2},
      {"EnvioCancelamentoAverbacaoCTe", "DOV.WebService.CargaCancelamento", "EnvioCancelamentoAverbacaoCTe2",
       "EnvioCancelamentoAverbacaoCTe", 8},
      {"EnvioCancelamentoCarga", "DOV.WebService.CargaCancelamento", "EnvioCancelamentoCarga2",
       "EnvioCancelamentoCarga", 16},
      {"EnvioCancelamentoCTe", "DOV.WebService.CargaCancelamento", "EnvioCancelamentoCTe2", "EnvioCancelamentoCTe", 9},
      {"Especie", "DOV.WebService.Carga", "Especie2", "Especie", 2},
      {"FaixaTemperatura", "DOV.Embarcador.Carga", "FaixaTemperatura2", "FaixaTemperatura", 2},
      {"Filial", "DOV", "Filial3", "Filial", 4},
      {"FreteRota", "DOV.Embarcador.Frete", "FreteRota2", "FreteRota", 16},
      {"Fronteira", "DOV.Embarcador.Logistica", "Fronteira2", "Fronteira", 5},
      {"InformacoesAdicionais", "DOV.WebService", "InformacoesAdicionais2", "InformacoesAdicionais", 1},
      {"InLand", "DOV.WebService.Carga", "InLand2", "InLand", 2},
      {"Justificativa", "DOV.Embarcador.Financeiro", "Justificativa2", "Justificativa", 3},
      {"JustificativaCancelamento", "DOV.WebService.CargaCancelamento", "JustificativaCancelamento2",
       "JustificativaCancelamento", 3},
      {"Motorista", "DOV.WebService.Rest", "Motorista4", "Motorista", 2},
      {"NavioViagem", "DOV.WebService.Carga", "NavioViagem2", "NavioViagem", 4},
      {"PaginacaoOfModeloVeicularYCIsJlsP", "ZEV.WebService", "PaginacaoOfModeloVeicularYCIsJlsP2",
       "PaginacaoOfModeloVeicularYCIsJlsP", 2},
      {"PaginacaoOfProtocolosoGuvdyq5", "ZEV.WebService", "PaginacaoOfProtocolosoGuvdyq52",
       "PaginacaoOfProtocolosoGuvdyq5", 2},
      {"PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H", "ZEV.WebService", "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2",
       "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H", 2},
      {"PaginacaoOfTipoOperacaoYCIsJlsP", "ZEV.WebService", "PaginacaoOfTipoOperacaoYCIsJlsP2",
       "PaginacaoOfTipoOperacaoYCIsJlsP", 2},
      {"PaginacaoOfValePedagioVQbIXuKl", "ZEV.WebService", "PaginacaoOfValePedagioVQbIXuKl2",
       "PaginacaoOfValePedagioVQbIXuKl", 2},
      {"Pedido", "DOV.WebService.Carga.Resumo", "Pedido6", "Pedido2", 4},
      {"Pedido", "DOV.WebService.Rest.Unilever", "Pedido5", "Pedido", 3},
      {"PedidoAgrupamento", "DOV.WebService.Carga.Agrupamento", "PedidoAgrupamento2", "PedidoAgrupamento", 10},
      {"PortoViagem", "DOV.WebService.Carga", "PortoViagem2", "PortoViagem", 4},
      {"PostagemCorreios", "DOV.WebService.Carga", "PostagemCorreios2", "PostagemCorreios", 3},
      {"PracaValePedagio", "DOV.WebService.Carga", "PracaValePedagio2", "PracaValePedagio", 6},
      {"Protocolos", "DOV.Embarcador.Documentos", "Protocolos3", "Protocolos", 1},
      {"RetornoAlteracaoPedido", "DOV.WebService.Pedido", "RetornoAlteracaoPedido2", "RetornoAlteracaoPedido", 3},
      {"RetornoBooking", "DOV.WebService.Carga", "RetornoBooking2", "RetornoBooking", 4},
      {"RetornoOfAgrupamentoCargaYCIsJlsP", "ZEV.WebService", "RetornoOfAgrupamentoCargaYCIsJlsP2",
       "RetornoOfAgrupamentoCargaYCIsJlsP", 5},
      {"RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl", "ZEV.WebService",
       "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2",
       "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl", 5},
      {"RetornoOfArrayOfCargaCancelamentog6I2ue_Sm", "ZEV.WebService", "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2",
       "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm", 5},
      {"RetornoOfArrayOfCargaIntegracaoVQbIXuKl", "ZEV.WebService", "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2",
       "RetornoOfArrayOfCargaIntegracaoVQbIXuKl", 5},
      {"RetornoOfArrayOfCargaSituacaoVQbIXuKl", "ZEV.WebService", "RetornoOfArrayOfCargaSituacaoVQbIXuKl2",
       "RetornoOfArrayOfCargaSituacaoVQbIXuKl", 5},
      {"RetornoOfArrayOfCargaVQbIXuKl", "ZEV.WebService", "RetornoOfArrayOfCargaVQbIXuKl2",
       "RetornoOfArrayOfCargaVQbIXuKl", 5},
      {"RetornoOfArrayOfDocumentacaooGuvdyq5", "ZEV.WebService", "RetornoOfArrayOfDocumentacaooGuvdyq52",
       "RetornoOfArrayOfDocumentacaooGuvdyq5", 5},
      {"RetornoOfArrayOfProtocolosVQbIXuKl", "ZEV.WebService", "RetornoOfArrayOfProtocolosVQbIXuKl2",
       "RetornoOfArrayOfProtocolosVQbIXuKl", 5},
      {"RetornoOfArrayOfstringuHEDJ7Dj", "ZEV.WebService", "RetornoOfArrayOfstringuHEDJ7Dj2",
       "RetornoOfArrayOfstringuHEDJ7Dj", 5},
      {"RetornoOfCargaCancelamentoVQbIXuKl", "ZEV.WebService", "RetornoOfCargaCancelamentoVQbIXuKl2",
       "RetornoOfCargaCancelamentoVQbIXuKl", 5},
      {"RetornoOfCargapqvO6z3K", "ZEV.WebService", "RetornoOfCargapqvO6z3K2", "RetornoOfCargapqvO6z3K", 5},
      {"RetornoOfCargaVQbIXuKl", "ZEV.WebService", "RetornoOfCargaVQbIXuKl2", "RetornoOfCargaVQbIXuKl", 5},
      {"RetornoOfCarregamentoPreCargaYCIsJlsP", "ZEV.WebService", "RetornoOfCarregamentoPreCargaYCIsJlsP2",
       "RetornoOfCarregamentoPreCargaYCIsJlsP", 5},
      {"RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU", "ZEV.WebService",
       "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2", "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU", 5},
      {"RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU", "ZEV.WebService",
       "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2", "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU", 5},
      {"RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU", "ZEV.WebService",
       "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2", "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU", 5},
      {"RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU", "ZEV.WebService",
       "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2",
       "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU", 5},
      {"RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU", "ZEV.WebService",
       "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2",
       "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU", 5},
      {"RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU", "ZEV.WebService",
       "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2", "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU", 5},
      {"RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU", "ZEV.WebService",
       "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2", "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU", 5},
      {"RetornoOfProtocolosVQbIXuKl", "ZEV.WebService", "RetornoOfProtocolosVQbIXuKl2", "RetornoOfProtocolosVQbIXuKl",
       5},
      {"Roteirizacao", "DOV.WebService.Carga.Agrupamento", "Roteirizacao2", "Roteirizacao", 7},
      {"Stage", "DOV.WebService.Rest.Unilever", "Stage2", "Stage", 14},
      {"SubareaCliente", "DOV.Embarcador.Logistica", "SubareaCliente2", "SubareaCliente", 5},
      {"TipoDetalhe", "DOV.Embarcador.Carga", "TipoDetalhe2", "TipoDetalhe", 2},
      {"TipoDT", "DOV.WebService", "TipoDT2", "TipoDT", 2},
      {"TipoPercurso", "DOV.WebService", "TipoPercurso2", "TipoPercurso", 2},
      {"UnidadeNegocio", "DOV.WebService", "UnidadeNegocio2", "UnidadeNegocio", 2},
      {"ValePedagio", "DOV.WebService.Carga", "ValePedagio2", "ValePedagio", 8},
      {"Veiculo", "DOV.WebService.Rest", "Veiculo3", "Veiculo", 2},
      {"ViaTransporte", "DOV.WebService.Carga", "ViaTransporte2", "ViaTransporte", 2},
  };
  const auto& catalogo = Catalogo();
  for (const auto& c : casos) {
    // The namespace is expanded first because Tipo needs the full CLR namespace to pick among
    // same-named types such as the two Carga or the two CargaCancelamento.
    const soap::TComplexType& tipo = Tipo(c.tipo, Clr(c.ns).c_str());
    EXPECT_EQ(tipo.Members.size(), c.membros) << c.tipo << " " << c.ns;
    const soap::TClassInfo* classe = catalogo.Classe("WSCargas", c.classe);
    const soap::TClassInfo* alias = catalogo.Classe("WSCargas", c.alias);
    // Both classes must exist before their Type and AliasOf are read.
    ASSERT_TRUE(classe && alias) << c.classe << "/" << c.alias;
    // The class points at the catalog type itself, compared by address, so a same-named type of
    // another namespace fails.
    EXPECT_EQ(classe->Type, &tipo) << c.classe;
    // The alias refers to the class, not to the type, so it reaches its type only through that
    // class.
    EXPECT_EQ(alias->AliasOf, classe) << c.alias;
  }
}

// The booking types are the only ones with required members; they keep the service's element order.
TEST(TiposDaCarga, BookingTypesHaveRequiredMembersInTheServiceOrder) {
  // Each booking type with its member count and, where given, the first member names in the
  // service's order; a null string skips the name check.
  const struct {
    const char* tipo;
    std::size_t membros;
    const char* primeiros;
  } casos[] = {
      {"Booking", 8, nullptr},
      {"BookingContainer", 1, "ContainerDetails"},
      {"BookingContainerDetails", 6, "EmptyGate TerminalName ContainerAtCY"},
      {"BookingPortage", 3, "Freight RoutingInformation CargoDetails"},
      {"BookingPortageCargoDetails", 1, nullptr},
      {"BookingPortageFreight", 18, nullptr},
      {"BookingPortageRoutingInformation", 7, nullptr},
      {"BookingStatus", 3, nullptr},
      {"BookingStatusAir", 4, "StatusCode StatusDateTime UTCTimeDifference StatusLocation"},
      {"BookingStatusMaritme", 5, "StatusCode StatusDateTime UTCTimeDifference StatusLocation StatusRemarks"},
  };
  for (const auto& c : casos) {
    const soap::TComplexType& t = Tipo(c.tipo, WsCarga);
    ASSERT_EQ(t.Members.size(), c.membros) << c.tipo;
    bool ordinal = true;
    for (std::size_t i = 0; i < t.Members.size(); ++i) {
      const soap::TMember& m = t.Members[i];
      // Every member of a booking type is required, the reverse of the rule for every other type.
      EXPECT_FALSE(m.IsOptional()) << c.tipo << "." << m.Name.toStdString();
      // Texts and records may travel as nil; the required date-times may not.
      const bool nillable = m.Kind == soap::TKind::Text || m.Kind == soap::TKind::Object;
      EXPECT_EQ(m.IsNillable(), nillable) << c.tipo << "." << m.Name.toStdString();
      // Any pair of neighbours out of ordinal order clears the flag; the whole type is still
      // walked so every member gets its checks.
      if (i > 0 && QString::compare(t.Members[i - 1].Name, m.Name, Qt::CaseSensitive) > 0) ordinal = false;
    }
    // A booking type must break name order somewhere unless it has a single member:
    // BookingContainer and BookingPortageCargoDetails, with one member each, count as ordered.
    EXPECT_EQ(ordinal, t.Members.size() == 1) << c.tipo;
    if (c.primeiros) {
      // Splits on single spaces; each name must stand at its index, e.g. BookingPortage begins
      // Freight, RoutingInformation, CargoDetails, which is not ordinal order.
      const QStringList nomes = QString::fromLatin1(c.primeiros).split(' ');
      for (int i = 0; i < nomes.size(); ++i) EXPECT_EQ(t.Members[i].Name, nomes[i]) << c.tipo;
    }
  }
}

// Only the name prefix Booking exempts a type; every member of every other catalog type, in any
// namespace, must be optional.
TEST(TiposDaCarga, OutsideTheBookingTypesEveryMemberIsOptional) {
  for (const soap::TComplexType& t : Catalogo().Tipos()) {
    if (t.Name.startsWith(QLatin1String("Booking"))) continue;
    for (const soap::TMember& m : t.Members)
      EXPECT_TRUE(m.IsOptional()) << t.Name.toStdString() << "." << m.Name.toStdString();
  }
}

// Nothing set, every member present: a new booking message writes all its elements, nil where it
// holds no record or text.
TEST(TiposDaCarga, ANewBookingMessageWritesEveryMember) {
  // Three booking types are built with nothing set and written; the writer must emit every member
  // as a direct child of the root, in member order.
  for (const char* nome : {"BookingPortage", "BookingStatus", "BookingPortageFreight"}) {
    const soap::TComplexType& tipo = Tipo(nome, WsCarga);
    const soap::TMessage m(Classe(tipo));
    QStringList escritos;
    QXmlStreamReader xml(soap::ToXml(m));
    // nivel counts open elements: the root is level 1, its members level 2, and elements nested
    // deeper are not collected.
    int nivel = 0;
    // A start element raises the level and is kept only at level 2; an end element lowers it.
    // readNext moves to the next token, and isEndElement tests that same token.
    while (!xml.atEnd())
      if (xml.readNext() == QXmlStreamReader::StartElement && ++nivel == 2)
        escritos.append(xml.name().toString());
      else if (xml.isEndElement())
        --nivel;
    QStringList membros;
    for (const soap::TMember& membro : tipo.Members) {
      // A new booking message already stores each member, since all are required and none was set.
      EXPECT_TRUE(m.IsStored(membro.Name)) << nome << "." << membro.Name.toStdString();
      membros.append(membro.Name);
    }
    // Comparing whole lists checks the names, their count and their order at once.
    EXPECT_EQ(escritos, membros) << nome;
  }
}

// The one load type whose published members break the name order keeps them as published.
TEST(TiposDaCarga, TheLoadCancellationKeepsItsPublishedMemberOrder) {
  // The published order must stand: the last member starts with UsuarioD, so an ordinal sort would
  // put it before UsuarioERP, yet it stays last.
  QStringList nomes;
  for (const soap::TMember& m : Tipo("CargaCancelamento", WsCarga).Members) nomes.append(m.Name);
  EXPECT_EQ(nomes, (QStringList{"DataCancelamento", "MotivoCancelamento", "MotivoRejeicaoCancelamento",
                                "SituacaoCancelamento", "UsuarioERP", "UsuarioDevovizeduzuv"}));
}

// Counts presence and kinds over 269 members, all optional, of which 190 may be nil. The tally
// adds up: 106 + 29 + 21 + 1 + 24 + 16 + 61 + 11 = 269.
TEST(TiposDaCarga, CargaIntegracaoHasItsMembersWithTheirPresenceRules) {
  const soap::TComplexType& carga = Tipo("CargaIntegracao", WsCarga);
  ASSERT_EQ(carga.Members.size(), 269u);
  int nillable = 0;
  std::map<soap::TKind, int> porTipo;
  for (const soap::TMember& m : carga.Members) {
    EXPECT_TRUE(m.IsOptional()) << m.Name.toStdString();
    // A bool adds as 0 or 1.
    nillable += m.IsNillable();
    ++porTipo[m.Kind];
  }
  EXPECT_EQ(nillable, 190);
  using soap::TKind;
  // Map equality compares keys too, so a kind missing from this map, such as DateTime, must not
  // occur among the members at all.
  EXPECT_EQ(porTipo, (std::map<TKind, int>{{TKind::Text, 106},
                                           {TKind::Boolean, 29},
                                           {TKind::Int32, 21},
                                           {TKind::Int64, 1},
                                           {TKind::Decimal, 24},
                                           {TKind::Enumeration, 16},
                                           {TKind::Object, 61},
                                           {TKind::List, 11}}));
  // ExecaoCab may be written as nil while the enumeration TipoTomador may not.
  EXPECT_TRUE(carga.Members[carga.IndexOf("ExecaoCab")].IsNillable());
  EXPECT_FALSE(carga.Members[carga.IndexOf("TipoTomador")].IsNillable());
  // ProtocoloCotacao is the single Int64 of the tally above.
  EXPECT_EQ(carga.Members[carga.IndexOf("ProtocoloCotacao")].Kind, TKind::Int64);
}

// The load binding's class for CargaIntegracao is CargaIntegracao2; each of its 11 list members
// must have an item name registered for it, a list type name and a list namespace.
TEST(TiposDaCarga, CargaIntegracaoRegistersTheItemNamesOfItsElevenLists) {
  const soap::TClassInfo& classe = Classe(Tipo("CargaIntegracao", WsCarga));
  EXPECT_EQ(classe.Name, "CargaIntegracao2");
  // A null namespace marks the string lists, which live in the arrays namespace; all three share
  // the one list type ArrayOfstring.
  const struct {
    const char* membro;
    const char* item;
    const char* lista;
    const char* ns;
  } listas[] = {
      {"BlocosCarregamento", "BlocoCarregamento", "ArrayOfBlocoCarregamento",
       "Dominio.ObjetosDeValor.Embarcador.Carga"},
      {"CNPJsDestinatariosNaoAutorizados", "string", "ArrayOfstring", nullptr},
      {"CTes", "CTe", "ArrayOfCTe", "Dominio.ObjetosDeValor.Embarcador.CTe"},
      {"ChavesCTes", "string", "ArrayOfstring", nullptr},
      {"DiasRestricaoEntrega", "DiaSemana", "ArrayOfDiaSemana", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
      {"Distribuicoes", "Distribuicao", "ArrayOfDistribuicao", "Dominio.ObjetosDeValor.Embarcador.Carga"},
      {"Lacres", "string", "ArrayOfstring", nullptr},
      {"Motoristas", "Motorista", "ArrayOfMotorista", "Dominio.ObjetosDeValor.Embarcador.Carga"},
      {"NotasFiscais", "NotaFiscal", "ArrayOfNotaFiscal", "Dominio.ObjetosDeValor.Embarcador.NFe"},
      {"Produtos", "Produto", "ArrayOfProduto", "Dominio.ObjetosDeValor.Embarcador.Pedido"},
      {"Transbordo", "Transbordo", "ArrayOfTransbordo", "Dominio.ObjetosDeValor.Embarcador.Carga"},
  };
  int membrosLista = 0;
  // Counts the List kind straight from the members, which must agree with the 11 of the tally and
  // of the table.
  for (const soap::TMember& m : classe.Type->Members) membrosLista += m.Kind == soap::TKind::List;
  EXPECT_EQ(membrosLista, 11);
  for (const auto& l : listas) {
    EXPECT_EQ(soap::RemotableTypeRegistry().ArrayItemName(classe, l.membro), l.item) << l.membro;
    // IndexOf's result indexes Members directly, so each member in the table must exist in the
    // type.
    const soap::TListType* lista = classe.Type->Members[classe.Type->IndexOf(l.membro)].List;
    ASSERT_NE(lista, nullptr) << l.membro;
    EXPECT_EQ(lista->Name, l.lista);
    // A CLR namespace goes through NamespaceDataContract; the string lists expect NamespaceArrays
    // instead.
    EXPECT_EQ(lista->Namespace, l.ns ? talvo::services::transport::NamespaceDataContract(l.ns)
                                     : talvo::services::transport::NamespaceArrays())
        << l.membro;
  }
}

// The lists BlocosCarregamento and Transbordo are freed first, then the records Averbacao,
// Expedidor, Remetente and ZonaTransporte in member order, whatever order they were set in. Lacres
// holds strings and CubagemTotal a decimal, so neither adds to the log.
TEST(TiposDaCarga, DestroyingACargaIntegracaoFreesItsListsThenItsObjectsInMemberOrder) {
  std::vector<QString> log;
  const char* const Carga = "Dominio.ObjetosDeValor.Embarcador.Carga";
  const char* const Pessoas = "Dominio.ObjetosDeValor.Embarcador.Pessoas";
  auto carga = Anotada(log, "CargaIntegracao", "CargaIntegracao", WsCarga);
  // Set out of member order, so only the destructor's own order shows in the log.
  carga->Set("Remetente", Anotada(log, "Remetente", "Pessoa", Pessoas));
  soap::TObjectList transbordos;
  transbordos.push_back(Anotada(log, "Transbordo 1", "Transbordo", Carga));
  carga->Set("Transbordo", std::move(transbordos));
  carga->Set("Averbacao", Anotada(log, "Averbacao", "Averbacao", Carga));
  // Strings are values and write nothing to the log when the message is destroyed.
  carga->Set("Lacres", QStringList{"L1", "L2"});
  soap::TObjectList blocos;
  blocos.push_back(Anotada(log, "Bloco 1", "BlocoCarregamento", Carga));
  // A null slot between the two blocks logs nothing, so Bloco 2 follows Bloco 1 directly.
  blocos.push_back(nullptr);
  blocos.push_back(Anotada(log, "Bloco 2", "BlocoCarregamento", Carga));
  carga->Set("BlocosCarregamento", std::move(blocos));
  // The decimal is not made by Anotada, so its destruction leaves no log line.
  carga->Set("CubagemTotal", std::make_unique<soap::TXSDecimal>(QStringLiteral("1.5")));
  carga->Set("ZonaTransporte", Anotada(log, "ZonaTransporte", "TipoDetalhe", Carga));
  // Setting a member again hands back what it held: the message frees only the second record.
  carga->Set("Expedidor", Anotada(log, "Primeiro expedidor", "Pessoa", Pessoas));
  // devolvido keeps Primeiro expedidor alive past carga.reset(), so only the second Expedidor
  // appears in the log compared below.
  const auto devolvido = carga->Set("Expedidor", Anotada(log, "Expedidor", "Pessoa", Pessoas));
  // Only the root is released; everything it owned shows in the log.
  carga.reset();
  EXPECT_EQ(log, (std::vector<QString>{"CargaIntegracao", "Bloco 1", "Bloco 2", "Transbordo 1", "Averbacao",
                                       "Expedidor", "Remetente", "ZonaTransporte"}));
}

}  // namespace
