#pragma once
// The statements of the return-invoice frame, one line per entry.
#include <QStringList>
#include <vector>

namespace talvo::devolucao {

// The outgoing invoices a return refers to; :ID_DEVOLUCAO_CLIENTE.
QStringList ConsultaReferencias();

// The rural property chosen on the form, a missing value read as '0'; :propriedade.
QStringList ConsultaPropriedade();

// The address columns of the property, bound in place of the customer's.
struct TColunaPropriedade {
  const char* Parametro;
  const char* Coluna;  // of the property query
};
const std::vector<TColunaPropriedade>& ColunasPropriedade();

// What an edition's header rows read besides the common columns.
struct TVarianteCabecalho {
  bool ObservacaoDaDevolucao = false;     // OBSERVACAO: the return's own remark, not the entry invoice's
  bool TipoPessoaTransportadora = false;  // TIPO_PESSOA_TRANSP: the kind of the carrier's entity
  // The customer's legal name and document as stored, with no entity and no configuration to join: a
  // customer without an entity still prints.
  bool ClienteDoCadastro = false;
  bool OrdemDaNotaEntrada = false;  // ordered by the entry invoice's number
  bool SemSubstituicao = false;     // the ICMS substitution base and value are not read
  bool ValidadeSuframa = false;     // DATA_VALIDADE_SUFRAMA after the customer's SUFRAMA
  bool SemVolumes = false;          // QUANTIDADE_VOLUMES: 0, not the sum of the returned quantities
  // With ClienteDoCadastro: the address group, the document and the phone from the rural property of the
  // entry invoice wherever it has them, the customer's otherwise.
  bool PropriedadeDaEntrada = false;
};

// One row per selected return with its entry invoice, customer and carrier. `daPropriedade`: the
// address group takes the property's values from the parameters of ColunasPropriedade().
QStringList ConsultaCabecalho(bool daPropriedade, const TVarianteCabecalho& variante = {});

// FROM and WHERE of the return's product rows: each returned item with its product, the outgoing item
// and invoice it came on and the ICMS rule of the customer's region; :ID_DEVOLUCAO_CLIENTE.
QStringList OrigemProdutos();

// The return's product rows, then the discount rows of the outgoing invoices it refers to;
// :ID_DEVOLUCAO_CLIENTE.
QStringList ConsultaItens();

// The statement with a program comment after its first keyword, as the plants' programs mark theirs;
// unchanged when there is none.
QStringList Comentada(QStringList sql, const QString& programa);

// The return's product rows completed from the sales order's item (billing description and unit, the
// reverse nature of operation, the fiscal classification), the discounts of the invoices it refers to
// with their value as the row's total (the SUFRAMA one named by its article), and a row of the
// customer's SUFRAMA registration per invoice that checks it; :ID_DEVOLUCAO_CLIENTE. `ordenada`: by
// product code, the rows without one last.
QStringList ConsultaItensDoPedido(bool ordenada);

// What an edition's product rows read besides the common columns.
struct TVarianteProdutos {
  bool ValorPelaQuantidade = false;  // VALOR_TOTAL_PRODUTO: the quantity's value whatever the unit
  bool IpiDoItem = false;            // ALIQUOTA_IPI and VALOR_IPI of the outgoing item
};

// The return's product rows only, by item; :ID_DEVOLUCAO_CLIENTE.
QStringList ConsultaItensProdutos(const TVarianteProdutos& variante = {});

// The ICMS rows of the entry invoice's taxes, each of its nature of operation; :SEQUENCIAL_NOTA_ENTRADA.
QStringList ConsultaResumoIcms();

// What an edition's item rows read besides the common columns.
struct TVarianteItens {
  // The body observations of the outgoing invoices the return refers to, as observation rows in pieces
  // of 130 characters (three at most).
  bool ObservacoesDasNotas = false;
  bool Ipi = false;  // VALOR_IPI of the outgoing item and ALIQUOTA_IPI of its product; 0 on other rows
  // An ICMS rule marked for the decree's regime gives its observation only to a customer under it.
  bool RegimeDecreto = false;
};
QStringList ConsultaItensCom(const TVarianteItens& variante);

// The return's and its entry invoice's states as the header names them (SITUACAO_DEVOLUCAO, SITUACAO);
// :chave, the return.
QStringList ConsultaEstado();

// Marks the return printed with its entry-invoice number and raises the company's last number to it;
// :nota, :empresa, :ID_DEVOLUCAO_CLIENTE.
QStringList BlocoEstado();

}  // namespace talvo::devolucao
