// Bank slip on the pre-printed paper of Credinosp: eight lines per inch, the invoice numbers of the title.
#include "billing/BoletoPreImpresso.h"
#include "billing/Boletos.h"
#include "print/common/EditionRegistry.h"

namespace talvo {

namespace {

using namespace boleto;
using enum TAjuste;
using rdprint::Comp12, rdprint::Comp17, rdprint::Comp20;
// Bitwise union of Negrito and Comp12, given to the due date; other cells name Comp12, Comp17 or
// Comp20 directly.
constexpr int Negrito12 = rdprint::Negrito | rdprint::Comp12;

TLayoutBoleto Credinosp() {
  TTabela celulas = {
      {"vencimento", 3, 62, Data("DATA_VENCIMENTO"), 0, Nenhum, Negrito12},
      {"documento.data", 7, 1, Data("DATA_EMISSAO")},
      {"documento.numero", 7, 13, Campo("NUMERO_TITULO")},
      {"documento.processamento", 7, 44, Data("DATA_EMISSAO"), 0, Nenhum, Comp17},
      {"valor", 9, 69, ComoNumero("VALOR"), 0, TerminaNaColuna},
      {"instrucoes.permanencia", 12, 1, Literal("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA"), 0, Nenhum, Comp12},
      {"instrucoes.taxa", 13, 1, Literal("DE 5% AO MES"), 0, Nenhum, Comp12},
      {"sacado.nome", 21, 3, Concatena({Campo("RAZAO_SOCIAL"), Literal(" - "), Campo("CNPJ_CLIENTE")}), 0, Nenhum,
       Comp20},
      {"sacado.endereco", 22, 3, Concatena({Campo("ENDERECO"), Literal(" - "), Campo("BAIRRO")}), 0, Nenhum, Comp20},
      {"sacado.cidade", 23, 3, Concatena({Campo("CEP"), Literal(" - "), Campo("CIDADE"), Literal(" - "), Campo("UF")}),
       0, Nenhum, Comp20},
  };
  return {.Geometria = PapelBoleto(32, rdprint::Oito),
          .Celulas = celulas,
          .Observacoes = TObservacoesNota{.Linha1 = 15, .Linha2 = 16, .Coluna = 1, .Estilo = Comp20}};
}

}  // namespace

void ImprimeBoletosNotaSaidaCredinosp(db::TQuery*& Titulos, rdprint::TRDprint*& RDprint) {
  // Built once, on the first call.
  static const TLayoutBoleto layout = Credinosp();
  ImprimeBoletos(layout, *Titulos, *RDprint);
}

}  // namespace talvo

// Registration builds its own description from a fresh Credinosp(); Leiaute adds an observacoes
// block for the two note lines.
TALVO_EDICAO_2(12, ex_imprime_boletos_nota_saida_credinosp, talvo::ImprimeBoletosNotaSaidaCredinosp,
               TALVO_FORMA_BOLETOS, TALVO_DOCUMENTO_TITULO, talvo::boleto::Leiaute(talvo::Credinosp()));
