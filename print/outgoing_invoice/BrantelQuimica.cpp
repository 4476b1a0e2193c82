// Brantel's second company (company 6) on its own form: brantel's frame through the spooler after the
// host form's print dialog, no port; fifteen item rows a page, seal-number rows skipped, the IPI of each
// product, the fiscal observations by the customer's special ICMS regime and the due dates of its titles.
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Strings.h"
#include "print/common/IcmsNotes.h"
#include "print/common/Masks.h"
#include "print/common/OwnQuery.h"
#include "print/outgoing_invoice/Brantel.h"
#include "print/plants/Brantel.h"

namespace talvo::saida {

namespace {

using enum TAjuste;

const QStringList RegimeEspecial = {
    "   AND (((ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 1) AND (CLIENTE.REGIME_RICMS_DECRETO_49113 = 1))",
    "        OR (ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 0))"};

// The order's customer, for the merchant loads.
const QStringList ObservacoesDoPedido =
    QStringList{
        "SELECT /*PRG#6811*/ DISTINCT REPLACE(SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO,1,150),CHR(13),'') OBSERVACAO",
        "  FROM TALVO_MAT.ESTADO, TALVO_VEN.PRODUTO, TALVO_FIN.CLIENTE, TALVO_VEN.PEDIDO, TALVO_MAT.NOTA_SAIDA,",
        "       TALVO_VEN.ITEM_SAIDA_PRODUTO, TALVO_VEN.ITEM_GRUPO_ICMS",
        " WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
        "   AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO",
        "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA",
        "   AND NOTA_SAIDA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO",
        "   AND ESTADO.UF = CLIENTE.UF",
        "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO",
        "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS",
        "   AND CLIENTE.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE",
        "   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF",
        "   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL"} +
    RegimeEspecial;

// The invoice's customer otherwise.
const QStringList ObservacoesDaNota = ObservacoesIcmsDaNotaSaida(150) + RegimeEspecial;

// The fiscal observations of the customer's regime, written into Q_Observacao; they always print.
bool ObservacoesDoRegime(TNotaImpressa& nota) {
  host::TF_Nota_Faturada& form = nota.Form;
  const bool marchant = form.Q_VerificaMarchant->FieldByName("quantidade").AsFloat() > 0 ||
                        form.Q_VerificaMarchantNota->FieldByName("Quantidade").AsFloat() > 0;
  db::TQuery& observacao = *form.Q_Observacao;
  observacao.Close();
  observacao.SQL().SetText((marchant ? ObservacoesDoPedido : ObservacoesDaNota).join('\n'));
  observacao.ParamByName("SEQUENCIAL_NOTA_SAIDA")
      .SetAsFloat(nota.Cabecalho.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
  observacao.Open();
  return true;
}

// Every distinct due date of the invoice's titles, in ascending order, on one line cut to 60.
void Vencimentos(TNotaImpressa& nota) {
  auto datas =
      ConsultaPropria({"SELECT /*PRG#6811*/ DISTINCT tr.Data_Vencimento", "  FROM TALVO_MAT.nota_saida ns,",
                       "       talvo_fin.titulo_receber tr,", "       talvo_fin.relacionamento_titulo_receber rtr",
                       " WHERE ns.CODIGO_EMPRESA               = :codigo_empresa",
                       "   AND ns.SEQUENCIAL_NOTA_SAIDA        = :sequencial_nota_saida",
                       "   AND rtr.SEQUENCIAL_NOTA_SAIDA       = ns.SEQUENCIAL_NOTA_SAIDA",
                       "   AND tr.sequencial_titulo_receber    = rtr.sequencial_titulo_receber",
                       "   AND tr.Data_Vencimento IS NOT NULL", " ORDER BY tr.Data_Vencimento"});
  datas->ParamByName("codigo_empresa").SetAsFloat(nota.Cabecalho.FieldByName("CODIGO_EMPRESA").AsFloat());
  datas->ParamByName("sequencial_nota_saida").SetAsFloat(nota.Cabecalho.FieldByName("sequencial_nota_saida").AsFloat());
  datas->Open();
  QStringList texto;
  for (; !datas->Eof(); datas->Next()) texto << datas->FieldByName("Data_Vencimento").AsString();
  nota.Linha = 56;
  ImprimeTexto(nota.RD, QStringLiteral("vencimentos"), 56, 5,
               rtl::Copy("Data Vencimento: " + texto.join(" / "), 1, 60));
}

}  // namespace

TEdicaoBrantel BrantelQuimica() {
  TEdicaoBrantel e = NaOutraForma("6811", TDialogo::DoFormulario, false, brantel::CabecaQuimica());
  e.Selo.clear();
  e.Continuacao.Capacidade = 15;
  e.PulaLacre = true;
  e.Produto = brantel::ItensQuimica(FontesDosItens());
  e.Textos.Corpo.Coluna = 3;
  e.Observacao = {.Limites = {150, 295, 445}, .Colunas = {3, 3, 6}, .Conta = false};
  e.LinhaObservacoes = 36;
  e.Observacoes = ObservacoesDoRegime;
  e.LarguraCorpoPedido = 140;
  e.LinhaCorpoPedido = 37;
  e.Autorizacao.clear();
  std::vector<TAlteracao> caixas = brantel::CaixasQuimica();
  caixas.insert(caixas.end(), {Para("volumes.marca", 48, 52), Para("pedido", 50, 30)});
  e.Rodape = Alterada(e.Rodape, caixas);
  e.Canhoto = Alterada(e.Canhoto, {Para("canhoto.cliente", 61, 31), Para("canhoto.valor", 61, 96),
                                   Para("canhoto.local", 62, 31), Para("canhoto.numero", 62, 142)});
  e.Anulados = Junta({brantel::Riscados(e.Rodape), e.Canhoto});
  e.RotuloContinua = {.Linha = 56, .Coluna = 3};
  // The summary, the contract and the export a line lower, two slices of observations, the foot at 56.
  e.Inferior.LinhaResumo = 51;
  e.Inferior.ColunaResumo = 3;
  e.Inferior.LinhaContrato = 50;
  e.Inferior.LinhaExportacao = 51;
  e.Inferior.FatiasObservacao = 2;
  e.Inferior.FimSemEstado = 56;
  e.AposPauta = Vencimentos;
  e.LinhaRotulo = 56;
  e.ColunaRotulo = 45;
  e.AvancoNcm = 1;
  e.ColunasNcm = {3, 18, 34, 50};
  return e;
}

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaBrantelQuimica(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoBrantel edicao = saida::BrantelQuimica();
  saida::ImprimeNotaBrantel(edicao, F_Nota_Faturada);
}

}  // namespace talvo
