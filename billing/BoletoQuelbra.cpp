// Bank slip of the quelbra edition, on the page the host set up: interest as a rate of the amount.
#include "billing/BoletoPreImpresso.h"
#include "billing/Boletos.h"
#include "platform/db/Query.h"
#include "print/common/EditionRegistry.h"

namespace talvo {

namespace {

using namespace boleto;
using enum TAjuste;

// Multiplies VALOR by MORA of the current title before formatting: VALOR 1000 and MORA 0.002 give
// 2.
QString JurosPorDia(const TLinhaFonte& l) {
  return EmMoeda(l.Registro.FieldByName("VALOR").AsFloat() * l.Registro.FieldByName("MORA").AsFloat());
}

// Leaves Geometria and Observacoes unset, so the slip prints on the host's page set-up and carries
// no invoice numbers.
TLayoutBoleto Quelbra() {
  TTabela celulas = {
      {"local", 2, 2, Campo("CIDADE")},
      {"vencimento", 2, 62, Data("DATA_VENCIMENTO")},
      {"documento.data", 6, 2, Data("DATA_EMISSAO")},
      {"documento.numero", 6, 14, Campo("NUMERO_TITULO")},
      {"documento.especie", 6, 30, Literal("DUPL.")},
      {"documento.aceite", 6, 39, Literal("N")},
      {"valor", 7, 71, ComoNumero("VALOR"), 0, TerminaNaColuna},
      {"instrucoes.juros", 9, 36, JurosPorDia},
      {"instrucoes.protesto", 11, 2, Literal("PROTESTAR APOS 03 DIAS DO VENCIMENTO")},
      {"instrucoes.deposito", 12, 2, Literal("NAO EFETUAR DEPOSITOS")},
      {"sacado.nome", 16, 9, Campo("NOME_CGC_CLIENTE")},
      {"sacado.endereco", 17, 9, Concatena({Campo("ENDERECO"), Literal(" - "), Campo("BAIRRO")})},
      {"sacado.cidade", 18, 9, Concatena({Campo("CEP"), Literal(" - "), Campo("CIDADE")})},
  };
  return {.Celulas = celulas};
}

}  // namespace

void ImprimeBoletoQuelbra(db::TQuery*& Titulos, rdprint::TRDprint*& RDprint) {
  // Built on the first call and shared by every later call.
  static const TLayoutBoleto layout = Quelbra();
  // Both host pointers are dereferenced without a check, so the host must pass them set.
  ImprimeBoletos(layout, *Titulos, *RDprint);
}

}  // namespace talvo

// The layout check gets the cells from a separate Quelbra() call; Quelbra reads no outside state,
// so those cells match the ones printed.
TALVO_EDICAO_2(115, ex_impressao_boleto_quelbra, talvo::ImprimeBoletoQuelbra, TALVO_FORMA_BOLETOS,
               TALVO_DOCUMENTO_TITULO, talvo::boleto::Leiaute(talvo::Quelbra()));
