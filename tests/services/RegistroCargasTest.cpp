#include "platform/soap/InvokableRegistry.h"
#include "platform/soap/RemotableTypeRegistry.h"
#include "services/Servicos.h"
#include "services/transport/Namespaces.h"

#include <gtest/gtest.h>

#include <map>

using talvo::services::transport::NamespaceArrays;
using talvo::services::transport::NamespaceDataContract;

namespace {

const soap::TInterfaceEntry& Cargas()
{
    talvo::services::RegistraServicos();
    for (const soap::TInterfaceEntry& e : soap::InvocationRegistry().Interfaces())
        if (e.Interface.Name == u"ICargas")
            return e;
    throw std::runtime_error("ICargas is not registered");
}

const soap::TMethodEntry& Operacao(const char* nome)
{
    for (const soap::TMethodEntry& m : Cargas().Methods)
        if (m.Name == QLatin1String(nome))
            return m;
    throw std::runtime_error(std::string("no operation ") + nome);
}

QString Atributos(const soap::TAttributes& a)
{
    QStringList partes;
    for (const auto& [chave, valor] : a)
        partes.append(chave + "=" + valor);
    return partes.join(", ");
}

TEST(RegistroCargas, TheInterfaceIsDocumentStyleInTheDotNetNamespace)
{
    const soap::TInterfaceEntry& e = Cargas();
    EXPECT_EQ(e.Interface.Guid, QUuid("{84AE44A1-D31A-3469-0250-07F89224BC94}"));
    EXPECT_EQ(e.Namespace, talvo::services::transport::NamespaceDotNet());
    EXPECT_EQ(e.Encoding, "utf-8");
    EXPECT_TRUE(e.Documentation.isEmpty() && e.ExternalName.isEmpty());
    EXPECT_EQ(e.Options, soap::ioDocument);
    EXPECT_EQ(soap::InvocationRegistry().SOAPAction(e.Interface, "AverbarCarga"), e.Namespace + "ICargas/AverbarCarga");
}

// 3 interface registrations, 101 methods, 187 parameters, 180 list and enumeration types, 468 classes
// and 117 item names: 1,056 in all.
TEST(RegistroCargas, RegistrationTotalAndItsSplitByKind)
{
    const soap::TInterfaceEntry& e = Cargas();
    std::size_t parametros = 0;
    std::map<QString, int> porForma;  // parameters other than results, by attribute keys and flags
    for (const soap::TMethodEntry& m : e.Methods) {
        parametros += m.Params.size();
        for (std::size_t i = 0; i + 1 < m.Params.size(); ++i) {
            QStringList chaves;
            for (const auto& a : m.Params[i].Attributes)
                chaves.append(a.first);
            ++porForma[chaves.join(' ') + "/" + QString::number(m.Params[i].Flags)];
        }
    }
    EXPECT_EQ(e.Methods.size(), 101u);
    EXPECT_EQ(parametros, 187u);
    EXPECT_EQ(porForma, (std::map<QString, int>{{"/4", 36}, {"Namespace/4", 42}, {"Namespace ArrayItemName/4", 7},
                                                 {"Namespace/0", 1}}));
    const soap::TRemotableTypeRegistry& tipos = soap::RemotableTypeRegistry();
    int enumeracoes = 0, listas = 0, classes = 0, itens = 0;
    for (const auto& i : tipos.Infos())
        if (i.Type->Binding == u"WSCargas")
            ++(i.Type->Enum ? enumeracoes : listas);
    for (const auto& c : tipos.Classes())
        classes += c.Class->Binding == u"WSCargas";
    for (const auto& p : tipos.ExternalProps())
        itens += p.Class->Binding == u"WSCargas";
    EXPECT_EQ(enumeracoes, 91);
    EXPECT_EQ(listas, 89);
    EXPECT_EQ(classes, 468);
    EXPECT_EQ(itens, 117);
    EXPECT_EQ(3 + e.Methods.size() + parametros + enumeracoes + listas + classes + itens, 1056u);
}

TEST(RegistroCargas, EveryOperationNamesItsResultInTheResultsNamespace)
{
    for (const soap::TMethodEntry& m : Cargas().Methods) {
        EXPECT_TRUE(m.ExternalName.isEmpty());
        EXPECT_EQ(Atributos(m.Attributes), "ReturnName=" + m.Name + "Result") << m.Name.toStdString();
        EXPECT_EQ(m.Flags, soap::ofOptional | soap::ofNillable);
        ASSERT_FALSE(m.Params.empty());
        const soap::TParamEntry& r = m.Params.back();
        EXPECT_EQ(r.Name, m.Name + "Result");
        EXPECT_EQ(Atributos(r.Attributes), "Namespace=" + NamespaceDataContract("ZEV.WebService"));
        EXPECT_EQ(r.Flags, soap::ofNillable);
    }
}

// Which parameters an operation registers, and with what, by the transport operation rule.
TEST(RegistroCargas, ParametersFollowTheTransportOperationRule)
{
    const QString dc = NamespaceDataContract("");
    const struct {
        const char* operacao;
        QStringList parametros;  // "name | attributes | flags", results left out
    } casos[] = {
        {"BuscarCargasPorTransportador", {}},
        {"BuscarCargasAgrupadasAguardandoIntegracao", {}},
        {"InformarSeparacaoMercadoria", {}},
        {"BuscarCargasPorTransportadorV2", {"naoRetornarCargasComplementares |  | 4"}},
        {"AverbarCarga",
         {"numeroBooking |  | 4", "numeroOrgemServico |  | 4", "forma | Namespace=" + dc + "Dominio.Enumeradores | 0"}},
        {"CriarFaixaTemperatura", {"codigoIntegracao |  | 4", "descricao |  | 4"}},
        {"AtualizarFaixaTemperatura",
         {"codigoIntegracao |  | 4", "descricao |  | 4", "faixaInicial |  | 4", "faixaFinal |  | 4"}},
        {"AgruparCargas", {"ProtocoloCargas | Namespace=" + NamespaceArrays() + ", ArrayItemName=int | 4"}},
        {"ConfirmarIntegracaoCargasAgrupadas",
         {"ListaProtocoloCarga | Namespace=" + NamespaceArrays() + ", ArrayItemName=int | 4"}},
        {"GerarEncaixeRetira",
         {"carregamentoIntegracao | Namespace=" + dc + "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira | 4"}},
        {"GerarCarregamento", {"carregamento | Namespace=" + dc + "Dominio.ObjetosDeValor.Embarcador.Carga | 4"}},
        {"BuscarDocumentacao", {"protocolo | Namespace=" + dc + "Dominio.ObjetosDeValor.Embarcador.Documentos | 4"}},
        {"AtualizarStatusPreCarga",
         {"protocolo | Namespace=" + dc + "Dominio.ObjetosDeValor.WebService.Carga | 4",
          "etapas | Namespace=" + dc + "Dominio.ObjetosDeValor.WebService.GestaoPatio, ArrayItemName=AtualizacaoStatusEtapa | 4"}},
        {"AtualizarPedido", {"dadosIntegracao | Namespace=" + dc + "Dominio.ObjetosDeValor.WebService.Carga | 4"}},
    };
    for (const auto& c : casos) {
        const soap::TMethodEntry& m = Operacao(c.operacao);
        QStringList registrados;
        for (std::size_t i = 0; i + 1 < m.Params.size(); ++i) {
            const soap::TParamEntry& p = m.Params[i];
            EXPECT_TRUE(p.ExternalName.isEmpty());
            registrados.append(p.Name + " | " + Atributos(p.Attributes) + " | " + QString::number(p.Flags));
        }
        EXPECT_EQ(registrados, c.parametros) << c.operacao;
    }
}

TEST(RegistroCargas, ClassesBeforeTheirAliasesAndOwnersBeforeTheirItemNames)
{
    Cargas();
    const soap::TRemotableTypeRegistry& tipos = soap::RemotableTypeRegistry();
    std::map<const soap::TClassInfo*, std::size_t> ordem;
    for (const soap::TXSClassEntry& c : tipos.Classes()) {
        if (c.Class->Binding != u"WSCargas")
            continue;
        ordem[c.Class] = c.Order;
        EXPECT_EQ(c.XmlName(), c.Class->Type->Name) << c.Name.toStdString();
        EXPECT_EQ(c.Namespace, c.Class->Type->Namespace);
        EXPECT_FALSE(c.Scalar);
        if (c.Class->AliasOf) {
            ASSERT_TRUE(ordem.count(c.Class->AliasOf)) << c.Name.toStdString();
            EXPECT_EQ(c.ExternalName.isEmpty(), c.Name == c.Class->Type->Name) << c.Name.toStdString();
        } else {
            EXPECT_EQ(c.ExternalName, c.Class->Type->Name) << c.Name.toStdString();
        }
    }
    for (const soap::TExternalPropEntry& p : tipos.ExternalProps())
        if (p.Class->Binding == u"WSCargas") {
            ASSERT_TRUE(ordem.count(p.Class) && !p.Class->AliasOf) << p.Member.toStdString();
            EXPECT_LT(ordem[p.Class], p.Order) << p.Member.toStdString();
        }
}

// Thirteen list types share an XML name with one of another namespace: each is declared under a name
// of its own and written under the XML name.
TEST(RegistroCargas, ListTypesTravelUnderTheirXmlNames)
{
    Cargas();
    QStringList renomeadas;
    std::map<std::pair<QString, QString>, int> vistas;
    for (const soap::TXSInfoEntry& i : soap::RemotableTypeRegistry().Infos()) {
        if (i.Type->Binding != u"WSCargas" || !i.Type->List)
            continue;
        EXPECT_EQ(i.XmlName(), i.Type->List->Name);
        EXPECT_EQ(i.Namespace, i.Type->List->Namespace);
        ++vistas[{i.Namespace, i.XmlName()}];
        if (!i.ExternalName.isEmpty())
            renomeadas.append(i.Name);
    }
    renomeadas.sort();
    EXPECT_EQ(renomeadas, (QStringList{"ArrayOfBlocoCarregamento2", "ArrayOfCTe2", "ArrayOfMotorista2",
                                        "ArrayOfMotorista3", "ArrayOfNotaFiscal2", "ArrayOfNotaFiscal3",
                                        "ArrayOfObservacao2", "ArrayOfPedido2", "ArrayOfPedido3", "ArrayOfPedido4",
                                        "ArrayOfProduto2", "ArrayOfProtocolos2", "ArrayOfVeiculo2"}));
    for (const auto& [chave, vezes] : vistas)
        EXPECT_EQ(vezes, 1) << chave.second.toStdString();
}

// The load binding registers first of the transport bindings, so its classes are the ones XML is read into.
TEST(RegistroCargas, XmlOfASharedTypeIsReadIntoTheLoadBindingsMessageClass)
{
    Cargas();
    const struct {
        const char* tipo;
        const char* ns;
        const char* classe;
    } casos[] = {
        {"CargaIntegracao", "Dominio.ObjetosDeValor.WebService.Carga", "CargaIntegracao2"},
        {"Motorista", "Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista6"},
        {"Carregamento", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Carregamento4"},
        {"Veiculo", "Dominio.ObjetosDeValor.WebService.Rest", "Veiculo3"},
    };
    for (const auto& c : casos) {
        const soap::TClassInfo* classe = soap::RemotableTypeRegistry().ClassFor(NamespaceDataContract(c.ns), c.tipo);
        ASSERT_NE(classe, nullptr) << c.tipo;
        EXPECT_EQ(classe->Binding, "WSCargas");
        EXPECT_EQ(classe->Name, c.classe);
    }
}

}  // namespace
