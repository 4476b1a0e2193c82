// The continuous forms of the sorvane plants pardel and kelmo: the sorvane continuous form's tables with
// cells moved by name. Pardel prints no words, nine titles in two groups and 24 item-area lines a page;
// kelmo the words from line 19, six titles and a producer name of its own for company 9; neither prints
// a tax price list, and both list the NCM codes one a line.
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/outgoing_invoice/SorvaneContinuo.h"
#include "print/outgoing_invoice/SorvaneTossin.h"

namespace talvo::saida {

namespace {

using enum TAjuste;

TCelula NcmUmaPorLinha(int linha) { return LegendaNcmFendris(linha, 3, LegendaNcmSemLimite, 1); }

// The title's cells at the columns of its group.
TTabela Titulo(int numero, int vencimento, int valor) {
  return {{"fatura.numero", 0, numero, TituloDaNota()},
          {"fatura.vencimento", 0, vencimento, Data("data_vencimento")},
          {"fatura.valor", 0, valor, Valor("valor", MascaraDinheiro), 10, AlinhaDireita}};
}

// Four titles on lines 22 to 25 on the left, the fifth to the ninth on lines 22 to 26 on the right.
void ParcelasPardel(TNotaImpressa& nota) {
  static const TTabela esquerda = Titulo(22, 34, 50), direita = Titulo(60, 75, 85);
  db::TQuery& fatura = *nota.Form.Q_Fatura;
  for (int n = 0; n < 9 && !fatura.Eof(); ++n, fatura.Next())
    ImprimeTabela(n < 4 ? esquerda : direita, {fatura, nota}, n < 4 ? 22 + n : 18 + n);
}

TEdicaoContinua Pardel() {
  TEdicaoContinua e = SorvaneContinuo();
  e.Pagina = Alterada(e.Pagina, {Para("saida", 3, 104), Para("numero", 1),
                                 Troca("natureza.descricao", {"natureza.descricao", 9, 2,
                                                              Campo("DESCRICAO_NATUREZA_OPERACAO", 40), 0, Nenhum,
                                                              rdprint::Comp20}),
                                 Para("natureza.cfop", 9, 48), Desloca("endereco", 1), Para("municipio.fone", 19, 66),
                                 Para("municipio.uf", 19, 95), Desloca("municipio", 2), Para("canhoto.numero", 81)});
  e.Extenso.Imprime = false;
  e.ImprimeParcelas = ParcelasPardel;
  e.Parcelas.Celulas = Titulo(22, 34, 50);
  e.Parcelas.Lugares = {{22, 0}, {23, 0}, {24, 0}, {25, 0}};
  e.Area.Capacidade = 24;
  e.Area.Riscados = Asteriscos({{53, 18, 8}, {53, 45, 8}, {53, 80, 8}, {53, 110, 8}, {53, 145, 8}, {56, 19, 8},
                                {56, 45, 8}, {56, 80, 8}, {56, 110, 8}, {56, 145, 8}, {60, 2, 8}, {60, 92, 1},
                                {60, 98, 8}, {60, 133, 8}, {62, 3, 8}, {62, 80, 8}, {62, 119, 2}, {62, 133, 8},
                                {65, 5, 8}, {65, 23, 8}, {65, 117, 8}, {65, 145, 8}});
  e.Produto = Alterada(e.Produto, {Para("produto.codigo", 0, 1), Para("produto.descricao", 0, 10),
                                   Para("produto.quantidade", 0, 53), Para("produto.classificacao", 0, 64),
                                   Para("produto.cst", 0, 70), Para("produto.unidade", 0, 75),
                                   Para("produto.peso", 0, 79), Para("produto.unitario", 0, 88),
                                   Para("produto.total", 0, 110), Para("produto.aliquota", 0, 132)});
  e.Textos.Descricao = Alterada(e.Textos.Descricao, {Para("descricao.texto", 0, 10), Para("descricao.total", 0, 110)});
  e.Textos.ColunaDesconto = 110;
  e.ColunaObservacao = 10;
  e.Frete = nullptr;
  e.Rodape = Alterada(e.Rodape, {Para("totais.base_icms", 53, 18), Para("totais.icms", 53, 45),
                                 Para("totais.base_icms_st", 53, 80), Para("totais.icms_st", 53, 110),
                                 Para("totais.produtos", 53, 145), Para("totais.frete", 56, 19),
                                 Para("totais.seguro", 56, 45), Para("totais.despesas", 56, 80),
                                 Para("totais.ipi", 56, 110), Para("totais.nota", 56, 145),
                                 Para("transportadora.nome", 60, 3), Para("transportadora.frete", 60, 92),
                                 Para("transportadora.placa", 60, 98), Para("transportadora.cnpj", 60, 133),
                                 Para("endereco_transportadora.rua", 62, 3), Para("endereco_transportadora.cidade", 62, 80),
                                 Para("endereco_transportadora.uf", 62, 119),
                                 Para("endereco_transportadora.inscricao", 62, 133), Desloca("volumes", -2),
                                 Para("pesos.bruto", 65, 117), Para("pesos.liquido", 65, 145), Para("pedido", 67, 23)});
  e.Inferiores = Alterada(e.Inferiores, {Para("produtor", 68), Para("suframa", 69),
                                         Troca("resumo", ResumoIcmsDaNota(71, 3, {false, 0, CelulasResumo(0, 7, 23, 41, 57)})),
                                         Sem("pauta"), Troca("ncm", NcmUmaPorLinha(73)), Para("motorista", 76),
                                         Para("canhoto.cliente", 84, 2), Para("canhoto.valor", 84, 68)});
  return e;
}

TEdicaoContinua Kelmo() {
  TEdicaoContinua e = SorvaneContinuo();
  e.Pagina = Alterada(e.Pagina, {Para("saida", 2, 102), Para("numero", 3, 145), Desloca("natureza", -1),
                                 Desloca("cliente", -1), Desloca("endereco", -1), Desloca("municipio", -1),
                                 Para("canhoto.numero", 83, 145)});
  e.Extenso.LinhaAntes = 18;
  e.Parcelas.Lugares = {{19, 0}, {20, 0}, {21, 0}, {22, 0}, {23, 0}, {24, 0}};
  e.Area.LinhaAntes = 26;
  e.Area.Riscados = Asteriscos({{52, 19, 8}, {52, 50, 8}, {52, 85, 8}, {52, 115, 8}, {52, 145, 8}, {54, 19, 8},
                                {54, 50, 8}, {54, 85, 8}, {54, 115, 8}, {54, 145, 8}, {58, 2, 8}, {58, 99, 1},
                                {58, 107, 8}, {58, 133, 8}, {60, 3, 8}, {60, 96, 8}, {60, 126, 2}, {60, 133, 8},
                                {62, 5, 8}, {62, 23, 8}, {62, 125, 8}, {62, 149, 8}});
  // The CIF note whatever the company's state.
  e.Frete = NotaCif(11);
  e.Rodape = Alterada(e.Rodape, {Desloca("totais", -5), Desloca("transportadora", -5),
                                 Desloca("endereco_transportadora", -5), Desloca("volumes", -5), Desloca("pesos", -5),
                                 Para("pedido", 65, 3)});
  e.Inferiores = Alterada(e.Inferiores, {Troca("produtor", LinhaProdutor(66, 3, 0, 1, {2, 6, 9})), Para("suframa", 67),
                                         Troca("resumo", ResumoIcmsDaNota(69, 3, {false, 0, CelulasResumo(0, 9, 23, 43, 62)})),
                                         Sem("pauta"), Troca("ncm", NcmUmaPorLinha(70)), Para("motorista", 75),
                                         Desloca("canhoto", -1)});
  e.Inferiores.push_back({"numero.final", 69, 108, NumeroDocumento()});
  return e;
}

}  // namespace

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaSorvanePardel(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoContinua edicao = saida::Pardel();
  saida::ImprimeNotaContinua(edicao, F_Nota_Faturada);
}

void ImprimeNotaSaidaSorvaneKelmo(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoContinua edicao = saida::Kelmo();
  saida::ImprimeNotaContinua(edicao, F_Nota_Faturada);
}

}  // namespace talvo

TALVO_EDICAO_1(28, ex_impressao_nota_saida_pardel, talvo::ImprimeNotaSaidaSorvanePardel, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute(talvo::saida::Pardel()));
TALVO_EDICAO_1(26, ex_impressao_nota_saida_sorvane_kelmo, talvo::ImprimeNotaSaidaSorvaneKelmo,
               TALVO_FORMA_NOTA_FATURADA, TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute(talvo::saida::Kelmo()));
