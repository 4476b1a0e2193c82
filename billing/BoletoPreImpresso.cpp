/*
 * Prints bank slips on pre-printed paper from a bank's table of cells and writes each title's bank
 * number once the slips go out. ImprimeBoletos drives ExecutaCiclo through callbacks. They open
 * the titles, print each one's cells and, when the layout has them, its invoice notes, and queue
 * per title a write of its number. Before output they bind the numbers and lay every slip out
 * again when the bound first number differs. Leiaute turns the same layout into named blocks of
 * cells, and the remaining functions build cell sources that read the current row or slip number.
 */
#include "billing/BoletoPreImpresso.h"

#include "billing/NumeroBanco.h"

#include "core/SharedDb.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/CellTable.h"
#include "print/common/OwnQuery.h"

namespace talvo::boleto {

namespace {

// The currency symbol of the Brazilian regional settings, before the amount.
const QString SimboloMoeda = QStringLiteral("R$ ");

// A slip's number and printed state, once the slips have gone out; the cycle writes the report's slips in
// one transaction, which the first of them opens with the billing types' lock.
void NumeraTitulo(double numero, double sequencialTitulo, bool primeiro) {
  // Grava passes true only for the first title written, so the lock is taken once per run and kept
  // by the single transaction the cycle opens.
  if (primeiro) TravaEspeciesCobranca();
  auto q = ConsultaPropria({"update TALVO_FIN.TITULO_RECEBER",
                            "set NUMERO_TITULO_BANCO = :numero_titulo_banco, SITUACAO = 'I'",
                            "where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"});
  q->ParamByName(QStringLiteral("numero_titulo_banco")).SetAsFloat(numero);
  q->ParamByName(QStringLiteral("sequencial_titulo_receber")).SetAsFloat(sequencialTitulo);
  q->ExecSQL();
}

void ImprimeObservacoes(const TObservacoesNota& posicao, rdprint::TRDprint& rd, double sequencialTitulo) {
  const QString texto = ObservacoesNota(sequencialTitulo);
  // The first 55 characters go to the first line and those from the 56th on go to the second: a
  // 70-character text fills the first line and puts 15 on the second. An empty slice prints
  // nothing.
  const QString fatias[] = {rtl::Copy(texto, 1, 55), rtl::Copy(texto, 56, 111)};
  const int linhas[] = {posicao.Linha1, posicao.Linha2};
  const QString nomes[] = {QStringLiteral("observacoes.linha1"), QStringLiteral("observacoes.linha2")};
  for (int i = 0; i < 2; ++i)
    if (!fatias[i].isEmpty()) ImprimeTexto(rd, nomes[i], linhas[i], posicao.Coluna, fatias[i], posicao.Estilo);
}

}  // namespace

QString ObservacoesNota(double sequencialTitulo) {
  // Any value not above zero ends here with empty text, so layouts with notes print none for this
  // title.
  if (LeConfiguracao(QStringLiteral("CODIGO_COOPERATIVA")).AsDouble(rtl::OnNull::Default) <= 0) return {};
  auto q = ConsultaPropria(
      {"Select Observacao2 from Talvo_Fin.Titulo_Receber_Observacao ", " where sequencial_titulo_receber = :seq "});
  q->ParamByName(QStringLiteral("seq")).SetAsInteger(int(sequencialTitulo));
  q->Open();
  QString texto;
  // Two rows, 123 and 124, give Nota Fiscal: 123/124; no rows give empty text.
  for (; !q->Eof(); q->Next())
    texto += (texto.isEmpty() ? QStringLiteral("Nota Fiscal: ") : QStringLiteral("/")) +
             q->FieldByName(QStringLiteral("Observacao2")).AsString();
  return texto;
}

TGeometria PapelBoleto(int linhas, std::optional<rdprint::TTamanhoQteLPP> lpp) {
  return {.Linhas = linhas, .Colunas = 82, .LPP = lpp, .Fonte = rdprint::S12cpp};
}

void ImprimeBoletos(const TLayoutBoleto& layout, db::TQuery& titulos, rdprint::TRDprint& rd) {
  TCiclo ciclo;
  ciclo.Geometria = layout.Geometria;
  ciclo.Dialogo = TDialogo::SetupAposLeiaute;
  ciclo.AbreSemDocumentos = true;
  ciclo.GravaNumaTransacao = true;
  TDocumentoImpresso documento{rd, titulos};
  const auto sequencial = [&titulos] {
    return titulos.FieldByName(QStringLiteral("sequencial_titulo_receber")).AsFloat();
  };
  // The slips are laid out from the dataset's first number; the number bound before they go out may
  // be higher (another workstation numbered slips meanwhile): then they are laid out again from it.
  double primeiro = 0;
  std::vector<double> chaves;
  // Printer position before the first slip, taken once so a rebind can rewind to it.
  rdprint::TRDprint::TMarca inicio;
  const auto imprime = [&] {
    ImprimeTabela(layout.Celulas, {titulos, documento});
    if (layout.Observacoes) ImprimeObservacoes(*layout.Observacoes, rd, sequencial());
  };
  ExecutaCiclo(ciclo, rd,
               {
                   .Seleciona =
                       [&] {
                         titulos.Open();
                         // Consecutive from the dataset's first number.
                         primeiro = titulos.IsEmpty()
                                        ? 0
                                        : titulos.FieldByName(QStringLiteral("numero_primeiro_boleto")).AsFloat();
                         documento.Numero = primeiro;
                         titulos.First();
                       },
                   .Fim = [&] { return titulos.Eof(); },
                   .Imprime =
                       [&] {
                         if (chaves.empty()) inicio = rd.Marca();
                         chaves.push_back(sequencial());
                         imprime();
                       },
                   .Grava =
                       [&] {
                         // The write is deferred. The index and the title's sequence are fixed
                         // now, but primeiro is taken by reference, so a write that runs after a
                         // rebind from 500 to 503 gives the third title 505.
                         return [&primeiro, i = chaves.size() - 1, titulo = sequencial()] {
                           NumeraTitulo(primeiro + double(i), titulo, i == 0);
                         };
                       },
                   .Proximo =
                       [&] {
                         titulos.Next();
                         // Keeps the slip number that NumeroBoleto prints one ahead per title, in
                         // step with the dataset.
                         documento.Numero += 1;
                       },
                   // A preview the user may print from is a print; one that offers no printing binds
                   // nothing.
                   .AntesDaSaida =
                       [&] {
                         if (rd.OpcoesPreview.Preview && rd.OpcoesPreview.BotaoImprimir != rdprint::Ativo) return;
                         // Receives every printed title's sequence and the proposed first number,
                         // and returns the first number bound; an equal value leaves the printed
                         // slips as they are.
                         const double vinculado = VinculaNumerosDoBanco(chaves, primeiro);
                         if (vinculado == primeiro) return;
                         primeiro = vinculado;
                         // Rewinds to the mark and walks the whole dataset again from its first
                         // row. A new page goes before every slip but the first, since
                         // documento.Numero equals primeiro only on the first pass.
                         rd.VoltaA(inicio);
                         documento.Numero = primeiro;
                         for (titulos.First(); !titulos.Eof(); titulos.Next(), documento.Numero += 1) {
                           if (documento.Numero != primeiro) rd.NovaPagina();
                           imprime();
                         }
                       },
               });
}

TLeiaute Leiaute(const TLayoutBoleto& layout) {
  const rdprint::TRDprint doHost;
  TLeiaute leiaute{.Linhas = layout.Geometria ? layout.Geometria->Linhas : doHost.TamanhoQteLinhas,
                   .Colunas = layout.Geometria ? layout.Geometria->Colunas : doHost.TamanhoQteColunas,
                   .Tabelas = {{.Bloco = "boleto", .Tabela = layout.Celulas}},
                   .Declaracoes = {}};
  if (const auto& o = layout.Observacoes) {
    // Note cells have an empty source: their text comes from ObservacoesNota at print time, not
    // from the table.
    const auto lugar = [&o](const char* nome, int linha) {
      return TCelula(nome, linha, o->Coluna, {}, 0, TAjuste::Nenhum, o->Estilo);
    };
    leiaute.Tabelas.push_back(
        {.Bloco = "observacoes",
         .Tabela = {lugar("observacoes.linha1", o->Linha1), lugar("observacoes.linha2", o->Linha2)}});
  }
  return leiaute;
}

TFonte ComoNumero(const QString& campo) { return Valor(campo, QStringLiteral("#,##0.00")); }

QString EmMoeda(double valor) { return SimboloMoeda + rtl::FormatFloat(QStringLiteral("#,##0.00"), valor); }

TFonte ComoMoeda(const QString& campo) {
  return [campo](const TLinhaFonte& l) { return EmMoeda(l.Registro.FieldByName(campo).AsFloat()); };
}

TFonte NumeroBoleto() {
  // Reads the document's running number, not a field, grouped and with no decimals.
  return [](const TLinhaFonte& l) { return rtl::FormatFloat(QStringLiteral("#,##0"), l.Documento.Numero); };
}

TFonte Concatena(std::vector<TFonte> partes) {
  // Parts run in order on every call; an empty list gives empty text.
  return [partes = std::move(partes)](const TLinhaFonte& l) {
    QString texto;
    for (const TFonte& parte : partes) texto += parte(l);
    return texto;
  };
}

}  // namespace talvo::boleto
