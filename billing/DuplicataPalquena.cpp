// Trade bill of the palquena edition on the print component: one report per title, its amount in the
// title's currency index.
#include "billing/DuplicataComum.h"
#include "billing/Duplicatas.h"
#include "core/TextRoutines.h"
#include "host/form_classes/TF_Nota_Faturada.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/CellTable.h"
#include "print/common/EditionRegistry.h"
#include "print/common/OwnQuery.h"

namespace talvo {

namespace {

using namespace duplicata;
using enum TAjuste;
using rdprint::Comp12, rdprint::Comp17;

// The index value on the invoice's date; a title whose index has no value is worth its plain amount.
double ValorIndice(double sequencialTitulo) {
  // Follows the title through its relation, order and invoice to its index; the index value is
  // taken on the invoice's emission date.
  auto q = ConsultaPropria({"SELECT talvo_fin.valor_indice( t.codigo_indice, n.data_emissao) valor_indice,",
                            "       i.mascara, i.descricao ", "  FROM talvo_fin.titulo_receber t,",
                            "       talvo_mat.nota_saida n,", "       talvo_ven.pedido p,",
                            "       talvo_fin.relacionamento_titulo_receber r,", "       talvo_fin.indice i",
                            " WHERE t.sequencial_titulo_receber = r.sequencial_titulo_receber",
                            "   AND r.sequencial_pedido         = p.sequencial_pedido",
                            "   AND p.sequencial_pedido         = n.sequencial_pedido",
                            "   AND t.codigo_indice             = i.codigo_indice",
                            "   AND t.sequencial_titulo_receber = :p_sequencial_titulo_receber"});
  q->ParamByName(QStringLiteral("p_sequencial_titulo_receber")).SetAsFloat(sequencialTitulo);
  q->Open();
  const db::TField& valor = q->FieldByName(QStringLiteral("valor_indice"));
  // With no row or a null value the factor is 1. Otherwise it multiplies the amount: a
  // valor_duplicata of 500 with an index of 2.5 gives 1250.
  return q->IsEmpty() || valor.IsNull() ? 1 : valor.AsFloat();
}

// True when the title has no discount date; used through Quando so that only the dash prints then.
bool SemDesconto(const TLinhaFonte& l) { return l.Registro.FieldByName("data_desconto").IsNull(); }

// valorDuplicata is taken by reference and read only when "duplicata.valor" prints. Changing the
// variable before each ImprimeTabela therefore changes the amount without rebuilding the table.
// The variable and the form texts must outlive the table.
TTabela Palquena(const TTextosDoFormulario& f, const double& valorDuplicata) {
  return {
      {"emissao.extenso", 7, 39, EmissaoPorExtenso()},
      {"fatura.simbolo", 12, 3, Literal("R$")},
      {"fatura.valor", 12, 5, Valor("valor_nota_saida", ",0.00"), 10, AlinhaDireita},
      {"fatura.numero", 12, 16, Campo("nota_saida")},
      {"duplicata.simbolo", 12, 28, Literal("R$")},
      {"duplicata.valor", 12, 30,
       [&valorDuplicata](const TLinhaFonte&) { return rtl::FormatFloat(",0.00", valorDuplicata); }, 10, AlinhaDireita},
      {"duplicata.numero", 12, 41, Campo("numero_titulo")},
      {"duplicata.vencimento", 12, 53, Vencimento(), 0, Nenhum, Comp12},
      {"desconto.valor", 14, 28, Campo("desconto")},
      {"desconto.traco", 14, 43, Literal("_"), 0, Nenhum, Comp12},
      {"desconto.data", 14, 50, Data("data_desconto")},
      {"desconto.sem_data", 14, 50, Quando(SemDesconto, Literal("_")), 0, Nenhum, Comp12},
      {"sacado.nome", 18, 27, Campo("razao_social")},
      {"sacado.endereco", 19, 27, Campo("endereco_cobranca")},
      {"sacado.praca", 20, 27, Campo("praca_pagamento")},
      {"sacado.uf", 20, 63, [](const TLinhaFonte& l) { return l.Registro.FieldByName("UF_Cobranca").AsString() + " "; },
       0, Nenhum, Comp17},
      {"cobranca.praca", 21, 27, Campo("praca_pagamento")},
      {"cobranca.cep", 21, 63, Campo("CEP_Cobranca"), 0, Nenhum, Comp17},
      {"sacado.documento", 22, 27, DocumentoDoCliente(), 0, Nenhum, Comp17},
      {"sacado.inscricao", 22, 59, Campo("inscricao_estadual"), 0, Nenhum, Comp17},
      {"extenso.linha1", 24, 28, LinhaExtenso(f.ExtensoLinha1)},
      {"extenso.linha2", 25, 28, LinhaExtenso(f.ExtensoLinha2)},
      {"extenso.linha3", 26, 28, LinhaExtenso(f.ExtensoLinha3)},
      {"mora", 30, 27, Valor("mora_diaria", ",0.00"), 5, AlinhaDireita},
      {"emissao.dia", 32, 23, Emissao("dd")},
      {"emissao.mes", 32, 29, Emissao("mm")},
      {"emissao.ano", 32, 35, Emissao("yyyy")},
  };
}

TLeiaute LeiautePalquena() {
  // Static so that the reference kept in the returned tables stays valid after this function
  // returns.
  static const double valorDuplicata = 0;
  // The discount's date, or the dash when it has none.
  return LeiauteDuplicata({{.Bloco = "duplicata", .Tabela = Palquena(TextosVazios(), valorDuplicata)}},
                          {.Sobreposicoes = {{"desconto.data", "desconto.sem_data"}}, .AlemDaMargem = {}});
}

}  // namespace

// One report per bill, each with its printer set-up; a cancelled set-up ends the call. Nothing is written.
void ImprimeDuplicataPalquena(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  host::TF_Nota_Faturada& f = *F_Nota_Faturada;
  rdprint::TRDprint& rd = *f.RDPrintDup;
  db::TQuery& preparada = *f.Q_Impressao_Duplicata_Palquena;
  // Closing and reopening runs the host's prepared query again before the titles are read.
  preparada.Close();
  preparada.Open();
  // The merchant query, if any, lives until the call ends, and titulos may refer into it.
  const auto marchant = DuplicatasMarchant(f, preparada);
  db::TQuery& titulos = marchant ? *marchant : preparada;

  double valorDuplicata = 0;
  // Built once before the loop; the loop changes only valorDuplicata and the form's rows that the
  // table refers to.
  const TTabela tabela = Palquena(TextosDoFormulario(f), valorDuplicata);
  TDocumentoImpresso documento{rd, titulos};
  ImprimePorTitulo(TDialogo::Setup, rd, titulos, [&] {
    // The amount for each title is valor_duplicata times the title's index factor, computed before
    // its cells are printed.
    valorDuplicata = titulos.FieldByName(QStringLiteral("valor_duplicata")).AsFloat() *
                     ValorIndice(titulos.FieldByName(QStringLiteral("sequencial_titulo_receber")).AsFloat());
    // Rewrites the form's three rows of words, which the extenso cells read while this title
    // prints.
    ExtensoComponente(f, valorDuplicata);
    ImprimeTabela(tabela, {titulos, documento});
    // An empty state: nothing is written for any title.
    return TEstadoAposSaida::TGravacao{};
  });
}

}  // namespace talvo

// Edition 98; the layout check uses the table with empty texts and a zero amount.
TALVO_EDICAO_1(98, ex_impressao_duplicata_palquena, talvo::ImprimeDuplicataPalquena, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_NOTA_SAIDA, talvo::LeiautePalquena());
