/*
 * Tests bank 104's CNAB240 remittance writer and return reader. Remittance tests build ready
 * titles with TituloDoBanco, generate lines through the bank's rules and check fixed 1-based spans
 * with Em. Return tests place header, batch, T/U segment and trailer lines by hand with Linha and
 * feed them to LerRetorno. Refusals are checked through the text Mensagem returns. A refused
 * return must leave the collection with no titles, number 0 and no valid date.
 */
#include "slipengine/cnab/Caixa.h"

#include "Cnab.h"
#include "Mensagem.h"

#include <gtest/gtest.h>

namespace talvo::slip {
namespace {

using namespace teste;

// The rules for bank code 104; the Regras helper registers the banks before looking them up.
const TcbBancoRegras& Caixa() { return teste::Regras("104"); }

rtl::TStringList Remessa240(TcbCobranca& cobranca) { return Remessa(cobranca, laCNAB240); }

QString SegmentoPDe(const TcbTitulo& t) { return LinhaDaRemessa(t, 2, laCNAB240); }

// Each title writes a P and a Q segment, and the file adds a file header, batch header, batch
// trailer and file trailer: 3 × 2 + 4 = 10 lines.
TEST(RemessaCnab240Caixa, NTitulosDao2NMais4Registros) {
  TcbCobranca cobranca;
  cobranca.DataArquivo = QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9));
  cobranca.NumeroArquivo = 42;
  for (const char* nosso : {"1", "2", "3"}) {
    TituloDoBanco t("104");
    t.NossoNumero = nosso;
    cobranca.Titulos().Add(t);
  }
  const rtl::TStringList l = Remessa240(cobranca);
  ASSERT_EQ(l.Count(), 10);
  for (const QString& linha : l.Lines()) EXPECT_EQ(linha.size(), 240);
  EXPECT_EQ(Em(l.Strings(0), 1, 8), "10400000");
  // Span 143-163 is the digit 1, the date as 05032024, the time as 140509 and file number 42
  // padded to six digits.
  EXPECT_EQ(Em(l.Strings(0), 143, 163), "105032024140509000042");
  EXPECT_EQ(Em(l.Strings(0), 192, 211), QString(20, u' '));
  EXPECT_EQ(Em(l.Strings(1), 1, 16), "10400011R0100020");
  // The batch header repeats the file number, padded to eight digits as 00000042, followed by the
  // date 05032024.
  EXPECT_EQ(Em(l.Strings(1), 184, 199), "0000004205032024");
  // Records within the batch count from 1 after the batch header, so the third title's P is record
  // 5 (P1, Q1, P2, Q2, P3). Its nosso número 3 is zero-padded to 11 digits at 47-57.
  EXPECT_EQ(Em(l.Strings(6), 9, 14), "00005P");
  EXPECT_EQ(Em(l.Strings(6), 47, 57), "00000000003");
  EXPECT_EQ(Em(l.Strings(7), 9, 14), "00006Q");
  // The batch trailer counts 8 records: the batch header, six segments and itself.
  EXPECT_EQ(Em(l.Strings(8), 1, 23), "10400015" + QString(9, u' ') + "000008");
  // The file trailer counts 1 batch and 10 records, which is every line of the file.
  EXPECT_EQ(Em(l.Strings(9), 1, 29), "10499999" + QString(9, u' ') + "000001000010");
}

