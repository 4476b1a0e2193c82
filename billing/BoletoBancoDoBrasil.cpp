// Bank slip on the pre-printed paper of Banco do Brasil.
#include "billing/BoletoPreImpresso.h"
#include "billing/Boletos.h"
#include "print/common/EditionRegistry.h"

namespace talvo {

namespace {

using namespace boleto;
using enum TAjuste;
// Bitwise union of the Negrito and Comp12 style flags, given only to the due date cell.
constexpr int Negrito12 = rdprint::Negrito | rdprint::Comp12;

TLayoutBoleto BancoDoBrasil() {
  // Each row names a cell and places it by line and column on the 24-line page from PapelBoleto;
  // the optional trailing fields set an adjustment and a style, with TerminaNaColuna on the two
  // right-hand cells. Concatena joins its parts in order, so instrucoes.mora reads Permanencia por
  // dia: followed by R$ and the daily rate.
  TTabela celulas = {
      {"vencimento", 2, 67, Data("DATA_VENCIMENTO"), 0, Nenhum, Negrito12},
      {"documento.data", 5, 2, Data("DATA_EMISSAO")},
      {"documento.numero", 5, 14, Campo("NUMERO_TITULO")},
      {"documento.especie", 5, 38, Literal("DM")},
      {"documento.aceite", 5, 47, Literal("N")},
      {"documento.processamento", 5, 51, Data("DATA_EMISSAO")},
      {"valor", 6, 80, ComoNumero("VALOR"), 0, TerminaNaColuna},
      {"instrucoes.numero", 8, 2, NumeroBoleto()},
      {"instrucoes.mora", 9, 2, Concatena({Literal("Permanencia por dia: "), ComoMoeda("MORA_DIARIA")})},
      {"instrucoes.banco", 10, 2, Literal("Apos o vencimento pagar somente no Banco do Brasil.")},
      {"instrucoes.cnpj", 11, 2, Concatena({Literal("CNPJ cedente : "), Campo("CNPJ")})},
      {"instrucoes.protesto", 12, 2, Literal("PROTESTAR 05 DIAS APÓS O VENCIMENTO")},
      {"sacado.nome", 15, 6, Campo("NOME_CGC_CLIENTE")},
      {"sacado.endereco", 16, 6, Concatena({Campo("ENDERECO"), Literal(" - "), Campo("BAIRRO")})},
      {"sacado.cidade", 17, 6, Concatena({Campo("CEP"), Literal(" - "), Campo("CIDADE")})},
      {"sacado.codigo", 17, 80, Campo("CODIGO_CLIENTE_REPRESENTANTE"), 0, TerminaNaColuna},
  };
  return {.Geometria = PapelBoleto(24), .Celulas = celulas};
}

}  // namespace

void ImprimeBoletosNotaSaidaBancoDoBrasil(db::TQuery*& Titulos, rdprint::TRDprint*& RDprint) {
  // Built on the first call and reused by every later one.
  static const TLayoutBoleto layout = BancoDoBrasil();
  ImprimeBoletos(layout, *Titulos, *RDprint);
}

}  // namespace talvo

// The registry gets its own description, built from a fresh BancoDoBrasil() through Leiaute, not
// from the static layout above.
TALVO_EDICAO_2(14, ex_imprime_boletos_nota_saida_banco_do_brasil, talvo::ImprimeBoletosNotaSaidaBancoDoBrasil,
               TALVO_FORMA_BOLETOS, TALVO_DOCUMENTO_TITULO, talvo::boleto::Leiaute(talvo::BancoDoBrasil()));
