// Bank slip on the pre-printed paper of Real, with the invoice numbers of the title.
#include "billing/BoletoPreImpresso.h"
#include "billing/Boletos.h"
#include "print/common/EditionRegistry.h"

namespace talvo {

namespace {

using namespace boleto;
using enum TAjuste;
using rdprint::Comp20;
// Bold and 12-pitch combined into one style set with |.
constexpr int Negrito12 = rdprint::Negrito | rdprint::Comp12;

TLayoutBoleto Real() {
  TTabela celulas = {
      {"local", 2, 1, Campo("CIDADE")},
      {"vencimento", 2, 68, Data("DATA_VENCIMENTO"), 0, Nenhum, Negrito12},
      {"documento.data", 6, 1, Data("DATA_EMISSAO")},
      {"documento.numero", 6, 13, Campo("NUMERO_TITULO")},
      {"documento.processamento", 6, 47, Data("DATA_EMISSAO")},
      {"valor", 7, 77, ComoNumero("VALOR"), 0, TerminaNaColuna},
      {"instrucoes.permanencia", 9, 1, Literal("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%")},
      {"instrucoes.taxa", 10, 1, Literal("AO MES")},
      {"sacado.nome", 15, 5, Concatena({Campo("RAZAO_SOCIAL"), Literal(" - "), Campo("CNPJ_CLIENTE")}), 0, Nenhum,
       Comp20},
      {"sacado.endereco", 16, 5, Concatena({Campo("ENDERECO"), Literal(" - "), Campo("BAIRRO")}), 0, Nenhum, Comp20},
      {"sacado.cidade", 17, 5, Concatena({Campo("CEP"), Literal(" - "), Campo("CIDADE"), Literal(" - "), Campo("UF")}),
       0, Nenhum, Comp20},
  };
  // Gives a geometry of its own, unlike quelbra, so the page is set from the layout and not taken
  // from the host.
  return {.Geometria = PapelBoleto(24),
          .Celulas = celulas,
          .Observacoes = TObservacoesNota{.Linha1 = 12, .Linha2 = 13, .Coluna = 1, .Estilo = Comp20}};
}

}  // namespace

void ImprimeBoletosNotaSaidaReal(db::TQuery*& Titulos, rdprint::TRDprint*& RDprint) {
  // Built once, on the first call.
  static const TLayoutBoleto layout = Real();
  ImprimeBoletos(layout, *Titulos, *RDprint);
}

}  // namespace talvo

// The check gets its own Real() table, matching the printed one since Real reads no outside state.
TALVO_EDICAO_2(11, ex_imprime_boletos_nota_saida_real, talvo::ImprimeBoletosNotaSaidaReal, TALVO_FORMA_BOLETOS,
               TALVO_DOCUMENTO_TITULO, talvo::boleto::Leiaute(talvo::Real()));