TEST(RemessaCnab240Caixa, HeaderDeArquivoDoCedente) {
  TcbCobranca cobranca;
  TituloDoBanco t("104");
  t.Cedente->CodigoCedente = "12345";
  t.Cedente->ContaBancaria->DigitoAgencia = "8";
  cobranca.Titulos().Add(t);
  cobranca.TipoMovimento = tmRemessaTeste;
  const QString h = Remessa240(cobranca).Strings(0);
  // Span 18-48 holds inscription type 2 for a company, the 14-digit CNPJ, and then the cedente
  // code 12345 zero-padded to 16 digits.
  EXPECT_EQ(Em(h, 18, 48), "2123456780001990000000000012345");
  // Agency 00057, its digit, account 000000000123, its digit, then Modulo 11 of 00057000000000123.
  EXPECT_EQ(Em(h, 53, 72),
            "0005780000000001234"
            "6");
  // Names are upper-cased, stripped of accents and padded with blanks to 30 columns.
  EXPECT_EQ(Em(h, 73, 102), "FRIGORIFICO SAO JOAO LTDA     ");
  EXPECT_EQ(Em(h, 103, 132), "CAIXA ECONOMICA FEDERAL       ");
  // This collection sets no DataArquivo, so the eight date digits and six time digits come out as
  // zeros.
  EXPECT_EQ(Em(h, 144, 157), "00000000000000");
  // With tmRemessaTeste, the field at 192-211 says REMESSA-TESTE; in the first test it is left
  // blank.
  EXPECT_EQ(Em(h, 192, 211), "REMESSA-TESTE       ");
}

// Each case changes one thing on a fresh title and checks one span of its P segment against a
// fixed string.
TEST(RemessaCnab240Caixa, JurosDescontoProtestoEBaixaDoSegmentoP) {
  const struct {
    const char* nome;
    void (*preencher)(TcbTitulo&);
    int inicio, fim;
    const char* esperado;
  } casos[] = {
      {"sem juros", [](TcbTitulo&) {}, 118, 141,
       "4"
       "00000000"
       "000000000000000"},
      {"juros sem data", [](TcbTitulo& t) { t.ValorMoraJuros = rtl::Currency::FromCents(12); }, 118, 141,
       "1"
       "00000000"
       "000000000000012"},
      {"juros com data",
       [](TcbTitulo& t) {
         // With both a value and a date, the interest code is 1 and the date 02042024 is written.
         // A date without a value falls back to code 4 with zeros, as the next case shows.
         t.ValorMoraJuros = rtl::Currency::FromCents(12);
         t.DataMoraJuros = QDate(2024, 4, 2);
       },
       118, 141,
       "1"
       "02042024"
       "000000000000012"},
      {"data de juros sem valor", [](TcbTitulo& t) { t.DataMoraJuros = QDate(2024, 4, 2); }, 118, 141,
       "4"
       "00000000"
       "000000000000000"},
      {"sem desconto", [](TcbTitulo& t) { t.DataDesconto = QDate(2024, 3, 20); }, 142, 165,
       "0"
       "00000000"
       "000000000000000"},
      {"desconto com data",
       [](TcbTitulo& t) {
         // A discount needs a value. A date alone, as in the previous case, gives code 0 and
         // zeros.
         t.ValorDesconto = rtl::Currency::FromCents(100);
         t.DataDesconto = QDate(2024, 3, 20);
       },
       142, 165,
       "1"
       "20032024"
       "000000000000100"},
      {"protesto em 5 dias", [](TcbTitulo& t) { t.DataProtesto = t.DataVencimento.addDays(5); }, 221, 223, "105"},
      {"protesto antes do vencimento", [](TcbTitulo& t) { t.DataProtesto = t.DataVencimento.addDays(-1); }, 221, 223,
       "300"},
      {"sem protesto", [](TcbTitulo&) {}, 221, 223, "300"},
      {"baixa em 30 dias", [](TcbTitulo& t) { t.DataBaixa = t.DataVencimento.addDays(30); }, 224, 229, "103009"},
      {"sem baixa", [](TcbTitulo&) {}, 224, 229, "200009"},
      {"emissão pelo banco", [](TcbTitulo& t) { t.EmissaoBoleto = ebBancoEmite; }, 58, 62, "11111"},
      {"banco não reemite", [](TcbTitulo& t) { t.EmissaoBoleto = ebBancoNaoReemite; }, 58, 62, "11152"},
      {"espécie e aceite",
       [](TcbTitulo& t) {
         // Parcela de consórcio is written as species 22 and aceite Sim as A, followed by the
         // document date 01032024. A species with no code of its own falls back to 99 with N.
         t.EspecieDocumento = edParcelaConsorcio;
         t.AceiteDocumento = adSim;
       },
       107, 117, "22A01032024"},
      {"espécie sem código", [](TcbTitulo& t) { t.EspecieDocumento = edWarrant; }, 107, 109, "99N"},
      {"ocorrência", [](TcbTitulo& t) { t.TipoOcorrencia = toRemessaAlterarNomeEnderecoSacado; }, 14, 17, "P 31"},
      {"vencimento e valor", [](TcbTitulo&) {}, 78, 100, "01042024000000000000150"},
      {"seu número", [](TcbTitulo&) {}, 63, 73, "0000NF123/1"},
  };
  // Protest five days after the due date gives 105 (1 followed by 05 days). A protest date before
  // the due date is written like no protest at all, 300. Each case gets a new TituloDoBanco, so
  // nothing one case sets carries into the next.
  for (const auto& c : casos) {
    TituloDoBanco t("104");
    c.preencher(t);
    EXPECT_EQ(Em(SegmentoPDe(t), c.inicio, c.fim), c.esperado) << c.nome;
  }
}

