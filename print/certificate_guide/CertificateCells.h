#pragma once
// The document a certificate or guide print lays out, and the sources its cells read: the form's edits,
// the page totals the form keeps, the first row's consignee and shipper, today's date.
#include "host/form_classes/TF_Certificado.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rtl/DateTime.h"
#include "print/common/CellTable.h"

#include <QString>
#include <vector>

namespace talvo::certificado {

using TFormulario = host::TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// Cabecalho is Q_Relatorio; the form is followed through the host's variable at each use.
struct TCertificadoImpresso : TDocumentoImpresso {
  TFormulario*& Formulario;
  QString Consignatario;  // CONSIGNATARIO of the first row
  QString Embarcador;     // EMBARCADOR of the first row
  TFormulario& Form() const { return *Formulario; }
};

// Every text of these forms is printed in 17 characters per inch.
constexpr int Estilo17cpp = rdprint::Comp17;

TFonte TextoDe(host::TEdit* TFormulario::*edit);  // the edit's text as typed
TFonte SerieDaGuia();                             // "3" for the series "1", else as typed
TFonte TotalPesoPagina();                         // ",0.000"
TFonte TotalQuantidadePagina();                   // ",0.00"
TFonte Temperatura();                             // value, blank, unit; nothing for "0"
TFonte TemperaturaSempre();                       // value, blank, unit, whatever the value
TFonte ConsignatarioInicial();
TFonte EmbarcadorInicial();
TFonte SifDigitadoOuDaConsulta();                                  // "SIF - " and EdtSif, or the SIF column
TFonte SifDaConsulta();                                            // "SIF - " and the SIF column
TCondicao SerieUm();                                               // edSerie holds "1"
TFonte DaEdicao(const QString& edicao, const QString& chave);      // a customer text (EditionSettings.h)
TFonte MeioTransporte();                                           // or "ROD: " and the plate
TFonte HoraLacre(const QString& semHora = {});                     // long time format; `semHora` when zero
TFonte HoraLacreSempre();                                          // long time format, the zero time included
TFonte Juntos(std::vector<TFonte> partes);                         // the texts one after the other
TFonte OuDiversos(TFonte fonte);                                   // "DIVERSOS" on the form's flag, else the source
TFonte Vias();                                                     // "00"
TFonte Hoje(const QString& formato);                               // today's date through a date format
TFonte MesDeHoje();                                                // the month's name
TFonte MesExtensoDeHoje();                                         // the same name, from the second table
TFonte DataDoCampo(const QString& campo, const QString& formato);  // a date of the row through a format
TFonte MesExtensoDoCampo(const QString& campo);                    // the month's name of a date of the row
TFonte AlinhadoADireita(TFonte fonte, int largura);                // AlinhaDireita of the source's text
TFonte OrigemComSif();                                             // ESTABELECIMENTO_ORIGEM, "- S.I.F ", EdtSif
TFonte CidadeComVirgula();                                         // CIDADE right-aligned 24, then ","
// The company's city and name, of the invoice's company as the item rows carry them.
TFonte CidadeDaEmpresa();
TFonte NomeDaEmpresa();

TFonte NumeroDoFormulario(double TFormulario::*campo, const QString& mascara);  // a number the form keeps
TFonte MarcaOu(TFonte padrao);  // MARCA when it holds more than blanks, else the default
// With the plant's own data: MARCA, " - S.I.F ", SIF; without: ESTABELECIMENTO_ORIGEM, "- S.I.F ", EdtSif.
TFonte SifDaMarcaOuDaOrigem();
// With the plant's own data: "RODOVIARIO", then " - " and the means of transport, " - " and the plate,
// each when typed. Without: the means of transport, then " - " and the plate after "RODOVIARIO" when
// nothing came before it. Either may be empty.
TFonte TransporteRodoviario();

// The page shows the plant's own data: IMPRIME_DADOS_CERTIFICADO of the company is 1.
bool DadosDaEmpresa(const TLinhaFonte& l);
bool SemDadosDaEmpresa(const TLinhaFonte& l);
bool Diversos(const TLinhaFonte& l);  // the form's several-consignees flag
bool UmConsignatario(const TLinhaFonte& l);

// An item row at line 0: the description, the weight right-aligned in `largPeso`, the quantity in
// `largQtd`, the nature of the volume; all in 17 characters per inch.
TTabela LinhaDeItem(int descricao, int peso, int quantidade, int natureza, int largPeso = 15, int largQtd = 10);

// The clock the footers read today's date from: the machine's, unless a test sets another.
using TRelogio = rtl::TDateTime (*)();
TRelogio& Relogio();

}  // namespace talvo::certificado
