/*
 * Checks the CNAB400 layout that banks 341 and 653 share, in both directions. Remittance tests
 * build a collection of sample titles, generate its lines and read fields back with Em, whose
 * bounds are 1-based and inclusive, so Em(l, 47, 76) is 30 characters. Return tests assemble lines
 * by position with HeaderRetorno, DetalheRetorno and Trailer, write them through the Retorno
 * fixture and read them with LerRetorno. Refusals are compared by their message text through
 * Mensagem. The refusal tests also check that nothing of a refused file or line is kept.
 */
#include "slipengine/cnab/Cnab400.h"

#include "Cnab.h"
#include "Mensagem.h"

#include <gtest/gtest.h>
#include <utility>

namespace talvo::slip {
namespace {

using namespace teste;

QString DetalheDe(const TcbTitulo& titulo) { return LinhaDaRemessa(titulo, 1); }

// One title yields a header, a detail and a trailer, each exactly 400 characters, with the running
// record number 000001, 000002, 000003 in positions 395 to 400.
TEST(RemessaCnab400Itau, UmTituloDaTresLinhasDe400) {
  TcbCobranca cobranca;
  cobranca.DataArquivo = QDateTime(QDate(2024, 3, 5), QTime(10, 30));
  cobranca.Titulos().Add(TituloDoBanco("341"));
  const rtl::TStringList linhas = Remessa(cobranca);
  ASSERT_EQ(linhas.Count(), 3);
  for (const QString& l : linhas.Lines()) EXPECT_EQ(l.size(), 400);

  const QString& header = linhas.Strings(0);
  EXPECT_TRUE(header.startsWith("01REMESSA01COBRANCA       005700001234"));
  EXPECT_EQ(Em(header, 47, 76), "FRIGORIFICO SAO JOAO LTDA     ");
  EXPECT_EQ(Em(header, 77, 79), "341");
  EXPECT_EQ(Em(header, 80, 94), "BANCO ITAU S.A.");
  // The file date 5 March 2024 is written as day, month and two-digit year; the time of day is not
  // in these positions.
  EXPECT_EQ(Em(header, 95, 100), "050324");
  EXPECT_EQ(Em(header, 395, 400), "000001");

  EXPECT_TRUE(linhas.Strings(1).endsWith("000002"));
  // The trailer is "9", 393 spaces and its own record number: 1 + 393 + 6 = 400.
  EXPECT_EQ(linhas.Strings(2), "9" + QString(393, u' ') + "000003");
}

TEST(RemessaCnab400Itau, CamposDoDetalhe) {
  TituloDoBanco t("341");
  // This is 27 characters against the 25 positions 38 to 62, so the last two, Z and 0, are cut
  // off.
  t.SeuNumero = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0";
  // The acceptance shows up as the A at position 150, after bank 341 at 140 to 142 and species 01
  // at 148 to 149.
  t.AceiteDocumento = adSim;
  const QString d = DetalheDe(t);
  // Each entry is a 1-based inclusive span of the detail and its expected text; positions 174 to
  // 179 read 000000 because this title has no discount date.
  const struct {
    int inicio, fim;
    const char* esperado;
  } campos[] = {
      {1, 3, "102"},
      {4, 17, "12345678000199"},
      {18, 29, "005700001234"},
      {38, 62, "ABCDEFGHIJKLMNOPQRSTUVWXY"},
      {63, 70, "01234567"},
      {71, 86, "0000000000000109"},
      {108, 110, "I01"},
      {111, 120, "123/1     "},
      {121, 126, "010424"},
      {127, 139, "0000000000150"},
      {140, 150,
       "34100000"
       "01A"},
      {151, 156, "010324"},
      {174, 179, "000000"},
      {219, 234, "0100012345678901"},
      {235, 264, "ACOUGUE CENTRAL               "},
      {275, 314, "RUA DAS FLORES 10 SALA 2                "},
      {315, 326, "CENTRO      "},
      {327, 334, "74000000"},
      {335, 349, "GOIANIA        "},
      {350, 351, "GO"},
  };
  // Streaming the span makes a failure name the field that differs.
  for (const auto& c : campos) EXPECT_EQ(Em(d, c.inicio, c.fim), c.esperado) << c.inicio << "-" << c.fim;
}

TEST(RemessaCnab400Itau, DatasCepEstadoEValores) {
  TituloDoBanco t("341");
  // 5 March 2024 goes to 174 to 179 as 050324, and 12.34 goes to 180 to 192 as 13 digits of cents.
  t.DataDesconto = QDate(2024, 3, 5);
  t.ValorDesconto = rtl::Currency::FromCents(1234);
  t.ValorMoraJuros = rtl::Currency::FromDouble(0.005);  // rounded to whole cents
  t.Sacado.Endereco->CEP = "1234567";
  t.Sacado.Endereco->Estado = "G";
  t.Cedente->ContaBancaria->NumeroConta = "123456";
  const QString d = DetalheDe(t);
  EXPECT_EQ(Em(d, 174, 179), "050324");
  EXPECT_EQ(Em(d, 180, 192), "0000000001234");
  // Half a cent of interest comes out as one cent in positions 161 to 173.
  EXPECT_EQ(Em(d, 161, 173), "0000000000001");
  // A seven-digit CEP is left-aligned and padded with a zero to fill the eight positions.
  EXPECT_EQ(Em(d, 327, 334), "12345670");
  // A one-letter state is right-aligned behind a space.
  EXPECT_EQ(Em(d, 350, 351), " G");
  // Account 123456 is too long for the five positions 24 to 28, and only its last five digits,
  // 23456, are kept.
  EXPECT_EQ(Em(d, 24, 28), "23456");
}

// Occurrence codes go to positions 109 to 110 and species codes to 148 to 149; edCheque and
// edOutros both map to 99.
TEST(RemessaCnab400Itau, CodigosDeOcorrenciaEEspecie) {
  const struct {
    TTipoOcorrencia ocorrencia;
    const char* codigo;
  } ocorrencias[] = {{toRemessaRegistrar, "01"},
                     {toRemessaBaixar, "02"},
                     {toRemessaAlterarNumeroControle, "08"},
                     {toRemessaCancelarInstrucaoProtesto, "18"},
                     {toRemessaDispensarJuros, "47"}};
  for (const auto& o : ocorrencias) {
    TituloDoBanco t("341");
    t.TipoOcorrencia = o.ocorrencia;
    EXPECT_EQ(Em(DetalheDe(t), 109, 110), o.codigo);
  }
  const struct {
    TEspecieDocumento especie;
    const char* codigo;
  } especies[] = {{edDuplicataMercantialIndicacao, "01"},
                  {edNotaPromissoriaRural, "02"},
                  {edDuplicataServicoIndicacao, "08"},
                  {edNotaDebito, "13"},
                  {edCheque, "99"},
                  {edOutros, "99"}};
  for (const auto& e : especies) {
    TituloDoBanco t("341");
    t.EspecieDocumento = e.especie;
    EXPECT_EQ(Em(DetalheDe(t), 148, 149), e.codigo);
  }
}

// toRemessaDebitarEmConta has no code in this layout, so generation throws, naming the title by
// its nosso número and seu número.
TEST(RemessaCnab400Itau, OcorrenciaSemCodigoERecusada) {
  TituloDoBanco t("341");
  t.TipoOcorrencia = toRemessaDebitarEmConta;
  TcbCobranca cobranca;
  cobranca.Titulos().Add(t);
  LinhasDaRemessa linhas;
  EXPECT_EQ(Mensagem([&] { RegrasDoBanco("341", Operacao::GerarRemessa).GerarRemessa(cobranca, linhas); }),
            "Ocorrência inválida em remessa - Nosso número: 1234567 / Seu número: NF123/1");
}

// A line refused halfway leaves nothing of itself: the lines before it stay whole, each with its break.
TEST(RemessaCnab400Itau, LinhaRecusadaNaoFicaPelaMetade) {
  // The first title is valid and the second is refused, so the lines hold the header and the first
  // detail when the refusal comes.
  TituloDoBanco recusado("341");
  recusado.TipoOcorrencia = toRemessaDebitarEmConta;
  TcbCobranca cobranca;
  cobranca.Titulos().Add(TituloDoBanco("341"));
  cobranca.Titulos().Add(recusado);
  LinhasDaRemessa linhas;
  EXPECT_FALSE(
      Mensagem([&] { RegrasDoBanco("341", Operacao::GerarRemessa).GerarRemessa(cobranca, linhas); }).isEmpty());
  ASSERT_EQ(linhas.Count(), 2);
  // Two lines of 400 characters, each followed by CR LF: 2 × 402 = 804.
  EXPECT_EQ(linhas.Text().size(), 2 * 402);
  // The surviving detail equals the one written for a lone valid title.
  EXPECT_EQ(linhas.Strings(1), LinhaDaRemessa(TituloDoBanco("341"), 1));
  EXPECT_TRUE(linhas.Text().endsWith(u"\r\n"));
}

// The refusal names bank 341, the first title's bank; the 237 title does not belong to it, and no
// file is left in the folder.
TEST(RemessaCnab400Itau, TituloDeOutroBancoERecusadoENadaEGravado) {
  ColecaoEmPasta c;
  c.cobranca.Titulos().Add(TituloDoBanco("341"));
  c.cobranca.Titulos().Add(TituloDoBanco("237"));
  EXPECT_EQ(Mensagem([&] { c.cobranca.GerarRemessa(); }), "Titulo não pertence ao banco 341 - Banco Itaú S.A.");
  EXPECT_FALSE(c.Existe());
}

TEST(RemessaCnab400Itau, Banco653UsaOMesmoLayoutComSeuCodigoENome) {
  TcbCobranca cobranca;
  cobranca.Titulos().Add(TituloDoBanco("653"));
  const rtl::TStringList linhas = Remessa(cobranca);
  // The header carries 653 and its name in positions 77 to 94, and the detail carries 653 in 140
  // to 142, in the same positions used for 341.
  EXPECT_EQ(Em(linhas.Strings(0), 77, 94), "653BANCO INDUSVAL ");
  EXPECT_EQ(Em(linhas.Strings(1), 140, 142), "653");

  // A 341 title in a 653 collection is refused by the 653 rules, just as the reverse is.
  cobranca.Titulos().Add(TituloDoBanco("341"));
  LinhasDaRemessa outras;
  EXPECT_EQ(Mensagem([&] { RegrasDoBanco("653", Operacao::GerarRemessa).GerarRemessa(cobranca, outras); }),
            "Titulo não pertence ao banco 653 - Banco Indusval S. A. - Voiter");
}

// A return header and details placed by hand, as the bank writes them.
QString HeaderRetorno(const char* banco = "341", const char* data = "311299") {
  // Linha puts each text at its 1-based start in a line of the given width; the "  042" at 109
  // reads back as file number 42, and the default date 311299 as 31 December 1999.
  return Linha(400, {{1, "02RETORNO01COBRANCA"},
                     {47, "FRIGORIFICO SAO JOAO LTDA"},
                     {77, banco},
                     {80, "BANCO ITAU S.A."},
                     {95, data},
                     {109, "  042"},
                     {395, "000001"}});
}

// Values are in cents: the document value 1.50 at 153, expenses 2.50 at 176, then IOF, rebate,
// discount, interest and other credits as 1 to 5 cents; the leading space at 280 still reads as 5.
// Every detail carries record number 000002 whatever its place, and the files below with two such
// details still read.
QString DetalheRetorno(const char* nossoNumero, const char* ocorrencia = "06", const char* especie = "01") {
  return Linha(400, {{1, "1"},
                     {2, "02"},
                     {4, "12345678000199"},
                     {18, "0057"},
                     {22, "00"},
                     {24, "00123"},
                     {29, "4"},
                     {38, "NF123/1"},
                     {63, nossoNumero},
                     {83, "109"},
                     {109, ocorrencia},
                     {153, "0000000000150"},
                     {174, especie},
                     {176, "0000000000250"},
                     {215, "0000000000001"},
                     {228, "0000000000002"},
                     {241, "0000000000003"},
                     {267, "0000000000004"},
                     {280, " 000000000005"},
                     {296, "010124"},
                     {325, "ACOUGUE CENTRAL"},
                     {395, "000002"}});
}

// The trailer of a file of that many records, itself included.
QString Trailer(int registros) { return "9" + QString(393, u' ') + QString::number(registros).rightJustified(6, u'0'); }
// Header, one detail and trailer make three records.
const QString kTrailer = Trailer(3);

// Reads a return file from raw bytes: it registers the banks, since the bank code in the header
// picks the rules, writes the bytes into the folder's file and keeps LerRetorno's result in lido.
struct Retorno {
  ColecaoEmPasta c;
  bool lido = false;
  explicit Retorno(const QByteArray& bytes) {
    RegistraBancos();
    c.Grava(bytes);
    lido = c.cobranca.LerRetorno();
  }
  const TcbTituloList& Titulos() const { return c.cobranca.Titulos(); }
};

TEST(RetornoCnab400Itau, LeHeaderEDetalhe) {
  const Retorno r(Arquivo({HeaderRetorno(), DetalheRetorno("00001234"), kTrailer}));
  ASSERT_TRUE(r.lido);
  EXPECT_EQ(r.c.cobranca.DataArquivo.date(), QDate(1999, 12, 31));
  EXPECT_EQ(r.c.cobranca.NumeroArquivo, 42);
  EXPECT_EQ(r.c.cobranca.LayoutArquivo, laCNAB400);
  EXPECT_EQ(r.c.cobranca.TipoMovimento, tmRetorno);
  ASSERT_EQ(r.Titulos().Count(), 1);
  const TcbTitulo& t = r.Titulos()[0];
  EXPECT_EQ(t.Cedente->Nome, "FRIGORIFICO SAO JOAO LTDA");
  EXPECT_EQ(t.Cedente->ContaBancaria->Banco.Codigo(), "341");
  EXPECT_EQ(t.Cedente->TipoInscricao, tiPessoaJuridica);
  EXPECT_EQ(t.Cedente->NumeroCPFCGC, "12345678000199");
  EXPECT_EQ(t.Cedente->ContaBancaria->CodigoAgencia, "0057");
  // The five-digit account 00123 at 24 to 28 also becomes the payee code, and the digit 4 at 29
  // becomes its digit too.
  EXPECT_EQ(t.Cedente->ContaBancaria->NumeroConta, "00123");
  EXPECT_EQ(t.Cedente->CodigoCedente, "00123");
  EXPECT_EQ(t.Cedente->ContaBancaria->DigitoConta, "4");
  EXPECT_EQ(t.Cedente->DigitoCodigoCedente, "4");
  // Positions 38 to 62 come back whole: NF123/1 plus 18 spaces make 25.
  EXPECT_EQ(t.SeuNumero, "NF123/1" + QString(18, u' '));
  EXPECT_EQ(t.NossoNumero, "00001234");
  EXPECT_EQ(t.Carteira, "109");
  EXPECT_EQ(t.TipoOcorrencia, toRetornoLiquidado);
  EXPECT_EQ(t.EspecieDocumento, edDuplicataMercantil);
  EXPECT_EQ(t.ValorDocumento, rtl::Currency::FromCents(150));
  EXPECT_EQ(t.ValorDespesaCobranca, rtl::Currency::FromCents(250));
  EXPECT_EQ(t.ValorIOF, rtl::Currency::FromCents(1));
  EXPECT_EQ(t.ValorAbatimento, rtl::Currency::FromCents(2));
  EXPECT_EQ(t.ValorDesconto, rtl::Currency::FromCents(3));
  EXPECT_EQ(t.ValorMoraJuros, rtl::Currency::FromCents(4));
  EXPECT_EQ(t.ValorOutrosCreditos, rtl::Currency::FromCents(5));
  EXPECT_EQ(t.DataCredito, QDate(2024, 1, 1));
  // The 30 positions of the payer's name are kept with their padding.
  EXPECT_EQ(t.Sacado.Nome, "ACOUGUE CENTRAL" + QString(15, u' '));
  EXPECT_EQ(t.Sacado.TipoInscricao, tiOutro);
}

// The details of a file carry one payee: its titles share it, and a title changed afterwards gets a payee
// of its own without touching the others'.
TEST(RetornoCnab400Itau, TitulosDoArquivoPartilhamOCedenteAteUmMudar) {
  // Header, two details and trailer make four records, hence Trailer(4).
  const Retorno r(Arquivo({HeaderRetorno(), DetalheRetorno("00001234"), DetalheRetorno("00001235"), Trailer(4)}));
  ASSERT_TRUE(r.lido);
  ASSERT_EQ(r.Titulos().Count(), 2);
  TcbTitulo& primeiro = r.Titulos()[0];
  const TcbTitulo& segundo = r.Titulos()[1];
  // The read goes through const so that the check does not take the non-const path, which, as the
  // writes below show, gives the first title a payee of its own.
  EXPECT_TRUE(std::as_const(primeiro).Cedente.Partilha(segundo.Cedente));
  EXPECT_TRUE(std::as_const(primeiro).Cedente->ContaBancaria.Partilha(segundo.Cedente->ContaBancaria));

  primeiro.Cedente->ContaBancaria->NumeroConta = "99999";
  primeiro.Cedente->Nome = "OUTRO";
  EXPECT_FALSE(std::as_const(primeiro).Cedente.Partilha(segundo.Cedente));
  EXPECT_EQ(segundo.Cedente->ContaBancaria->NumeroConta, "00123");
  EXPECT_EQ(segundo.Cedente->Nome, "FRIGORIFICO SAO JOAO LTDA");
  // The separate copy starts from the shared payee, so fields that were not written, like the
  // account digit, are kept.
  EXPECT_EQ(std::as_const(primeiro).Cedente->ContaBancaria->DigitoConta, "4");
}

// Return codes differ from remittance ones: 06 and 08 both mean settled, 28 and 56 both mean fee
// debits, and a code outside the table, such as 57 or 00, becomes OutrasOcorrencias. For species,
// 10, blanks and 99 fall to edOutros.
TEST(RetornoCnab400Itau, CodigosDeOcorrenciaEEspecie) {
  const struct {
    const char* ocorrencia;
    TTipoOcorrencia esperada;
  } ocorrencias[] = {{"02", toRetornoRegistroConfirmado}, {"06", toRetornoLiquidado},
                     {"08", toRetornoLiquidado},          {"17", toRetornoComandoRecusado},
                     {"28", toRetornoDebitoTarifas},      {"46", toRetornoDespesasSustacaoProtesto},
                     {"56", toRetornoDebitoTarifas},      {"57", toRetornoOutrasOcorrencias},
                     {"00", toRetornoOutrasOcorrencias}};
  for (const auto& o : ocorrencias) {
    const Retorno r(Arquivo({HeaderRetorno(), DetalheRetorno("1", o.ocorrencia), kTrailer}));
    ASSERT_EQ(r.Titulos().Count(), 1);
    EXPECT_EQ(r.Titulos()[0].TipoOcorrencia, o.esperada) << o.ocorrencia;
  }
  const struct {
    const char* especie;
    TEspecieDocumento esperada;
  } especies[] = {{"01", edDuplicataMercantil},
                  {"08", edDuplicataServico},
                  {"13", edNotaDebito},
                  {"10", edOutros},
                  {"  ", edOutros},
                  {"99", edOutros}};
  for (const auto& e : especies) {
    const Retorno r(Arquivo({HeaderRetorno(), DetalheRetorno("1", "06", e.especie), kTrailer}));
    ASSERT_EQ(r.Titulos().Count(), 1);
    EXPECT_EQ(r.Titulos()[0].EspecieDocumento, e.esperada) << e.especie;
  }
}

// In these cases a two-digit year of 70 or more lands in the 1900s and one of 69 or less in the
// 2000s; 000000 gives a null date.
TEST(RetornoCnab400Itau, DataDeDoisDigitosDoAno) {
  const struct {
    const char* texto;
    QDate data;
  } casos[] = {{"311299", QDate(1999, 12, 31)},
               {"010124", QDate(2024, 1, 1)},
               {"010170", QDate(1970, 1, 1)},
               {"311269", QDate(2069, 12, 31)},
               {"000000", QDate()}};
  for (const auto& caso : casos) {
    // The header alone carries the date; Trailer(2) counts the header and itself.
    const Retorno r(Arquivo({HeaderRetorno("341", caso.texto), Trailer(2), ""}));
    EXPECT_EQ(r.c.cobranca.DataArquivo.date(), caso.data) << caso.texto;
  }
}

// Whatever the file ends with, every detail record is read, the last line included.
TEST(RetornoCnab400Itau, LeTodoDetalheQualquerQueSejaOFimDoArquivo) {
  const QString h = HeaderRetorno(), d1 = DetalheRetorno("00000001"), d2 = DetalheRetorno("00000002");
  // Every case ends in Trailer(4) for header, two details and trailer, so the blank line between
  // records is not counted as a record. The \x1a case is a Ctrl-Z end-of-text mark after the
  // trailer.
  const struct {
    const char* nome;
    QByteArray bytes;
  } casos[] = {
      {"CR LF", Arquivo({h, d1, d2, Trailer(4)})},
      {"LF", Arquivo({h, d1, d2, Trailer(4)}, "\n")},
      {"sem quebra no fim", rtl::ToAnsi(QStringList{h, d1, d2, Trailer(4)}.join("\r\n"))},
      {"linha em branco no fim", Arquivo({h, d1, d2, Trailer(4), ""})},
      {"linha curta no fim", Arquivo({h, d1, d2, Trailer(4), "   "})},
      {"fim de arquivo de texto depois do trailer", Arquivo({h, d1, d2, Trailer(4), "\x1a"})},
      {"linha em branco entre os registros", Arquivo({h, d1, "", d2, Trailer(4)})},
  };
  for (const auto& caso : casos) {
    const Retorno r(caso.bytes);
    EXPECT_TRUE(r.lido) << caso.nome;
    ASSERT_EQ(r.Titulos().Count(), 2) << caso.nome;
    EXPECT_EQ(r.Titulos()[0].NossoNumero, "00000001") << caso.nome;
    EXPECT_EQ(r.Titulos()[1].NossoNumero, "00000002") << caso.nome;
  }
}

TEST(RetornoCnab400Itau, SegundaLinhaJaETrailerNaoDaTitulo) {
  // The header is followed directly by the trailer: the read succeeds with no title.
  const Retorno r(Arquivo({HeaderRetorno(), Trailer(2), ""}));
  EXPECT_TRUE(r.lido);
  EXPECT_EQ(r.Titulos().Count(), 0);
}

TEST(RetornoCnab400Itau, Recusas) {
  // Each read starts from a collection holding one placeholder title, so a count of 0 afterwards
  // shows that the refusal empties the collection.
  const auto ler = [](const QStringList& linhas) {
    rtl::TStringList l = Lista(linhas);
    TcbCobranca cobranca;
    cobranca.NomeArquivo = "ret.txt";
    cobranca.Titulos().Add(TcbTitulo());
    RegistraBancos();
    const QString m = Mensagem([&] { RegrasDoBanco("341", Operacao::LerRetorno).LerRetorno(cobranca, l); });
    EXPECT_EQ(cobranca.Titulos().Count(), 0) << m.toStdString();
    return m;
  };
  EXPECT_EQ(ler({}), "O retorno está vazio. Não há dados para processar");
  // A remittance header in first place is refused, naming NomeArquivo, ret.txt.
  EXPECT_EQ(ler({Linha(400, {{1, "01REMESSA01COBRANCA"}}), kTrailer}),
            "ret.txt não é um arquivo de retorno de cobrança");
  // A header from bank 237 read with the 341 rules is refused.
  EXPECT_EQ(ler({HeaderRetorno("237"), kTrailer}), "Este não é um retorno de cobrança do banco 341 - Banco Itaú S.A.");
  EXPECT_EQ(ler({HeaderRetorno(), DetalheRetorno("1").left(399), kTrailer}),
            "Linha 2 do retorno: Tamanho de registro diferente de 400 bytes. Tamanho = 399 bytes");
}

// A file that disagrees with itself is refused naming the line, and nothing of it is taken: not the titles
// read before the line, not the file's number or date.
TEST(RetornoCnab400Itau, ArquivoQueNaoConfereERecusadoSemNadaTomar) {
  // Each case starts from one placeholder title, a zero file number and an invalid date, and after
  // the refusal the title must be gone and the other two unchanged.
  const QString h = HeaderRetorno(), d = DetalheRetorno("1");
  QString tipoRuim = DetalheRetorno("2");
  tipoRuim[0] = u'!';  // a settlement whose record type was garbled
  QString valorRuim = DetalheRetorno("2");
  // QString indices start at 0, so index 152 is position 153, and the 13 characters cover the
  // document value at 153 to 165, the span the message names.
  valorRuim.replace(152, 13, "00000000001X0");
  // Record counts include the header and the trailer: h, d, Trailer(4) has three records up to the
  // trailer, and each message names the line where the mismatch is found.
  const struct {
    const char* nome;
    QStringList linhas;
    const char* mensagem;
  } casos[] = {
      {"tipo que não é dígito",
       {h, d, tipoRuim, Trailer(4)},
       "Linha 3 do retorno: o tipo de registro \"!\" não existe no layout CNAB400"},
      {"um registro a menos",
       {h, d, Trailer(4)},
       "Linha 3 do retorno: o trailer conta 4 registros e o arquivo tem 3 até ele"},
      {"um registro a mais",
       {h, d, d, Trailer(3)},
       "Linha 4 do retorno: o trailer conta 3 registros e o arquivo tem 4 até ele"},
      {"contagem que não é número",
       {h, d, "9" + QString(399, u' ')},
       "Linha 3 do retorno, posições 395 a 400 (trailer CNAB400): '      ' is not a valid integer value"},
      {"registro depois do trailer",
       {h, d, Trailer(3), d},
       "Linha 4 do retorno: há um registro depois do trailer da linha 3"},
      {"sem trailer", {h, d, d}, "Linha 3 do retorno: o arquivo termina sem o trailer"},
      {"valor que não converte",
       {h, d, valorRuim, Trailer(4)},
       "Linha 3 do retorno, posições 153 a 165 (detalhe de retorno CNAB400 341/653): '00000000001X0' is not a valid "
       "integer value"},
  };
  for (const auto& c : casos) {
    rtl::TStringList l = Lista(c.linhas);
    TcbCobranca cobranca;
    cobranca.Titulos().Add(TcbTitulo());
    RegistraBancos();
    EXPECT_EQ(Mensagem([&] { RegrasDoBanco("341", Operacao::LerRetorno).LerRetorno(cobranca, l); }), c.mensagem)
        << c.nome;
    EXPECT_EQ(cobranca.Titulos().Count(), 0) << c.nome;
    EXPECT_EQ(cobranca.NumeroArquivo, 0) << c.nome;
    EXPECT_FALSE(cobranca.DataArquivo.isValid()) << c.nome;
  }
}

// Records of another digit are ones the layout passes over; they count in the trailer.
TEST(RetornoCnab400Itau, RegistroDeOutroTipoEPassadoEConta) {
  // Header, two details, a type 4 record and the trailer make five records, and Trailer(5) must
  // count the type 4 one.
  const Retorno r(
      Arquivo({HeaderRetorno(), DetalheRetorno("1"), Linha(400, {{1, "4"}}), DetalheRetorno("2"), Trailer(5)}));
  ASSERT_EQ(r.Titulos().Count(), 2);
  // The nosso número is read as the eight positions 63 to 70, with its padding kept.
  EXPECT_EQ(r.Titulos()[1].NossoNumero, "2       ");
}

TEST(RetornoCnab400Itau, RemessaEscritaPelaTabelaDeRetornoVoltaIgual) {
  // The return tables also write: what they write they read back.
  TituloDoBanco t("653");
  t.TipoOcorrencia = toRetornoBaixado;
  t.DataCredito = QDate(2024, 2, 29);
  t.ValorOutrosCreditos = rtl::Currency::FromCents(99);
  TcbCobranca escrita;
  // Midnight is used because the header carries only day, month and two-digit year, so the whole
  // QDateTime can come back equal.
  escrita.DataArquivo = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
  escrita.NumeroArquivo = 7;
  cnab::Contexto ch{escrita, t};
  cnab::Contexto cd{escrita, t, 0, 1};
  cnab::Contexto ct{escrita, t, 0, 2};
  rtl::TStringList l;
  l.Add(cnab400::itau::HeaderRetorno.Escrever(ch));
  l.Add(cnab400::itau::DetalheRetorno.Escrever(cd));
  l.Add(cnab400::Trailer.Escrever(ct));
  TcbCobranca lida;
  // The file is read with the 653 rules, and the bank code written in the detail comes back as
  // 653.
  EXPECT_TRUE(RegrasDoBanco("653", Operacao::LerRetorno).LerRetorno(lida, l));
  EXPECT_EQ(lida.NumeroArquivo, 7);
  EXPECT_EQ(lida.DataArquivo, escrita.DataArquivo);
  ASSERT_EQ(lida.Titulos().Count(), 1);
  const TcbTitulo& r = lida.Titulos()[0];
  EXPECT_EQ(r.TipoOcorrencia, toRetornoBaixado);
  EXPECT_EQ(r.DataCredito, t.DataCredito);
  EXPECT_EQ(r.ValorDocumento, t.ValorDocumento);
  EXPECT_EQ(r.ValorOutrosCreditos, t.ValorOutrosCreditos);
  EXPECT_EQ(r.EspecieDocumento, edDuplicataMercantil);
  EXPECT_EQ(r.Cedente->ContaBancaria->Banco.Codigo(), "653");
}

}  // namespace
}  // namespace talvo::slip