TEST(RemessaCnab240Caixa, SegmentoQDoSacado) {
  TcbCobranca cobranca;
  TituloDoBanco t("104");
  t.Sacado.TipoInscricao = tiOutro;
  t.Sacado.Endereco->CEP = "7400000";
  cobranca.Titulos().Add(t);
  const QString q = Remessa240(cobranca).Strings(3);
  // tiOutro comes out as the digit 9, followed by the payer's document zero-padded to 15 digits.
  EXPECT_EQ(Em(q, 16, 33), "019000012345678901");
  EXPECT_EQ(Em(q, 34, 73), "ACOUGUE CENTRAL" + QString(25, u' '));
  // The address joins street, number and complement with single blanks, upper-cased and padded to
  // 40 columns.
  EXPECT_EQ(Em(q, 74, 113), "RUA DAS FLORES 10 SALA 2" + QString(16, u' '));
  // The seven-digit CEP 7400000 is completed on the right to 74000000, and the city loses its
  // accent.
  EXPECT_EQ(Em(q, 114, 169), "CENTRO         74000000GOIANIA        GO0000000000000000");
}

// A value outside the named ones is a value of the type only when the type is fixed: list-initialisation
// from an integer compiles for exactly those enumerations.
template <typename E>
constexpr bool kTipoFixo = requires {
  E{4};
};
// The refusal test below builds TEmissaoBoleto{4}. This assertion makes compilation fail unless
// that enumeration, and each one listed with it, has a fixed underlying type.
static_assert(kTipoFixo<TEmissaoBoleto> && kTipoFixo<TTipoOcorrencia> && kTipoFixo<TEspecieDocumento> &&
              kTipoFixo<TTipoInscricao> && kTipoFixo<TLayoutArquivo> && kTipoFixo<TTipoMovimento> &&
              kTipoFixo<TAceiteDocumento>);

