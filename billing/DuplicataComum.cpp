/*
 * Holds the helpers the trade-bill editions share. They write the amount in words into the host
 * form's three row fields and rebuild the title queries, filtered to the invoices listed under
 * CLAUSULA_IN key 0. When those queries have no row, they fall back to a query of their own over
 * merchant-load bills. They also drive one report per title through ExecutaCiclo, mark titles
 * printed, and build TFonte sources that read the current record. The amount-in-words functions
 * write f.ExtensoLinha1 to f.ExtensoLinha3, which LinhaExtenso and TextosDoFormulario read by
 * reference, so the words must be rewritten before each bill is laid out.
 */
#include "billing/DuplicataComum.h"

#include "core/Extenso.h"
#include "core/TextRoutines.h"
#include "host/form_classes/TF_Nota_Faturada.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/OwnQuery.h"

#include <algorithm>
#include <utility>

namespace talvo::duplicata {

namespace {

// Joined to the base statement with "and", so the base text has to end where a further condition
// can follow.
const QString Selecao =
    QStringLiteral("and nf.sequencial_nota_saida in ( SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0) ");
const QString Ordem = QStringLiteral("order by nf.nota_saida");

// The converter is created on first use and kept in the form's Extenso1; later calls reuse the
// same one.
TExtenso& Extenso(host::TF_Nota_Faturada& f) {
  if (!f.Extenso1) f.Extenso1 = new TExtenso(&f);
  return *f.Extenso1;
}

// rtl::Copy counts from 1, so a width of 43 gives characters 1–43, 44–86 and 87–129; any text past
// three widths is not kept.
void Fatia(host::TF_Nota_Faturada& f, int largura) {
  f.ExtensoLinha1 = rtl::Copy(f.ExtensoDuplicata, 1, largura);
  f.ExtensoLinha2 = rtl::Copy(f.ExtensoDuplicata, largura + 1, largura);
  f.ExtensoLinha3 = rtl::Copy(f.ExtensoDuplicata, 2 * largura + 1, largura);
}

}  // namespace

void ExtensoComponente(host::TF_Nota_Faturada& f, double valor) {
  TExtenso& extenso = Extenso(f);
  extenso.SetValue(valor);
  // The words, a blank and 135 asterisks always exceed the 129 characters of three 43-wide rows,
  // so every row ends up filled, with asterisks after the words.
  f.ExtensoDuplicata = rtl::Trim(extenso.Text() + " " + RepeteCaractere(u'*', 135));
  Fatia(f, 43);
}

QString TextoComponente(const QString& fatia) { return rtl::UpperCase(RemoveAcentosSimbolos(fatia)); }

void ExtensoTexto(host::TF_Nota_Faturada& f, double valor) {
  TExtenso& extenso = Extenso(f);
  extenso.SetValue(valor);
  // No padding here: with 90-wide rows, a short text leaves the second and third rows empty.
  f.ExtensoDuplicata = extenso.Text();
  Fatia(f, 90);
}

void EscreveSQL(db::TQuery& query, const QStringList& linhas) {
  // Closed first so the statement can be replaced before the next Open.
  query.Close();
  query.SQL().Clear();
  for (const QString& linha : linhas) query.SQL().Add(linha);
}

void AbreTitulosDasNotas(db::TQuery& titulos, const QString& base) {
  EscreveSQL(titulos, {base, Selecao, Ordem});
  titulos.Open();
}

std::unique_ptr<db::TQuery> DuplicatasMarchant(host::TF_Nota_Faturada& f, const db::TQuery& titulos) {
  // Only an empty title query leads to the merchant check; a query with rows is kept as it is.
  if (!titulos.IsEmpty()) return nullptr;
  db::TQuery& verifica = *f.Q_VerificaMarchant;
  verifica.Close();
  // The load is that of the invoice at Q_Nota_Fiscal's cursor when the call is made.
  verifica.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
      .SetAsFloat(f.Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat());
  verifica.Open();
  // A quantity of zero or less means no merchant load, and the caller keeps its own query.
  if (verifica.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() <= 0) return nullptr;
  auto marchant = ConsultaPropria({});
  // The statement comes from Q_Duplicata_Marchant's text plus the invoice filter and order, and
  // runs on the new query, so the host's query is not changed.
  AbreTitulosDasNotas(*marchant, f.Q_Duplicata_Marchant->SQL().Text());
  return marchant;
}

void ImprimePorTitulo(TDialogo dialogo, rdprint::TRDprint& rd, db::TQuery& titulos,
                      const std::function<TEstadoAposSaida::TGravacao()>& imprime) {
  TCiclo ciclo;
  ciclo.Dialogo = dialogo;
  // Each title gets its own report, so with TDialogo::Setup the printer set-up comes up once per
  // title.
  ciclo.UmRelatorioPorChamada = false;
  TEstadoAposSaida::TGravacao gravacao;
  ExecutaCiclo(ciclo, rd,
               {.Seleciona = [&titulos] { titulos.First(); },
                .Fim = [&titulos] { return titulos.Eof(); },
                .Imprime = [&] { gravacao = imprime(); },
                .Grava = [&gravacao] { return std::exchange(gravacao, {}); },
                .Proximo = [&titulos] { titulos.Next(); }});
}

void MarcaImpressa(double sequencialTitulo) {
  auto q = ConsultaPropria({"UPDATE talvo_fin.titulo_receber tr", "   SET tr.situacao_duplicata = 'I'",
                            " WHERE tr.sequencial_titulo_receber = :p_sequencial_titulo_receber",
                            "   AND tr.situacao_duplicata = 'G'"});
  q->ParamByName(QStringLiteral("p_sequencial_titulo_receber")).SetAsFloat(sequencialTitulo);
  q->ExecSQL();
}

QString DataPorExtenso(double data) {
  const DataHoraDecomposta d = DecompoeDataHora(data);
  // Masks pad with zeros: day 7 becomes "07", and year 27 would print as "0027".
  return rtl::FormatFloat(QStringLiteral("00"), d.Dia) + " DE " + rtl::UpperCase(NomeMes(quint8(d.Mes))) + " DE " +
         rtl::FormatFloat(QStringLiteral("0000"), d.Ano);
}

QString DocumentoDaParte(const QString& documento, const QString& tipoPessoa) {
  // The CNPJ or CPF mask is applied only when the text has at least one digit.
  if (std::none_of(documento.begin(), documento.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
    return documento;
  QString texto = documento;
  return tipoPessoa == u"J" ? FormataCNPJ(texto) : FormataCPF(texto);
}

namespace {

// The field's date-time value as a double, used for both formatting and comparison.
double Dia(const TLinhaFonte& l, const QString& campo) { return l.Registro.FieldByName(campo).AsDateTime(); }

}  // namespace

TFonte EmissaoPorExtenso() {
  return [](const TLinhaFonte& l) { return DataPorExtenso(Dia(l, QStringLiteral("data_emissao"))); };
}

TFonte Emissao(const QString& mascara) {
  return
      [mascara](const TLinhaFonte& l) { return rtl::FormatDateTime(mascara, Dia(l, QStringLiteral("data_emissao"))); };
}

TFonte Vencimento() {
  return [](const TLinhaFonte& l) {
    const double vencimento = Dia(l, QStringLiteral("data_vencimento"));
    // The two doubles are compared exactly, so a due date with a different time part on the same
    // day still prints as a date.
    return Dia(l, QStringLiteral("data_emissao")) == vencimento ? QStringLiteral("C/Apresen.")
                                                                : rtl::DateToStr(vencimento);
  };
}

TFonte DocumentoDoCliente() {
  return [](const TLinhaFonte& l) {
    return DocumentoDaParte(l.Registro.FieldByName(QStringLiteral("CGC")).AsString(),
                            l.Registro.FieldByName(QStringLiteral("Tipo_Pessoa")).AsString());
  };
}

TTextosDoFormulario TextosDoFormulario(const host::TF_Nota_Faturada& f) {
  return {.ExtensoLinha1 = f.ExtensoLinha1,
          .ExtensoLinha2 = f.ExtensoLinha2,
          .ExtensoLinha3 = f.ExtensoLinha3,
          .CondicoesEspeciais = f.CondicoesEspeciais};
}

const TTextosDoFormulario& TextosVazios() {
  // Static, so the references held by the returned struct stay valid after the call returns.
  static const QString vazio;
  static const TTextosDoFormulario textos{vazio, vazio, vazio, vazio};
  return textos;
}

TLeiaute LeiauteDuplicata(std::vector<TColocacao> tabelas, TDeclaracoesLeiaute declaracoes) {
  // Fixed at 36 lines and 80 columns, whatever tables are passed.
  return {.Linhas = 36, .Colunas = 80, .Tabelas = std::move(tabelas), .Declaracoes = std::move(declaracoes)};
}

TFonte LinhaExtenso(const QString& fatia) {
  // Captures the row by reference: each bill prints whatever the row holds when the cell is
  // printed, so the row must outlive the table.
  return [&fatia](const TLinhaFonte&) { return TextoComponente(fatia); };
}

}  // namespace talvo::duplicata
