#pragma once
// What the trade-bill editions share: the amount in words cut into the form's rows, the merchant-load
// fallback, the printed mark of a title and the texts of a bill's dates and party.
#include "print/common/CellTable.h"
#include "print/common/LayoutCheck.h"
#include "print/common/ReportCycle.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace db {
class TQuery;
}
namespace rdprint {
class TRDprint;
}
namespace host {
class TF_Nota_Faturada;
}

namespace talvo::duplicata {

// The print-component bills: the words followed by asterisks, three rows of 43 characters, each printed
// without accents and upper-cased (TextoComponente).
void ExtensoComponente(host::TF_Nota_Faturada& f, double valor);
QString TextoComponente(const QString& fatia);
// The plain-text bills: the words alone, three rows of 90 characters.
void ExtensoTexto(host::TF_Nota_Faturada& f, double valor);

// The query closed, its statement made of the lines.
void EscreveSQL(db::TQuery& query, const QStringList& linhas);
// The query's statement: the base text, the selected invoices (CHAVE 0) and their order; then opened.
void AbreTitulosDasNotas(db::TQuery& titulos, const QString& base);
// When the opened title query has no row and the load of the invoice under the host's cursor is a
// merchant load: the merchant bills of the selected invoices, opened, in a query of this call alone,
// so that the host form's statements stay as they are. None otherwise.
std::unique_ptr<db::TQuery> DuplicatasMarchant(host::TF_Nota_Faturada& f, const db::TQuery& titulos);

// The print-component bills: one report per title from the first, each with its printer set-up (before
// the bill is laid out, or after), on the component as the host set it up. `imprime` lays out the current
// title and gives its printed state, written once the report's output has been accepted. A cancelled
// set-up ends the call: that bill and the ones after it are neither printed nor written.
void ImprimePorTitulo(TDialogo dialogo, rdprint::TRDprint& rd, db::TQuery& titulos,
                      const std::function<TEstadoAposSaida::TGravacao()>& imprime);

// 'G' (generated) becomes 'I' (printed); any other state stays.
void MarcaImpressa(double sequencialTitulo);

// "07 DE MARçO DE 2027": the day, the month's name upper-cased (letters a to z only), the year.
QString DataPorExtenso(double data);
// The masked CNPJ of a legal entity ("J"), else the CPF; a document without any digit, as stored.
QString DocumentoDaParte(const QString& documento, const QString& tipoPessoa);

// Sources of the print-component bills.
TFonte EmissaoPorExtenso();                 // DataPorExtenso of data_emissao
TFonte Emissao(const QString& mascara);     // data_emissao through a date mask
TFonte Vencimento();                        // "C/Apresen." when due on the emission date, else the due date
TFonte DocumentoDoCliente();                // CGC by Tipo_Pessoa
TFonte LinhaExtenso(const QString& fatia);  // a row of the amount in words, as printed

// What the print-component bills read of the host form as each bill is laid out: the rows of the amount
// in words (ExtensoComponente) and the special conditions asked once.
struct TTextosDoFormulario {
  const QString& ExtensoLinha1;
  const QString& ExtensoLinha2;
  const QString& ExtensoLinha3;
  const QString& CondicoesEspeciais;
};
TTextosDoFormulario TextosDoFormulario(const host::TF_Nota_Faturada& f);
// Texts that stay empty, for a bill's tables built for the layout check alone.
const TTextosDoFormulario& TextosVazios();
// A bill's tables on the host form's bill component as it is designed (RDPrintDup: 36 lines of 80
// columns), for the layout check.
TLeiaute LeiauteDuplicata(std::vector<TColocacao> tabelas, TDeclaracoesLeiaute declaracoes = {});

}  // namespace talvo::duplicata