// Each case puts a good title first and the altered title second. Generation must still be
// refused, and the message names the second title's nosso número and seu número.
TEST(RemessaCnab240Caixa, Recusas) {
  const struct {
    const char* nome;
    void (*preencher)(TcbTitulo&);
    const char* mensagem;
  } casos[] = {
      {"emissão fora das quatro", [](TcbTitulo& t) { t.EmissaoBoleto = TEmissaoBoleto{4}; },
       "Identificação inválida de emissão de boleto em remessa - Nosso número: 1234567 / Seu número: NF123/1"},
      {"ocorrência sem código", [](TcbTitulo& t) { t.TipoOcorrencia = toRemessaAlterarNumeroControle; },
       "Ocorrência inválida em remessa - Nosso número: 1234567 / Seu número: NF123/1"},
      {"outro banco", [](TcbTitulo& t) { t.Cedente->ContaBancaria->Banco.SetCodigo("341"); },
       "O título (Nosso Número: 1234567) não pertence ao banco 104 (Caixa Econ. Federal)"},
  };
  for (const auto& c : casos) {
    TcbCobranca cobranca;
    cobranca.LayoutArquivo = laCNAB240;
    cobranca.Titulos().Add(TituloDoBanco("104"));
    TituloDoBanco t("104");
    c.preencher(t);
    cobranca.Titulos().Add(t);
    LinhasDaRemessa linhas;
    EXPECT_EQ(Mensagem([&] { Caixa().GerarRemessa(cobranca, linhas); }), c.mensagem) << c.nome;
  }
  // The empty collection goes straight to the CNAB240 writer, whatever its layout field holds, and
  // is refused before any line is written.
  TcbCobranca vazia;
  LinhasDaRemessa linhas;
  EXPECT_EQ(Mensagem([&] { caixa::GerarRemessaCNAB240(Caixa(), vazia, linhas); }), "Não há títulos para gerar remessa");
}

// With layout laOutro, the collection's GerarRemessa reports false and leaves no file in the
// folder.
TEST(RemessaCaixa, LayoutOutroNaoEscreveNada) {
  ColecaoEmPasta c;
  c.cobranca.Titulos().Add(TituloDoBanco("104"));
  c.cobranca.LayoutArquivo = laOutro;
  EXPECT_FALSE(c.cobranca.GerarRemessa());
  EXPECT_FALSE(c.Existe());
}

// A return of bank 104 placed by hand.
QString HeaderArquivo() {
  // A return file header: bank 104, batch 0000 and record type 0. Column 143 holds 2, and the
  // Recusas test below changes it to 1 to make the file read as a remittance.
  return Linha(240, {{1, "10400000"},
                     {18, "2"},
                     {19, "12345678000199"},
                     {33, "0000000000012345"},
                     {53, "00057"},
                     {58, "8"},
                     {59, "000000000123"},
                     {71, "4"},
                     {73, "FRIGORIFICO SAO JOAO"},
                     {143, "2"}});
}
// A batch header with operation T, file number 42 and date 05032024. The reader takes the
// collection's number and date from this line.
const QString kLote = Linha(240, {{1, "10400011"}, {9, "T01"}, {184, "00000042"}, {192, "05032024"}});
// A T segment with the nosso número at 47, due date at 74, 150 cents at 82, payer type 1 at 133,
// fees of 250 at 199 and reason A1 at 214. Occurrence 06 reads as liquidado and 02 as registro
// confirmado.
QString T(const char* nosso, const char* ocorrencia = "06") {
  return Linha(240, {{1, "10400013"},
                     {14, "T"},
                     {16, ocorrencia},
                     {47, nosso},
                     {59, "NF123/1"},
                     {74, "01042024"},
                     {82, "000000000000150"},
                     {133, "1"},
                     {134, "000012345678901"},
                     {149, "ACOUGUE CENTRAL"},
                     {199, "000000000000250"},
                     {214, "A1"}});
}
// A U segment with the interest amount at 18 and the credit date at 146. Passing 00000000 as the
// credit date leaves DataCredito invalid.
QString U(const char* juros, const char* credito = "02042024") {
  const QString z(15, u'0');
  return Linha(
      240, {{1, "10400013"}, {14, "U"}, {18, juros}, {33, z}, {48, z}, {63, z}, {108, z}, {123, z}, {146, credito}});
}
// Trailers that count what they close: the batch its records, titles and amount in cents (the simple
// wallet's fields), the file its batches and records.
QString TrailerLote(int registros, int titulos = 0, qint64 centavos = 0) {
  // Counts and amount are right-justified with zeros in fields of 6, 6 and 17 digits.
  return Linha(240, {{1, "10400015"},
                     {18, QString::number(registros).rightJustified(6, u'0')},
                     {24, QString::number(titulos).rightJustified(6, u'0')},
                     {30, QString::number(centavos).rightJustified(17, u'0')},
                     {70, QString(23, u'0')}});
}
QString TrailerArquivo(int lotes, int registros) {
  return Linha(240, {{1, "10499999"},
                     {18, QString::number(lotes).rightJustified(6, u'0')},
                     {24, QString::number(registros).rightJustified(6, u'0')}});
}
const QString kTrailerArquivo = TrailerArquivo(1, 3);

