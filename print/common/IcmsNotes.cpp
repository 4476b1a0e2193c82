/*
 * Builds the texts and queries of the ICMS notes on the wide invoice forms. It covers the
 * line-of-business test that decides how substituted ICMS prints, and the company-6 ICMS base line
 * read through a query of its own. It also builds the fixed-label amount lines of the transport
 * service, and the SQL text of an invoice's ICMS observations, which the caller binds and opens.
 */
#include "print/common/IcmsNotes.h"

#include "core/SharedDb.h"
#include "core/TextRoutines.h"
#include "platform/rtl/FormatFloat.h"
#include "print/common/Masks.h"
#include "print/common/OwnQuery.h"

namespace talvo {

namespace {

// Label first, then the amount under MascaraResumo, right-aligned in 12 characters so that the
// amounts of consecutive lines end in the same column.
QString Montante(const QString& rotulo, double valor) {
  return rotulo + AlinhaDireita(rtl::FormatFloat(MascaraResumo, valor), 12);
}

}  // namespace

// The line of business comes from RamoAtividadeEmpresa and must equal "SOAP" exactly.
bool RamoComImpostoRetido(double empresa) { return RamoAtividadeEmpresa(empresa) == u"SOAP"; }

// Both conditions must hold. A base of 150.0 for a company outside "SOAP" gives true. A base of 0
// gives false for any company.
bool IcmsSubstituidoForaDoRamo(double baseSubstituicao, double empresa) {
  return baseSubstituicao > 0 && !RamoComImpostoRetido(empresa);
}

std::optional<QString> LinhaBaseIcmsEmpresaSeis(double sequencialNotaSaida) {
  // The inner query sums the base and the debited tax of the invoice's ICMS rows (tax type 1) for
  // company 6. An aggregate without GROUP BY always returns one row, with NULL sums when nothing
  // matches. The outer WHERE drops that row unless the debit is above zero. So an invoice of
  // another company, one without ICMS rows, or one with nothing debited gives no row and nullopt.
  auto base = ConsultaPropria(
      {"SELECT *", "  FROM(SELECT SUM(base_calculo) base_calculo,",
       "              SUM(t.imposto_debitado) imposto_debitado", "         FROM talvo_mat.nota_saida n,",
       "              talvo_fis.tributacao_saida t", "        WHERE n.sequencial_nota_saida = t.sequencial_nota_saida",
       "          AND t.codigo_tipo_imposto   = 1", "          AND n.codigo_empresa        = 6",
       "          AND n.sequencial_nota_saida = :sequencial_nota_saida", ")WHERE imposto_debitado > 0"});
  base->ParamByName("sequencial_nota_saida").SetAsFloat(sequencialNotaSaida);
  base->Open();
  if (base->IsEmpty()) return std::nullopt;
  return "BASE ICMS(R$ " + rtl::FormatFloat("##,###,##0.00", base->FieldByName("base_calculo").AsFloat()) + ")";
}

QString ValorDaPrestacao(double valor) { return Montante("VALOR DA PRESTACAO R$        ", valor); }
QString BaseDoServico(double valor) { return Montante("BASE DE CALCULO    R$        ", valor); }
QString IcmsASerRetido(double valor) { return Montante("ICMS A SER RETIDO  R$        ", valor); }

// Only the statement text is returned. The caller binds :SEQUENCIAL_NOTA_SAIDA and may append
// conditions after the last line. With largura 60 the first line reads SUBSTR(...,1,60). The joins
// reach the ICMS group item through the product's group, the order's category and the region of
// the customer's state.
QStringList ObservacoesIcmsDaNotaSaida(int largura) {
  return {QStringLiteral("SELECT DISTINCT REPLACE(SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO,1,%1),CHR(13),'') OBSERVACAO")
              .arg(largura),
          "  FROM TALVO_VEN.ITEM_GRUPO_ICMS, TALVO_MAT.ESTADO, TALVO_VEN.ITEM_SAIDA_PRODUTO, TALVO_MAT.NOTA_SAIDA,",
          "       TALVO_VEN.PEDIDO, TALVO_FIN.CLIENTE, TALVO_VEN.PRODUTO",
          " WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
          "   AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO",
          "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA",
          "   AND ESTADO.UF = CLIENTE.UF",
          "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO",
          "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS",
          "   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE",
          "   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF",
          "   AND NOTA_SAIDA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO",
          "   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL"};
}

}  // namespace talvo
