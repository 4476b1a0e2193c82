/*
 * Checks the text report of a TcbCobranca. A nine-line header of file data is framed by lines of
 * '='. Each title then gets a block of labelled lines closed by a blank line and a line of '-'. A
 * block's lines depend on the title's dates, nonzero values, non-blank texts, inscription type and
 * bank rules, and a bank without rules makes the report fail.
 */
#include "slipengine/model/Cobranca.h"

#include "Cnab.h"
#include "Mensagem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvo::slip {
namespace {

using namespace teste;
using testing::Contains;
using testing::Not;

// Frame of the header and rule closing each title block, 80 characters wide.
const QString kIgual(80, u'=');
const QString kTraco(80, u'-');

TEST(Relatorio, ColecaoVaziaTemNoveLinhas) {
  TcbCobranca cobranca;
  cobranca.NomeArquivo = "/tmp/ret.txt";
  cobranca.NumeroArquivo = 12;
  cobranca.DataArquivo = QDateTime(QDate(2024, 1, 31), QTime(0, 0));
  // With LayoutArquivo and TipoMovimento left unset the header shows CNAB400 and Retorno, and a
  // midnight time shows the date alone.
  const QStringList esperado = {kIgual,
                                "",
                                "Nome do arquivo  : /tmp/ret.txt",
                                "Número do arquivo: 12",
                                "Data do arquivo  : 31/01/2024",
                                "Layout do arquivo: CNAB400",
                                "Tipo de movimento: Retorno",
                                "",
                                kIgual};
  EXPECT_EQ(cobranca.GerarRelatorio().Lines(), esperado);
}

TEST(Relatorio, DataComHoraLayoutEMovimento) {
  TcbCobranca cobranca;
  cobranca.DataArquivo = QDateTime(QDate(2024, 1, 31), QTime(14, 5, 9));
  cobranca.LayoutArquivo = laCNAB240;
  cobranca.TipoMovimento = tmRemessaTeste;
  const QStringList linhas = cobranca.Relatorio().Lines();
  // A time other than midnight is added after the date.
  EXPECT_EQ(linhas[4], "Data do arquivo  : 31/01/2024 14:05:09");
  EXPECT_EQ(linhas[5], "Layout do arquivo: CNAB240");
  EXPECT_EQ(linhas[6], "Tipo de movimento: Remessa - Teste");
  cobranca.LayoutArquivo = laOutro;
  cobranca.TipoMovimento = tmOutro;
  EXPECT_EQ(cobranca.Relatorio().Lines()[5], "Layout do arquivo: Outro");
  EXPECT_EQ(cobranca.Relatorio().Lines()[6], "Tipo de movimento: Outro");
}

TEST(Relatorio, BlocoDeUmTituloLiquidado) {
  TituloDoBanco t("341");
  t.TipoOcorrencia = toRetornoLiquidado;
  // The code is trimmed and joined to its digit by a hyphen, giving 12345-6.
  t.Cedente->CodigoCedente = " 12345 ";
  t.Cedente->DigitoCodigoCedente = "6";
  t.DataCredito = QDate(2024, 4, 2);
  t.ValorDocumento = rtl::Currency::FromCents(150000);
  t.ValorDespesaCobranca = rtl::Currency::FromCents(250);
  t.ValorDesconto = rtl::Currency::FromCents(20);
  t.ValorMoraJuros = rtl::Currency::FromCents(10);
  t.ValorOutrosCreditos = rtl::Currency::FromCents(30);
  t.ValorOutrasDespesas = rtl::Currency::FromCents(5);
  t.Instrucoes.Add("Não receber após o vencimento");
  t.Instrucoes.Add("Multa de 2%");
  TcbCobranca cobranca;
  cobranca.Titulos().Add(t);

  // Valor do crédito is 1500,00 − 2,50 − 0,20 + 0,10 + 0,30 − 0,05 = 1497,65, so other expenses
  // count though they get no line of their own. The instructions are joined into one line by a
  // line break pair; fields not set here come from TituloDoBanco.
  const QStringList esperado = {
      "",
      "Tipo ocorrência  : O título foi liquidado",
      "Seu número       : NF123/1",
      "Nosso número     : 1234567",
      "Carteira         : 109",
      "Número documento : 123/1",
      "Data documento   : 01/03/2024",
      "Data vencimento  : 01/04/2024",
      "Data crédito     : 02/04/2024",
      "Valor documento  : 1.500,00",
      "Despesa cobrança : 2,50",
      "Valor desconto   : 0,20",
      "Valor mora/juros : 0,10",
      "Outros acréscimos: 0,30",
      "Valor do crédito : 1.497,65",
      "CEDENTE",
      " Nome / CNPJ     : Frigorífico São João Ltda / 12.345.678/0001-99",
      " Banco/Ag./Conta : 341-7 - Banco Itaú S.A. / 57 / 123-4",
      " Código cedente  : 12345-6",
      "SACADO",
      " Nome / CPF      : Açougue Central /    .123.456.789-01",
      " Endereço        : Rua das Flores 10 sala 2 - Centro - Goiânia - GO - 74000-000",
      "<INSTRUÇÕES>     :",
      "Não receber após o vencimento\r\nMulta de 2%",
      "",
      kTraco,
  };
  // mid(9) skips the nine header lines.
  EXPECT_EQ(cobranca.GerarRelatorio().Lines().mid(9), esperado);
}

TEST(Relatorio, LinhasQueDependemDoTitulo) {
  // Each case changes one aspect of a bank 341 title and lists lines that must or must not appear.
  // A date turns a value into a per-day line, and a zero value or blank text drops its line. The
  // inscription type picks the label and mask, and an occurrence without its own text gets a
  // generic one.
  const struct {
    const char* nome;
    void (*preencher)(TcbTitulo&);
    std::vector<const char*> presentes, ausentes;
  } casos[] = {
      {"desconto com data",
       [](TcbTitulo& t) {
         t.ValorDesconto = rtl::Currency::FromCents(100);
         t.DataDesconto = QDate(2024, 3, 20);
       },
       {"Desconto até     : 20/03/2024", "Vr. desconto/dia : 1,00"},
       {"Valor desconto   : 1,00"}},
      {"juros com data",
       [](TcbTitulo& t) {
         t.ValorMoraJuros = rtl::Currency::FromCents(7);
         t.DataMoraJuros = QDate(2024, 4, 2);
       },
       {"Juros a partir de: 02/04/2024", "Valor juros/dia  : 0,07"},
       {"Valor mora/juros : 0,07"}},
      {"sem crédito nem valores",
       [](TcbTitulo&) {},
       {"Valor documento  : 1,50"},
       {"Valor do crédito : 1,50", "Despesa cobrança : 0,00", "<INSTRUÇÕES>     :"}},
      {"abatimento, IOF, protesto e baixa",
       [](TcbTitulo& t) {
         t.DataAbatimento = QDate(2024, 3, 10);
         t.ValorAbatimento = rtl::Currency::FromCents(5);
         t.ValorIOF = rtl::Currency::FromCents(6);
         t.DataProtesto = QDate(2024, 4, 6);
         t.DataBaixa = QDate(2024, 5, 1);
         t.DataOcorrencia = QDate(2024, 3, 2);
       },
       {"Abatimento até   : 10/03/2024", "Valor abatimento : 0,05", "Valor IOF        : 0,06",
        "Protestar em     : 06/04/2024", "Baixar em        : 01/05/2024", "Data ocorrência  : 02/03/2024"},
       {}},
      {"ocorrência sem texto próprio",
       [](TcbTitulo& t) { t.TipoOcorrencia = toRetornoLiquidadoParcialmente; },
       {"Tipo ocorrência  : Outra ocorrência não identificada"},
       {}},
      {"outras inscrições",
       [](TcbTitulo& t) {
         t.Sacado.TipoInscricao = tiOutro;
         t.Cedente->TipoInscricao = tiPessoaFisica;
       },
       {" Nome / Inscrição: Açougue Central / 12345678901",
        " Nome / CPF      : Frigorífico São João Ltda /    .123.456.780-00"},
       {}},
      {"textos em branco",
       [](TcbTitulo& t) {
         t.SeuNumero = "  ";
         t.Carteira = "";
         t.MotivoRejeicaoComando = "A1";
       },
       {"Motivo rejeição  : A1"},
       {"Seu número       :   ", "Carteira         : "}},
  };
  for (const auto& caso : casos) {
    TituloDoBanco t("341");
    // Eleven digits under pessoa jurídica; the pessoa física case shows them laid into the CPF
    // mask, leading blanks included.
    t.Cedente->NumeroCPFCGC = "12345678000";
    t.Cedente->TipoInscricao = tiPessoaJuridica;
    caso.preencher(t);
    TcbCobranca cobranca;
    cobranca.Titulos().Add(t);
    const QStringList linhas = cobranca.GerarRelatorio().Lines();
    for (const char* p : caso.presentes) EXPECT_THAT(linhas, Contains(QString::fromUtf8(p))) << caso.nome;
    for (const char* a : caso.ausentes) EXPECT_THAT(linhas, Not(Contains(QString::fromUtf8(a)))) << caso.nome;
  }
}

TEST(Relatorio, NossoNumeroComDigitoDoBanco) {
  TituloDoBanco t("341");
  // With the flag set, the nosso número is followed by a hyphen and its check digit.
  t.Cedente->ContaBancaria->ImprimirDigitoBoleto = 1;
  TcbCobranca cobranca;
  cobranca.Titulos().Add(t);
  EXPECT_THAT(cobranca.GerarRelatorio().Lines(),
              Contains("Nosso número     : 1234567-" + cobranca.Titulos()[0].CalcularDigitoNossoNumero()));
}

TEST(Relatorio, BancoSemRegrasRecusaORelatorio) {
  TituloDoBanco t("999");
  TcbCobranca cobranca;
  cobranca.Titulos().Add(t);
  // Bank 999 has no rules, so generating the report raises this message instead of giving a text.
  EXPECT_EQ(Mensagem([&] { (void)cobranca.GerarRelatorio(); }), "O banco 999 não está disponível");
}

}  // namespace
}  // namespace talvo::slip