// Reads through the bank's rules rather than the collection, so no file is needed, and the return
// must be accepted.
void Ler(TcbCobranca& cobranca, const QStringList& linhas) {
  rtl::TStringList l = Lista(linhas);
  EXPECT_TRUE(Caixa().LerRetorno(cobranca, l));
}

// The batch counts 6 records: its header, four segments and its trailer. The file adds its own
// header and trailer, giving 8. The two titles sum 150 + 150 = 300 cents.
TEST(RetornoCnab240Caixa, TUTUDaDoisTitulos) {
  TcbCobranca cobranca;
  Ler(cobranca, {HeaderArquivo(), kLote, T("1"), U("000000000000010"), T("2", "02"), U("000000000000020", "00000000"),
                 TrailerLote(6, 2, 300), TrailerArquivo(1, 8)});
  EXPECT_EQ(cobranca.LayoutArquivo, laCNAB240);
  EXPECT_EQ(cobranca.NumeroArquivo, 42);
  EXPECT_EQ(cobranca.DataArquivo.date(), QDate(2024, 3, 5));
  ASSERT_EQ(cobranca.Titulos().Count(), 2);
  const TcbTitulo& a = cobranca.Titulos()[0];
  EXPECT_EQ(a.Cedente->ContaBancaria->Banco.Codigo(), "104");
  EXPECT_EQ(a.Cedente->TipoInscricao, tiPessoaJuridica);
  EXPECT_EQ(a.Cedente->NumeroCPFCGC, "12345678000199");
  EXPECT_EQ(a.Cedente->CodigoCedente, "0000000000012345");
  EXPECT_EQ(a.Cedente->ContaBancaria->CodigoAgencia, "00057");
  EXPECT_EQ(a.Cedente->ContaBancaria->DigitoAgencia, "8");
  EXPECT_EQ(a.Cedente->ContaBancaria->NumeroConta, "000000000123");
  EXPECT_EQ(a.Cedente->ContaBancaria->DigitoConta, "4");
  EXPECT_EQ(a.Cedente->Nome, "FRIGORIFICO SAO JOAO");
  EXPECT_EQ(a.TipoOcorrencia, toRetornoLiquidado);
  // Values taken from fixed columns keep their trailing blanks: the nosso número spans 10 columns,
  // the seu número 11 and the reason 10.
  EXPECT_EQ(a.NossoNumero, "1         ");
  EXPECT_EQ(a.SeuNumero, "NF123/1    ");
  EXPECT_EQ(a.DataVencimento, QDate(2024, 4, 1));
  EXPECT_EQ(a.ValorDocumento, rtl::Currency::FromCents(150));
  EXPECT_EQ(a.Sacado.TipoInscricao, tiPessoaFisica);
  EXPECT_EQ(a.Sacado.NumeroCPFCGC, "000012345678901");
  EXPECT_EQ(a.Sacado.Nome, "ACOUGUE CENTRAL");
  EXPECT_EQ(a.ValorDespesaCobranca, rtl::Currency::FromCents(250));
  EXPECT_EQ(a.MotivoRejeicaoComando, "A1        ");
  EXPECT_EQ(a.ValorMoraJuros, rtl::Currency::FromCents(10));
  EXPECT_EQ(a.DataCredito, QDate(2024, 4, 2));
  const TcbTitulo& b = cobranca.Titulos()[1];
  EXPECT_EQ(b.TipoOcorrencia, toRetornoRegistroConfirmado);
  EXPECT_EQ(b.ValorMoraJuros, rtl::Currency::FromCents(20));
  EXPECT_FALSE(b.DataCredito.isValid());
}

