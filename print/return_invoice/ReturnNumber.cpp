/*
 * Works out the number a return prints under and describes the return row to the shared numbering
 * code. The description names the return table, its key, its number and state columns, and the
 * company of its entry invoice. NumeroNaImpressaoDaDevolucao chooses between the entry invoice's
 * number and a drawn or kept one. DevolucaoMarcada describes the later state write.
 */
#include "print/return_invoice/ReturnNumber.h"

#include "core/SharedDb.h"
#include "platform/db/Query.h"

namespace talvo::devolucao {

namespace {

TDocumentoNumerado Devolucao(const TNumeracaoDevolucao& numeracao) {
  // The company is read through the entry invoice the return row points at.
  return {"TALVO_VEN.DEVOLUCAO_CLIENTE",
          "ID_DEVOLUCAO_CLIENTE",
          "NUMERO_NOTA_ENTRADA",
          "SITUACAO",
          "(SELECT NE.CODIGO_EMPRESA FROM TALVO_MAT.NOTA_ENTRADA NE "
          "WHERE NE.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA)",
          numeracao.Proxima,
          numeracao.Detentores,
          numeracao.SemSequencia};
}

bool NumeraNaImpressao() {
  // A missing setting and any nonzero value both leave numbering off; only exactly 0 turns it on.
  const rtl::Variant controla = LeConfiguracao("controla_formulario");
  return !controla.IsNull() && controla.AsDouble() == 0;
}

}  // namespace

TDocumentoMarcado DevolucaoMarcada(db::TQuery& cabecalho, double numero) {
  TDocumentoNumerado devolucao = Devolucao({});
  // With COALESCE, a return that has no number of its own is written with its entry invoice's
  // number.
  devolucao.Numero =
      "COALESCE(NUMERO_NOTA_ENTRADA, (SELECT NE.NOTA_ENTRADA FROM TALVO_MAT.NOTA_ENTRADA NE "
      "WHERE NE.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA))";
  return {devolucao, cabecalho.FieldByName("ID_DEVOLUCAO_CLIENTE").AsFloat(), numero};
}

bool DevolucaoImpressa(db::TQuery& cabecalho) { return cabecalho.FieldByName("SITUACAO_DEVOLUCAO").AsString() == "I"; }

double NumeroNaImpressaoDaDevolucao(db::TQuery& cabecalho, const TNumeracaoDevolucao& numeracao,
                                    const std::function<bool(db::TQuery&)>& grava) {
  const double entrada = cabecalho.FieldByName("NOTA_ENTRADA").AsFloat();
  if (numeracao.PelaConfiguracao && !NumeraNaImpressao()) return entrada;
  // Short-circuit: `grava` is asked only for a return not yet printed under a number.
  const bool reserva = !numeracao.Impressa(cabecalho) && grava(cabecalho);
  if (!reserva && !DevolucaoImpressa(cabecalho)) return entrada;
  // With `reserva` false, this reads the number already kept for a printed return instead of
  // drawing one.
  const TNumeroImpressao numero =
      NumeroNaImpressao(Devolucao(numeracao), cabecalho.FieldByName("ID_DEVOLUCAO_CLIENTE").AsFloat(),
                        cabecalho.FieldByName("CODIGO_EMPRESA").AsInteger(), reserva, {}, numeracao.Salto);
  // Printed before any number was kept with it: its entry invoice's.
  return numero.Proprio && numero.Numero < 1 ? entrada : numero.Numero;
}

}  // namespace talvo::devolucao
