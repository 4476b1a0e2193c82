// Edition oskaviel: caldrixnorte's form with cells moved, all observations wrapped under the items, the
// order's number under the volumes and, above the stub, the ICMS summary or the transport-service block.
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/common/TaxBlocks.h"
#include "print/outgoing_invoice/Caldrix.h"

namespace talvo::saida {

namespace {

// Valid only when the line's document is a TNotaImpressa; the cast is not checked.
const TNotaImpressa& Nota(const TLinhaFonte& l) { return static_cast<const TNotaImpressa&>(l.Documento); }
// Reads from the current record of the host form's Q_Parametros, so that query must already be
// open on the company's row.
double Parametro(const TLinhaFonte& l, const char* nome) {
  return Nota(l).Form.Q_Parametros->FieldByName(nome).AsFloat();
}
double Frete(const TLinhaFonte& l) { return l.Documento.Cabecalho.FieldByName("frete").AsFloat(); }
// The rate is a percentage: a 12 rate on a freight of 250 gives 12 * 250 / 100 = 30.
double IcmsDoFrete(const TLinhaFonte& l) {
  return Nota(l).Form.Q_Frete->FieldByName("ALIQUOTA_ICMS").AsFloat() * Frete(l) / 100;
}
// Formatted with MascaraResumo and right-aligned to 12 characters, so the summary's amounts line
// up in columns.
QString Resumo(double valor) { return AlinhaDireita(rtl::FormatFloat(MascaraResumo, valor), 12); }

// The body observation, then every fiscal observation, wrapped from the line the item count gives.
void Observacoes(TNotaImpressa& nota) {
  nota.Linha = InicioObservacoes(nota, {34, 35, 36});
  AbreObservacoes(nota);
  {
    // The braces end this name before "fiscais" is made, so each name covers only its own prints.
    const rdprint::TRDprint::TNomeDaCelula nome(nota.RD, QStringLiteral("observacoes.corpo"));
    ImprimeObservacaoQuebrada(nota, nota.Cabecalho.FieldByName("Observacoes_Corpo").AsString(), 11);
  }
  db::TQuery& observacao = *nota.Form.Q_Observacao;
  const rdprint::TRDprint::TNomeDaCelula nome(nota.RD, QStringLiteral("fiscais"));
  // Runs from the record that AbreObservacoes left current.
  for (; !observacao.Eof(); observacao.Next())
    ImprimeObservacaoQuebrada(nota, observacao.FieldByName("observacao").AsString(), 11);
  AbrePesoNota(nota);
}

// A summary row with the invoice's freight taken out of its base and tax.
const TTabelaTardia ResumoSemFrete([] {
  // Each row's base has the invoice's freight taken out, and its tax has the freight's ICMS taken
  // out.
  return TTabela(CelulasResumoMenos(CelulasResumo(0, 9, 22, 47, 64), Frete, IcmsDoFrete));
});
const TTabelaTardia ResumoSimples([] {
  // Narrower columns than the freight version, and no observation cell.
  return TTabela(Alterada(CelulasResumo(0, 8, 22, 23, 37), {Sem("resumo.observacao")}));
});

// By the company's parameters: the ICMS summary (its freight deducted, and a freight line, when the
// company prints the freight), the transport service when a part of the freight is the base, or nothing.
TCelula AreaDoResumo(int linha, int coluna) {
  return Bloco("resumo", linha, coluna, [](const TLinhaFonte& l, int linha, int coluna) {
    rdprint::TRDprint& rd = l.Documento.RD;
    // Only a value of exactly 1 counts as printing the freight.
    const bool comFrete = Parametro(l, "imprime_frete_nota") == 1;
    const double percentual = Parametro(l, "PERCENTUAL_BASE");
    // A zero base percentage prints the full summary. A non-zero one prints the transport block,
    // but only with freight on; without freight nothing is printed.
    if (percentual == 0) {
      rd.Imp(linha, coluna, "Nat Op Base Calc ICMS  Valor do ICMS Aliq");
      db::TQuery& resumo = *Nota(l).Form.Q_Resumo;
      resumo.Close();
      resumo.ParamByName("Sequencial_nota_saida").SetAsFloat(l.Registro.FieldByName("sequencial_nota_saida").AsFloat());
      resumo.Open();
      // The title stays on the block's first line, and each row goes one line lower than the one
      // before.
      for (resumo.First(); !resumo.Eof(); resumo.Next())
        ImprimeTabela(comFrete ? ResumoSemFrete : ResumoSimples, {resumo, l.Documento}, ++linha, coluna);
      if (!comFrete) return;
      ++linha;
      rd.Imp(linha, coluna, "Base de Cálculo do Frete: ");
      rd.Imp(linha, coluna + 29, Resumo(Frete(l)));
      rd.Imp(linha, coluna + 55, "ICMS Frete: ");
      rd.Imp(linha, coluna + 64, Resumo(IcmsDoFrete(l)));
    } else if (comFrete) {
      // With a percentage of 20 and a freight of 250, the base is 50; at a 12 rate, the tax
      // retained is 50 * 12 / 100 = 6.
      const double base = percentual * Frete(l) / 100;
      const double aliquota = Nota(l).Form.Q_Frete->FieldByName("ALIQUOTA_ICMS").AsFloat();
      rd.Imp(linha, coluna, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
      rd.Imp(linha + 1, coluna + 3, "VALOR DA PRESTACAO R$        " + Resumo(Frete(l)));
      rd.Imp(linha + 2, coluna + 3, "BASE DE CALCULO    R$        " + Resumo(base));
      rd.Imp(linha + 3, coluna + 3, "ICMS A SER RETIDO  R$        " + Resumo(base * aliquota / 100));
    }
  });
}

TEdicaoNotaSaida Oskaviel() {
  // Starts from the whole CaldrixNorte edition; everything not changed below is kept as it is.
  TEdicaoNotaSaida e = CaldrixNorte();
  e.Dialogo = TDialogo::DoFormulario;
  e.ConsultaItens = ItensPeloMetodo("METODO_J");
  e.Numero = Alterada(e.Numero, {Para("marca", 2, 61), Para("numero", 2, 88)});
  e.Cabecalho = Alterada(e.Cabecalho, {Para("natureza.cfop", 7, 31), Para("endereco.bairro", 12, 53),
                                       Sem("municipio.hora"), Para("municipio.uf", 14, 57)});
  // The CST, unit, quantity and weight cells all move by the same offset, so they stay aligned
  // with each other.
  e.Produto = Alterada(e.Produto, {Desloca("produto.cst", 0, 1), Desloca("produto.unidade", 0, 1),
                                   Desloca("produto.quantidade", 0, 1), Desloca("produto.peso", 0, 1)});
  e.ImprimeObservacoes = Observacoes;
  e.Rodape =
      Alterada(e.Rodape, {Para("totais.base_icms", 40, 14), Para("totais.icms", 40, 30), Para("totais.base_st", 40, 55),
                          Para("totais.frete", 42, 14), Para("totais.seguro", 42, 30), Para("totais.despesas", 42, 55),
                          Para("transportadora.frete", 45, 57)});
  e.Rodape.push_back({"pedido", 51, 20, [](const TLinhaFonte& l) {
                        return "Pedido No. - " + l.Registro.FieldByName("Numero_Pedido").AsString();
                      }});
  // The base "fiscais" block is removed because Observacoes already prints every fiscal
  // observation under the items.
  e.Inferiores = Alterada(e.Inferiores, {Sem("canhoto.rg"), Sem("fiscais"), Sem("vencimentos"), Sem("abate")});
  e.Inferiores.push_back(AreaDoResumo(52, 2));
  return e;
}

}  // namespace

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaOskaviel(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  // Built once on the first call, then shared by every later invoice.
  static const saida::TEdicaoNotaSaida edicao = saida::Oskaviel();
  saida::ImprimeNotaSaida(edicao, F_Nota_Faturada);
}

}  // namespace talvo

// The layout comes from a separate Oskaviel() call, not from the static edition used for printing.
TALVO_EDICAO_1(19, ex_impressao_nota_saida_oskaviel, talvo::ImprimeNotaSaidaOskaviel, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute(talvo::saida::Oskaviel()),
               .preview = talvo::Preview::MarksPrinted);