// The second T has no U, so it must not take the first title's interest. The Y segments are
// skipped but still counted: 10 records in the batch and 12 in the file.
TEST(RetornoCnab240Caixa, TSemUNaoHerdaOUAnteriorESegmentoEstranhoEPulado) {
  const QString estranho = Linha(240, {{1, "10400013"}, {14, "Y"}, {18, "lixo"}});
  TcbCobranca cobranca;
  Ler(cobranca, {HeaderArquivo(), kLote, T("1"), estranho, U("000000000000010"), T("2"), estranho, T("3"),
                 U("000000000000030"), U("000000000000099"), TrailerLote(10), TrailerArquivo(1, 12)});
  ASSERT_EQ(cobranca.Titulos().Count(), 3);
  EXPECT_EQ(cobranca.Titulos()[0].ValorMoraJuros, rtl::Currency::FromCents(10));
  EXPECT_EQ(cobranca.Titulos()[1].NossoNumero.trimmed(), "2");
  EXPECT_EQ(cobranca.Titulos()[1].ValorMoraJuros, rtl::Currency());
  EXPECT_FALSE(cobranca.Titulos()[1].DataCredito.isValid());
  // The third title keeps the 30 from its first U; the second U, 99, does not overwrite it.
  EXPECT_EQ(cobranca.Titulos()[2].ValorMoraJuros, rtl::Currency::FromCents(30));
}

// The first batch has no U and counts 3 records. The blank line inside the second batch is not
// counted: header, T, U and trailer make 4. The file counts 1 + 3 + 4 + 1 = 9. Blank, space-only
// and Ctrl-Z lines after the file trailer are accepted.
TEST(RetornoCnab240Caixa, OutroLoteELinhasEmBrancoSaoLidos) {
  TcbCobranca cobranca;
  Ler(cobranca, {HeaderArquivo(), kLote, T("1"), TrailerLote(3), kLote, T("2"), U("000000000000020"), "",
                 TrailerLote(4, 1, 150), TrailerArquivo(2, 9), "", "   ", "\x1a"});
  ASSERT_EQ(cobranca.Titulos().Count(), 2);
  EXPECT_EQ(cobranca.Titulos()[0].NossoNumero.trimmed(), "1");
  EXPECT_EQ(cobranca.Titulos()[1].ValorMoraJuros, rtl::Currency::FromCents(20));
}

