#pragma once
// The ICMS notes the wide forms of the companies that withhold ICMS print below their totals: whether a
// company's line of business keeps its substituted ICMS apart, the notice to the addressee of goods
// taxed in advance, the ICMS base of a company-6 invoice, the transport service the freight's ICMS is
// retained on, and the receipt-stub request.
#include <QString>
#include <QStringList>
#include <optional>

namespace talvo {

// The companies whose line of business is "SOAP" withhold the ICMS of their goods: their substituted
// ICMS prints beside the ICMS, the others' takes its place.
bool RamoComImpostoRetido(double empresa);
// Substituted ICMS outside that line of business: the ICMS base and value print as zero.
bool IcmsSubstituidoForaDoRamo(double baseSubstituicao, double empresa);

inline const QStringList AvisoImpostoRetido = {
    QStringLiteral("O DESTINATARIO DEVERA, COM RELACAO AS OPERACOES C/ MERCADORIAS RECEBIDAS"),
    QStringLiteral("COM IMPOSTO RETIDO, ESCRITURAR O DOCUMENTO FISCAL NOS TERMOS DO ARTIGO 278"),
    QStringLiteral("DO RICMS."),
};

inline const QString PedidoDoCanhoto =
    QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");

// The ICMS base of an invoice of company 6 with ICMS debited, as its line "BASE ICMS(R$ ...)"; none for
// any other invoice.
std::optional<QString> LinhaBaseIcmsEmpresaSeis(double sequencialNotaSaida);

// The transport service: its heading and its lines, each label followed by the amount right-aligned to
// 12 with "#,###,##0.00".
inline const QString TituloServicoTransporte = QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
QString ValorDaPrestacao(double valor);
QString BaseDoServico(double valor);
QString IcmsASerRetido(double valor);
inline const QString ResponsavelPeloIcms = QStringLiteral("RESPONSAVEL PELO ICMS - ");

// The ICMS observations of the items of the outgoing invoice :SEQUENCIAL_NOTA_SAIDA, by its customer's
// state and its order's category: the first `largura` characters of each without carriage returns, the
// empty ones left out. A caller adds its further conditions.
QStringList ObservacoesIcmsDaNotaSaida(int largura);

}  // namespace talvo
