#include "MensagensDeTeste.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using mensagens::Tipo;
using talvo::services::transport::Catalogo;

namespace {

const char* const WsCarga = "Dominio.ObjetosDeValor.WebService.Carga";
const char* const WsPedido = "Dominio.ObjetosDeValor.WebService.Pedido";
const char* const WsCancelamento = "Dominio.ObjetosDeValor.WebService.CargaCancelamento";
const char* const WsResumo = "Dominio.ObjetosDeValor.WebService.Carga.Resumo";
const char* const Carga = "Dominio.ObjetosDeValor.Embarcador.Carga";

TEST(TiposDaCarga, MemberCountsAsPublished)
{
    const struct {
        const char* tipo;
        const char* ns;
        std::size_t membros;
    } casos[] = {
        {"Cliente", "Dominio.ObjetosDeValor", 46},
        {"DadosTransporteMaritimo", WsCarga, 32},
        {"BookingPortageFreight", WsCarga, 18},
        {"AlteracaoPedido", WsPedido, 17},
        {"DocumentoTransporte", "Dominio.ObjetosDeValor.WebService.Rest", 18},
        {"EnvioCancelamentoCarga", WsCancelamento, 16},
        {"FreteRota", "Dominio.ObjetosDeValor.Embarcador.Frete", 16},
        {"Carregamento", Carga, 14},
        {"Documentacao", "Dominio.ObjetosDeValor.Embarcador.Documentos", 13},
        {"CargaAtualizacaoRolagem", WsCarga, 12},
        {"CargaCancelamento", WsCarga, 6},
        {"CargaCancelamento", WsCancelamento, 5},
        {"Carga", WsResumo, 4},
        {"BlocoCarregamento", Carga, 2},
        {"BlocoCarregamento", "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", 2},
        {"Filial", "Dominio.ObjetosDeValor", 4},
        {"Pedido", WsResumo, 4},
        {"Pedido", "Dominio.ObjetosDeValor.WebService.Rest.Unilever", 3},
        {"Motorista", "Dominio.ObjetosDeValor.WebService.Rest", 2},
        {"RetornoOfAgrupamentoCargaYCIsJlsP", "ZEV.WebService", 5},
        {"PaginacaoOfProtocolosoGuvdyq5", "ZEV.WebService", 2},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Tipo(c.tipo, c.ns).Members.size(), c.membros) << c.tipo << " " << c.ns;
}

TEST(TiposDaCarga, EachFileHoldsTheTypesOfItsGroup)
{
    Catalogo();  // makes the embedded files available
    const struct {
        const char* arquivo;
        int tipos;
    } grupos[] = {{"CargaMensagens.txt", 34},
                  {"CargaIntegracao.txt", 33},
                  {"CargaDocumentos.txt", 21},
                  {"CargaPedidosEPortos.txt", 31}};
    for (const auto& g : grupos) {
        QFile arquivo(QStringLiteral(":/talvo/servicos/tipos/") + QLatin1String(g.arquivo));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << g.arquivo;
        EXPECT_EQ(QString::fromUtf8(arquivo.readAll()).count(QRegularExpression("(^|\\n)type ")), g.tipos)
            << g.arquivo;
    }
}

// The booking types are the only ones with required members; they keep the service's element order.
TEST(TiposDaCarga, BookingTypesHaveRequiredMembersInTheServiceOrder)
{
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
            EXPECT_FALSE(m.IsOptional()) << c.tipo << "." << m.Name.toStdString();
            EXPECT_EQ(m.IsNillable(), !soap::HoldsPlainValue(m)) << c.tipo << "." << m.Name.toStdString();
            if (i > 0 && QString::compare(t.Members[i - 1].Name, m.Name, Qt::CaseSensitive) > 0)
                ordinal = false;
        }
        EXPECT_EQ(ordinal, t.Members.size() == 1) << c.tipo;
        if (c.primeiros) {
            const QStringList nomes = QString::fromLatin1(c.primeiros).split(' ');
            for (int i = 0; i < nomes.size(); ++i)
                EXPECT_EQ(t.Members[i].Name, nomes[i]) << c.tipo;
        }
    }
}

TEST(TiposDaCarga, OtherTypesOfTheEndpointHaveOptionalMembersOnly)
{
    int tipos = 0;
    for (const auto& t : Catalogo().Tipos()) {
        if (t.Name.startsWith(QLatin1String("Booking")))
            continue;
        ++tipos;
        for (const soap::TMember& m : t.Members)
            EXPECT_TRUE(m.IsOptional()) << t.Name.toStdString() << "." << m.Name.toStdString();
    }
    EXPECT_GT(tipos, 0);
}

TEST(TiposDaCarga, ClassesAndAliasesAsTheBindingNamesThem)
{
    const auto& c = Catalogo();
    const struct {
        const char* classe;
        const char* alias;
        const char* tipo;
        const char* ns;
    } casos[] = {
        {"Cliente2", "Cliente", "Cliente", "Dominio.ObjetosDeValor"},
        {"Filial3", "Filial", "Filial", "Dominio.ObjetosDeValor"},
        {"BlocoCarregamento4", "BlocoCarregamento2", "BlocoCarregamento", Carga},
        {"BlocoCarregamento3", "BlocoCarregamento", "BlocoCarregamento",
         "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga"},
        {"CargaCancelamento4", "CargaCancelamento2", "CargaCancelamento", WsCarga},
        {"CargaCancelamento3", "CargaCancelamento", "CargaCancelamento", WsCancelamento},
        {"Pedido6", "Pedido2", "Pedido", WsResumo},
        {"Motorista4", "Motorista", "Motorista", "Dominio.ObjetosDeValor.WebService.Rest"},
    };
    for (const auto& k : casos) {
        const soap::TClassInfo* classe = c.Classe("WSCargas", k.classe);
        ASSERT_NE(classe, nullptr) << k.classe;
        EXPECT_EQ(classe->Type, &Tipo(k.tipo, k.ns)) << k.classe;
        ASSERT_NE(c.Classe("WSCargas", k.alias), nullptr) << k.alias;
        EXPECT_EQ(c.Classe("WSCargas", k.alias)->AliasOf, classe) << k.alias;
    }
}

}  // namespace