// A file that disagrees with itself is refused naming the line, and nothing of it is taken: not the titles
// read before the line, not the file's number or date.
TEST(RetornoCnab240Caixa, ArquivoQueNaoConfereERecusadoSemNadaTomar) {
  QString tNove = T("2");
  tNove[7] = u'9';  // a T segment whose record type became the file trailer's
  QString tTipoRuim = T("2");
  tTipoRuim[7] = u'X';
  QString valorRuim = T("2");
  // The value field starts at column 82 (index 81) and runs 15 digits, so this places an X inside
  // it.
  valorRuim.replace(81, 15, "0000000000001X0");
  const QString h = HeaderArquivo();
  const struct {
    const char* nome;
    QStringList linhas;
    const char* mensagem;
  } casos[] = {
      {"T tipo 9",
       {h, kLote, T("1"), tNove, T("3"), TrailerLote(4), TrailerArquivo(1, 6)},
       "Linha 4 do retorno: o trailer de arquivo vem antes do trailer do lote"},
      {"tipo que não é dígito",
       {h, kLote, T("1"), tTipoRuim, TrailerLote(4), TrailerArquivo(1, 6)},
       "Linha 4 do retorno: o tipo de registro \"X\" não existe no layout CNAB240"},
      {"lote com um registro a menos",
       {h, kLote, T("1"), U("000000000000010"), TrailerLote(3), TrailerArquivo(1, 5)},
       "Linha 5 do retorno: o trailer do lote conta 3 registros e o lote tem 4"},
      {"lote com um título a mais",
       {h, kLote, T("1"), T("2"), TrailerLote(4, 1, 150), TrailerArquivo(1, 6)},
       "Linha 5 do retorno: o trailer do lote soma 1 títulos de 1,50 e o lote tem 2 de 3,00"},
      {"lote de outro valor",
       {h, kLote, T("1"), TrailerLote(3, 1, 151), TrailerArquivo(1, 5)},
       "Linha 4 do retorno: o trailer do lote soma 1 títulos de 1,51 e o lote tem 1 de 1,50"},
      {"arquivo com um registro a mais",
       {h, kLote, T("1"), TrailerLote(3), TrailerArquivo(1, 6)},
       "Linha 5 do retorno: o trailer de arquivo conta 1 lotes e 6 registros e o arquivo tem 1 e 5"},
      {"contagem em branco",
       {h, kLote, T("1"), TrailerLote(3), Linha(240, {{1, "10499999"}})},
       "Linha 5 do retorno, posições 18 a 23 (trailer de arquivo CNAB240 104): '      ' is not a valid integer value"},
      {"registro depois do trailer",
       {h, kLote, T("1"), TrailerLote(3), TrailerArquivo(1, 5), T("9")},
       "Linha 6 do retorno: há um registro depois do trailer de arquivo da linha 5"},
      {"sem trailers",
       {h, kLote, T("1"), U("000000000000010"), T("2")},
       "Linha 5 do retorno: o arquivo termina sem o trailer de arquivo"},
      {"segmento fora do lote",
       {h, kLote, TrailerLote(2), T("1"), TrailerArquivo(1, 5)},
       "Linha 4 do retorno: um segmento fora de um lote"},
      {"lote dentro de lote",
       {h, kLote, T("1"), kLote, TrailerLote(2), TrailerArquivo(2, 6)},
       "Linha 4 do retorno: um lote começa antes do trailer do lote anterior"},
      {"valor que não converte",
       {h, kLote, T("1"), valorRuim, TrailerLote(4), TrailerArquivo(1, 6)},
       "Linha 4 do retorno, posições 82 a 96 (segmento T CNAB240 104): '0000000000001X0' is not a valid integer value"},
  };
  // Each collection starts with one title. A refused read must remove even that title, and must
  // also set no file number or date. Example: with two T segments and no U, the batch holds 2
  // titles worth 3,00, while the trailer claims 1 of 1,50.
  for (const auto& c : casos) {
    rtl::TStringList l = Lista(c.linhas);
    TcbCobranca cobranca;
    cobranca.Titulos().Add(TcbTitulo());
    EXPECT_EQ(Mensagem([&] { Caixa().LerRetorno(cobranca, l); }), c.mensagem) << c.nome;
    EXPECT_EQ(cobranca.Titulos().Count(), 0) << c.nome;
    EXPECT_EQ(cobranca.NumeroArquivo, 0) << c.nome;
    EXPECT_FALSE(cobranca.DataArquivo.isValid()) << c.nome;
  }
}

