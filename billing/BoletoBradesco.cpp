// Bank slip on the pre-printed paper of Bradesco.
#include "billing/BoletoPreImpresso.h"
#include "billing/Boletos.h"
#include "platform/db/Query.h"
#include "print/common/EditionRegistry.h"

namespace talvo {

namespace {

using namespace boleto;
using enum TAjuste;
// Bitwise union of the Negrito and Comp12 flags, used for the due date.
constexpr int Negrito12 = rdprint::Negrito | rdprint::Comp12;

// Below the billing type's least amount the bank charges a fee, which the slip says.
bool AbaixoDoMinimo(const TLinhaFonte& l) {
  // Strict comparison: a minimum of 5.00 against a value of 3.50 gives true, while equal amounts
  // give false.
  return l.Registro.FieldByName("VALOR_MINIMO_BOLETO").AsFloat() > l.Registro.FieldByName("VALOR").AsFloat();
}

TLayoutBoleto Bradesco() {
  TTabela celulas = {
      {"local", 2, 1, Campo("CIDADE")},
      {"vencimento", 1, 68, Data("DATA_VENCIMENTO"), 0, Nenhum, Negrito12},
      {"documento.data", 5, 1, Data("DATA_EMISSAO")},
      {"documento.numero", 5, 13, Campo("NUMERO_TITULO")},
      {"documento.processamento", 5, 43, Data("DATA_EMISSAO")},
      {"valor", 6, 77, ComoNumero("VALOR"), 0, TerminaNaColuna},
      {"desconto.valor", 8, 1, ComoMoeda("VALOR_DESCONTO")},
      {"desconto.data", 8, 23, Data("DATA_DESCONTO")},
      {"mora", 8, 35, ComoMoeda("MORA_DIARIA")},
      {"instrucoes.numero", 10, 1, NumeroBoleto()},
      {"instrucoes.cnpj", 11, 1, Concatena({Literal("CNPJ cedente: "), Campo("CNPJ")})},
      {"instrucoes.protesto", 12, 1, Literal("PROTESTAR 05 DIAS APÓS O VENCIMENTO")},
      {"instrucoes.taxa", 13, 1,
       Quando(AbaixoDoMinimo, Concatena({Literal("Taxa Adicional: "), Valor("TAXA_ADICIONAL", "###,##0.00")}))},
      {"instrucoes.especie", 14, 1, Campo("observacao_especie")},
      {"sacado.nome", 15, 5, Concatena({Campo("RAZAO_SOCIAL"), Literal(" - "), Campo("CNPJ_CLIENTE")})},
      {"sacado.endereco", 16, 5, Concatena({Campo("ENDERECO"), Literal(" - "), Campo("BAIRRO")})},
      {"sacado.cidade", 17, 5, Concatena({Campo("CEP"), Literal(" - "), Campo("CIDADE"), Literal(" - "), Campo("UF")})},
      {"sacado.codigo", 17, 77, Concatena({Campo("CODIGO_CLIENTE"), Literal("/"), Campo("CODIGO_REPRESENTANTE")}), 0,
       TerminaNaColuna},
  };
  // Same 24-line paper as Banco do Brasil, with no invoice notes block.
  return {.Geometria = PapelBoleto(24), .Celulas = celulas};
}

}  // namespace

void ImprimeBoletosNotaSaidaBradesco(db::TQuery*& Titulos, rdprint::TRDprint*& RDprint) {
  // Layout built once, on the first call.
  static const TLayoutBoleto layout = Bradesco();
  ImprimeBoletos(layout, *Titulos, *RDprint);
}

}  // namespace talvo

// Registered with a description built from a fresh Bradesco() through Leiaute.
TALVO_EDICAO_2(13, ex_imprime_boletos_nota_saida_bradesco, talvo::ImprimeBoletosNotaSaidaBradesco, TALVO_FORMA_BOLETOS,
               TALVO_DOCUMENTO_TITULO, talvo::boleto::Leiaute(talvo::Bradesco()));
