/*
 * Tests bank 104's CNAB400 remittance writer and return reader. The remittance tests write titles
 * and check header, detail and trailer span by span. The return tests build 400-column lines with
 * HeaderRetorno, DetalheRetorno and Trailer. They read those lines either from a file through the
 * collection or directly through caixa::LerRetornoCNAB400, checking how three-digit occurrence
 * codes map to TTipoOcorrencia.
 */
#include "slipengine/cnab/Caixa.h"

#include "Cnab.h"
#include "Mensagem.h"

#include <gtest/gtest.h>

namespace talvo::slip {
namespace {

using namespace teste;

const TcbBancoRegras& Caixa() { return teste::Regras("104"); }

rtl::TStringList Remessa400(TcbCobranca& cobranca) { return Remessa(cobranca, laCNAB400); }

// One title gives a header, a detail and a trailer, each 400 columns wide. Their sequence numbers
// at the end of each line run 000001, 000002 and 000003.
TEST(RemessaCnab400Caixa, HeaderDetalheETrailer) {
  TcbCobranca cobranca;
  cobranca.DataArquivo = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
  cobranca.NumeroArquivo = 42;
  TituloDoBanco t("104");
  t.Instrucoes.Add("A");
  t.Instrucoes.Add("B");
  cobranca.Titulos().Add(t);
  const rtl::TStringList l = Remessa400(cobranca);
  ASSERT_EQ(l.Count(), 3);
  for (const QString& linha : l.Lines()) EXPECT_EQ(linha.size(), 400);

  const QString& h = l.Strings(0);
  // After COBRANCA comes agency 0057, then account 00000000123 and its digit 4, all taken from
  // TituloDoBanco's 57, 123 and 4.
  EXPECT_EQ(Em(h, 1, 46), "01REMESSA01COBRANCA       0057000000001234    ");
  EXPECT_EQ(Em(h, 77, 100), "104C ECON FEDERAL 050324");
  // File number 42 is padded to five digits, followed by the header's sequence 000001.
  EXPECT_EQ(Em(h, 390, 400), "00042000001");

  const QString& d = l.Strings(1);
  const struct {
    int inicio, fim;
    QString esperado;
  } campos[] = {
      {1, 37, "102123456780001990057000000001234  00"},
      {38, 62, "NF123/1" + QString(18, u' ')},
      // The nosso número and its digit: Modulo 11 of 00000000001234567 is 9.
      {63, 76, "00012345679   "},
      {77, 106, "A  B" + QString(26, u' ')},
      {107, 126, "0901NF123/1   010424"},
      {127, 160,
       "0000000000150104000000"
       "9N010324    "},
      {161, 218, QString(58, u'0')},
      {219, 234, "0100012345678901"},
      {235, 274, "ACOUGUE CENTRAL" + QString(25, u' ')},
      {327, 351, "74000000GOIANIA        GO"},
      {352, 400,
       QString(16, u'0') + QString(22, u' ') +
           "00001"
           "000002"},
  };
  // Each span is reported with its bounds, so a failure shows which field differs.
  for (const auto& c : campos) EXPECT_EQ(Em(d, c.inicio, c.fim), c.esperado) << c.inicio << "-" << c.fim;
  // The trailer is the digit 9, 393 blanks and the sequence 000003: 1 + 393 + 6 = 400.
  EXPECT_EQ(l.Strings(2), "9" + QString(393, u' ') + "000003");
}

// These fields ignore the title. A baixa still writes occurrence 01, a cheque still writes species
// 09 with N, and 99 cents of interest still leaves 161-173 as zeros.
TEST(RemessaCnab400Caixa, OcorrenciaEspecieEAceiteSaoFixos) {
  TituloDoBanco t("104");
  t.TipoOcorrencia = toRemessaBaixar;
  t.EspecieDocumento = edCheque;
  t.AceiteDocumento = adSim;
  t.ValorMoraJuros = rtl::Currency::FromCents(99);
  TcbCobranca cobranca;
  cobranca.Titulos().Add(t);
  const QString d = Remessa400(cobranca).Strings(1);
  EXPECT_EQ(Em(d, 109, 110), "01");
  EXPECT_EQ(Em(d, 148, 150), "09N");
  EXPECT_EQ(Em(d, 161, 173), QString(13, u'0'));
}

// A second title from bank 341 makes the whole remittance refused. A letter in the nosso número
// throws rtl::EConvertError when the number is converted.
TEST(RemessaCnab400Caixa, Recusas) {
  TcbCobranca cobranca;
  cobranca.Titulos().Add(TituloDoBanco("104"));
  cobranca.Titulos().Add(TituloDoBanco("341"));
  cobranca.LayoutArquivo = laCNAB400;
  LinhasDaRemessa linhas;
  EXPECT_EQ(Mensagem([&] { Caixa().GerarRemessa(cobranca, linhas); }),
            "Titulo não pertence ao banco 104 - Caixa Econ. Federal");

  TituloDoBanco letra("104");
  letra.NossoNumero = "12A";
  TcbCobranca outra;
  outra.Titulos().Add(letra);
  outra.LayoutArquivo = laCNAB400;
  EXPECT_THROW(Caixa().GerarRemessa(outra, linhas), rtl::EConvertError);
}

// A return header, with the bank code at 77 so a case can swap it. The file number 42 at 390 and
// the date 050324 at 95 are what the reader copies to the collection.
QString HeaderRetorno(const char* banco = "104") {
  return Linha(400, {{1, "02RETORNO01COBRANCA"},
                     {47, "FRIGORIFICO SAO JOAO"},
                     {77, banco},
                     {95, "050324"},
                     {390, "00042"},
                     {395, "000001"}});
}

QString DetalheRetorno(const char* ocorrencia) {
  const QString z(13, u'0');
  // Inscription code 01 is read as pessoa física. The line holds agency 0057, account 00000000123
  // with digit 4, the nosso número at 63 and carteira 09 at 107. It also holds 150, 250 and 7
  // cents for value, fees and interest, credit date 020424 at 294, and sequence 000002.
  return Linha(400, {{1, "1"},
                     {2, "01"},
                     {4, "00012345678901"},
                     {18, "0057"},
                     {22, "00000000123"},
                     {33, "4"},
                     {38, "NF123/1"},
                     {63, "0001234567"},
                     {80, ocorrencia},
                     {107, "09"},
                     {153, "0000000000150"},
                     {176, "0000000000250"},
                     {215, z},
                     {228, z},
                     {241, z},
                     {267, "0000000000007"},
                     {280, z},
                     {294, "020424"},
                     {325, "ACOUGUE CENTRAL"},
                     {395, "000002"}});
}

// The digit 9, 393 blanks, and the record count in six digits make up 400 columns.
QString Trailer(int registros) { return "9" + QString(393, u' ') + QString::number(registros).rightJustified(6, u'0'); }
const QString kTrailer = Trailer(3);

TEST(RetornoCnab400Caixa, LeOArquivoPelaColecao) {
  ColecaoEmPasta c;
  // The file uses bare \n line breaks and is still read.
  c.GravaLinhas({HeaderRetorno(), DetalheRetorno("021"), DetalheRetorno("099"), DetalheRetorno("050"), Trailer(5)},
                "\n");
  // Reading through the collection does not pass through the Regras helper, so the banks are
  // registered here.
  RegistraBancos();
  ASSERT_TRUE(c.cobranca.LerRetorno());
  EXPECT_EQ(c.cobranca.LayoutArquivo, laCNAB400);
  EXPECT_EQ(c.cobranca.NumeroArquivo, 42);
  EXPECT_EQ(c.cobranca.DataArquivo.date(), QDate(2024, 3, 5));
  ASSERT_EQ(c.cobranca.Titulos().Count(), 3);
  const TcbTitulo& t = c.cobranca.Titulos()[0];
  // Occurrence 021 reads as liquidado, 099 as recusado and 050 as outras, and each code is also
  // kept in MotivoRejeicaoComando.
  EXPECT_EQ(t.TipoOcorrencia, toRetornoLiquidado);
  EXPECT_EQ(t.MotivoRejeicaoComando, "021");
  EXPECT_EQ(t.Cedente->Nome, "FRIGORIFICO SAO JOAO");
  EXPECT_EQ(t.Cedente->ContaBancaria->Banco.Codigo(), "104");
  EXPECT_EQ(t.Cedente->TipoInscricao, tiPessoaFisica);
  EXPECT_EQ(t.Cedente->NumeroCPFCGC, "00012345678901");
  EXPECT_EQ(t.Cedente->ContaBancaria->CodigoAgencia, "0057");
  EXPECT_EQ(t.Cedente->ContaBancaria->NumeroConta, "00000000123");
  EXPECT_EQ(t.Cedente->ContaBancaria->DigitoConta, "4");
  EXPECT_EQ(t.NossoNumero, "0001234567");
  EXPECT_EQ(t.Carteira, "09");
  EXPECT_EQ(t.ValorDocumento, rtl::Currency::FromCents(150));
  EXPECT_EQ(t.ValorDespesaCobranca, rtl::Currency::FromCents(250));
  EXPECT_EQ(t.ValorMoraJuros, rtl::Currency::FromCents(7));
  EXPECT_EQ(t.DataCredito, QDate(2024, 4, 2));
  // The payer name keeps blanks up to its 30-column field.
  EXPECT_EQ(t.Sacado.Nome, "ACOUGUE CENTRAL" + QString(15, u' '));
  EXPECT_EQ(c.cobranca.Titulos()[1].TipoOcorrencia, toRetornoRegistroRecusado);
  EXPECT_EQ(c.cobranca.Titulos()[1].MotivoRejeicaoComando, "099");
  EXPECT_EQ(c.cobranca.Titulos()[2].TipoOcorrencia, toRetornoOutrasOcorrencias);
}

// Several codes can share one type, such as 012 and 030 for dados alterados. A code not in the
// table, such as 013, falls to outras ocorrências.
TEST(RetornoCnab400Caixa, CodigosDeOcorrencia) {
  const struct {
    const char* codigo;
    TTipoOcorrencia esperada;
  } casos[] = {{"001", toRetornoRegistroConfirmado},
               {"024", toRetornoBaixado},
               {"012", toRetornoDadosAlterados},
               {"030", toRetornoDadosAlterados},
               {"022", toRetornoLiquidado},
               {"029", toRetornoProtestoOuSustacaoEstornado},
               {"033", toRetornoBaixaOuLiquidacaoEstornada},
               {"013", toRetornoOutrasOcorrencias}};
  for (const auto& c : casos) {
    rtl::TStringList l = Lista({HeaderRetorno(), DetalheRetorno(c.codigo), kTrailer});
    TcbCobranca cobranca;
    ASSERT_TRUE(caixa::LerRetornoCNAB400(Caixa(), cobranca, l));
    ASSERT_EQ(cobranca.Titulos().Count(), 1);
    EXPECT_EQ(cobranca.Titulos()[0].TipoOcorrencia, c.esperada) << c.codigo;
  }
}

// Each case starts with layout CNAB240, so any change is visible. Empty input leaves the layout
// alone, a 240-wide first line sets laOutro, and a 400-wide first line sets laCNAB400 before the
// header or bank check refuses it.
TEST(RetornoCnab400Caixa, Recusas) {
  const struct {
    QStringList linhas;
    const char* mensagem;
    TLayoutArquivo layout;
  } casos[] = {
      {{}, "O retorno está vazio. Não há dados para processar", laCNAB240},
      {{Linha(240, {}), kTrailer}, "Tamanho de registro diferente de 400 bytes. Tamanho = 240 bytes", laOutro},
      {{Linha(400, {{1, "02RETORNO01"}}), kTrailer},
       "ret.txt não é um arquivo de retorno de cobrança com layout CNAB400",
       laCNAB400},
      {{HeaderRetorno("341"), kTrailer},
       "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal",
       laCNAB400},
  };
  for (const auto& c : casos) {
    rtl::TStringList l = Lista(c.linhas);
    TcbCobranca cobranca;
    cobranca.NomeArquivo = "ret.txt";
    cobranca.LayoutArquivo = laCNAB240;
    EXPECT_EQ(Mensagem([&] { caixa::LerRetornoCNAB400(Caixa(), cobranca, l); }), c.mensagem);
    EXPECT_EQ(cobranca.LayoutArquivo, c.layout) << c.mensagem;
  }
}

}  // namespace
}  // namespace talvo::slip