TEST(RetornoCnab240Caixa, Recusas) {
  QString remessa = HeaderArquivo();
  // Index 142 is column 143, so writing 1 there makes the header that of a remittance. Index 7 is
  // the record type, and indexes 0-2 are the bank code.
  remessa[142] = u'1';
  QString outroBanco = HeaderArquivo();
  outroBanco.replace(0, 3, "341");
  QString semTipo = HeaderArquivo();
  semTipo[7] = u'1';
  const QString linha400 = Linha(400, {{1, "10400000"}, {143, "2"}});
  const struct {
    QStringList linhas;
    const char* mensagem;
  } casos[] = {
      {{}, "O retorno está vazio. Não há dados para processar"},
      {{linha400, kLote, kTrailerArquivo}, "Tamanho de registro diferente de 240 bytes. Tamanho = 400 bytes"},
      {{HeaderArquivo(), kLote, T("1"), linha400, kTrailerArquivo},
       "Linha 4 do retorno: Tamanho de registro diferente de 240 bytes. Tamanho = 400 bytes"},
      {{remessa, kLote, kTrailerArquivo}, "ret.txt não é um arquivo de retorno de cobrança com layout CNAB240"},
      {{outroBanco, kLote, kTrailerArquivo}, "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal"},
      {{semTipo, kLote, kTrailerArquivo},
       "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"},
      {{HeaderArquivo(), Linha(240, {{1, "10400011"}, {9, "R01"}}), kTrailerArquivo},
       "Este não é um lote de retorno de cobrança"},
      {{HeaderArquivo()}, "Este não é um lote de retorno de cobrança"},
  };
  for (const auto& c : casos) {
    rtl::TStringList l = Lista(c.linhas);
    TcbCobranca cobranca;
    cobranca.NomeArquivo = "ret.txt";
    EXPECT_EQ(Mensagem([&] { caixa::LerRetornoCNAB240(Caixa(), cobranca, l); }), c.mensagem);
  }
  rtl::TStringList l = Lista({linha400});
  TcbCobranca cobranca;
  (void)Mensagem([&] { caixa::LerRetornoCNAB240(Caixa(), cobranca, l); });
  EXPECT_EQ(cobranca.LayoutArquivo, laOutro);
}

// The first line's width chooses the reader: 240 goes to CNAB240, 400 to CNAB400, and any other
// width sets laOutro and is refused naming that width. In every case the title already in the
// collection is removed.
TEST(RetornoCaixa, LarguraDaPrimeiraLinhaEscolheOLeitor) {
  const struct {
    QString primeira;
    TLayoutArquivo layout;
    const char* mensagem;
  } casos[] = {
      {Linha(240, {{1, "104"}, {143, "1"}}), laCNAB240,
       "ret.txt não é um arquivo de retorno de cobrança com layout CNAB240"},
      {Linha(400, {{1, "01REMESSA01"}}), laCNAB400,
       "ret.txt não é um arquivo de retorno de cobrança com layout CNAB400"},
      {Linha(399, {}), laOutro, "Tamanho de registro inválido: 399"},
  };
  for (const auto& c : casos) {
    rtl::TStringList l = Lista({c.primeira});
    TcbCobranca cobranca;
    cobranca.NomeArquivo = "ret.txt";
    cobranca.Titulos().Add(TcbTitulo());
    EXPECT_EQ(Mensagem([&] { Caixa().LerRetorno(cobranca, l); }), c.mensagem);
    EXPECT_EQ(cobranca.LayoutArquivo, c.layout);
    EXPECT_EQ(cobranca.Titulos().Count(), 0);
  }
}

// The remittance just written has 1 at column 143, so reading it back as a return is refused. The
// message names the file's full path.
TEST(RetornoCnab240Caixa, RemessaEscritaEDepoisLidaPeloArquivo) {
  ColecaoEmPasta c;
  c.cobranca.LayoutArquivo = laCNAB240;
  c.cobranca.Titulos().Add(TituloDoBanco("104"));
  ASSERT_TRUE(c.cobranca.GerarRemessa());
  // A remittance is not a return: the collection says so after the file name.
  EXPECT_EQ(Mensagem([&] { c.cobranca.LerRetorno(); }),
            c.cobranca.NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB240");
}

}  // namespace
}  // namespace talvo::slip
