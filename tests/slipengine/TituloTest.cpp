/*
 * Checks the title model: how a bank code is normalised and given its check digit and name, the
 * values a new title starts with, how a bank code is resolved to its registered rules, and how
 * Assign copies a title. Tests that read a bank's name, digit or rules register the banks first,
 * through RegistraBancos or the test bank's own registration. The rest build titles directly and
 * need no registry.
 */
#include "slipengine/model/Titulo.h"

#include "BancoDeTeste.h"
#include "Mensagem.h"
#include "platform/rtl/Exceptions.h"
#include "slipengine/model/CodigoBarras.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvo::slip {
namespace {

using teste::Mensagem;

using testing::HasSubstr;

// SetCodigo keeps the last three characters and pads shorter codes with zeros: "1" becomes "001"
// and "12341" becomes "341". The digit and the name then follow the normalised code, so the same
// object reports "9" and then "7" as its code changes.
TEST(TcbBanco, NormalizaOCodigoEmTresDigitos) {
  RegistraBancos();
  TcbBanco banco;
  banco.SetCodigo("1");
  EXPECT_EQ(banco.Codigo(), "001");
  EXPECT_EQ(banco.Digito(), "9");
  EXPECT_EQ(banco.Nome(), "Banco do Brasil SA");
  banco.SetCodigo("12341");
  EXPECT_EQ(banco.Codigo(), "341");
  EXPECT_EQ(banco.Digito(), "7");
  banco.SetCodigo("237");
  EXPECT_EQ(banco.Digito(), "2");
  banco.SetCodigo("104");
  EXPECT_EQ(banco.Digito(), "0");
}

// Each of "0", "", and "000" clears a code already set, leaving Codigo and Digito empty. Nome does
// not return an empty name: it throws, and the message still shows the code as 000.
TEST(TcbBanco, CodigoZeroOuVazioEsvaziaOCodigoEONomeERecusado) {
  RegistraBancos();
  for (const char* valor : {"0", "", "000"}) {
    TcbBanco banco;
    banco.SetCodigo("341");
    banco.SetCodigo(valor);
    EXPECT_EQ(banco.Codigo(), "") << valor;
    EXPECT_EQ(banco.Digito(), "") << valor;
    // The lambda discards Nome's result because only the failure text is compared.
    EXPECT_EQ(Mensagem([&] { (void)banco.Nome(); }), "O banco 000 não está disponível") << valor;
  }
}

// The defaults of a default-constructed title: registered collection on as 1, identifier type 4,
// no acceptance, the client issues the slip, no valid due date and a zero document value.
TEST(TcbTitulo, ValoresIniciais) {
  const TcbTitulo titulo;
  EXPECT_EQ(titulo.LocalPagamento, "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
  EXPECT_EQ(titulo.EspecieDocumento, edRecibo);
  EXPECT_EQ(titulo.CobrancaRegistrada, 1);
  EXPECT_EQ(titulo.TipoIdentificadorBoleto, 4);
  EXPECT_EQ(titulo.AceiteDocumento, adNao);
  EXPECT_EQ(titulo.EmissaoBoleto, ebClienteEmite);
  EXPECT_FALSE(titulo.DataVencimento.isValid());
  EXPECT_EQ(titulo.ValorDocumento, rtl::Currency());
}

// A code with no registered rules makes both the barcode and the NossoNumero check digit fail with
// the same message naming that code.
TEST(TcbTitulo, BancoSemRegrasRecusaBoletoEDigito) {
  RegistraBancos();
  TcbTitulo titulo;
  titulo.Cedente->ContaBancaria->Banco.SetCodigo("999");
  titulo.DataVencimento = QDate(2020, 1, 1);
  const QString esperado = "Os boletos para o banco 999 não estão disponíveis";
  EXPECT_EQ(Mensagem([&] { (void)titulo.CodigoBarra(); }), esperado);
  EXPECT_EQ(Mensagem([&] { (void)titulo.CalcularDigitoNossoNumero(); }), esperado);
}

// Code 229 is an alias. CodigoDoBanco maps it to 237, and the rules found for the barcode
// operation are the very object registered as TcbBanco237, compared by address.
TEST(TcbTitulo, Banco229UsaAsRegrasDe237) {
  RegistraBancos();
  TcbTitulo titulo;
  titulo.Cedente->ContaBancaria->Banco.SetCodigo("229");
  EXPECT_EQ(CodigoDoBanco("229"), "237");
  EXPECT_EQ(&RegrasDoBanco("229", Operacao::CodigoBarra), FindClass("TcbBanco237"));
}

// An error raised inside a bank's rules reaches the caller as it is. With the test bank, "12a"
// ends in EConvertError, while "901" yields digit "9".
TEST(TcbTitulo, ExcecaoDasRegrasChegaAoChamador) {
  teste::RegistraBancoDeTeste();
  TcbTitulo titulo;
  titulo.Cedente->ContaBancaria->Banco.SetCodigo(teste::kBancoDeTeste);
  titulo.NossoNumero = "12a";
  EXPECT_THROW((void)titulo.CalcularDigitoNossoNumero(), rtl::EConvertError);
  titulo.NossoNumero = "901";
  EXPECT_EQ(titulo.CalcularDigitoNossoNumero(), "9");
}

// Assign copies the nested beneficiary, its address and bank account, the payer, the values and
// the instruction list into objects the copy owns. DataJuliana and ChaveASBACE are not taken from
// the source.
TEST(TcbTitulo, AssignCopiaEmObjetosPropriosEGuardaOsValoresDeTrabalho) {
  TcbTitulo origem;
  origem.Cedente->Nome = "Frigorífico";
  origem.Cedente->Endereco->Cidade = "Goiânia";
  origem.Cedente->ContaBancaria->Banco.SetCodigo("341");
  origem.Cedente->ContaBancaria->NumeroConta = "12345";
  origem.Cedente->ContaBancaria->BancoCorrespondente = "422";
  origem.Cedente->ContaBancaria->CIP = "130";
  origem.Cedente->ContaBancaria->BoletoResponsabilidade = "S";
  origem.Cedente->ContaBancaria->ImprimirDigitoBoleto = 1;
  origem.Cedente->ContaBancaria->NossoNumeroRegraPadrao = 1;
  origem.Cedente->IdentificacaoEmpresa = "ID";
  origem.Cedente->CodigoEmpresaBanco = "87654321";
  origem.Sacado.Nome = "Pagador";
  origem.NossoNumero = "123";
  origem.DataVencimento = QDate(2024, 5, 6);
  origem.ValorDocumento = rtl::Currency::FromCents(12345);
  origem.Instrucoes.Add("Não receber após o vencimento");
  origem.DataJuliana = "0255";
  origem.ChaveASBACE = "origem";

  TcbTitulo copia;
  copia.DataJuliana = "1111";
  copia.ChaveASBACE = "copia";
  copia.Assign(origem);
  // These edits to the source after Assign must not show in the copy, which proves the nested
  // objects and the list are not shared.
  origem.Cedente->Endereco->Cidade = "Outra";
  origem.Cedente->ContaBancaria->NumeroConta = "99999";
  origem.Instrucoes.Clear();

  const TcbContaBancaria& conta = *copia.Cedente->ContaBancaria;
  EXPECT_EQ(copia.Cedente->Nome, "Frigorífico");
  EXPECT_EQ(copia.Cedente->Endereco->Cidade, "Goiânia");
  EXPECT_EQ(conta.Banco.Codigo(), "341");
  EXPECT_EQ(conta.NumeroConta, "12345");
  EXPECT_EQ(conta.BancoCorrespondente, "422");
  EXPECT_EQ(conta.CIP, "130");
  EXPECT_EQ(conta.BoletoResponsabilidade, "S");
  EXPECT_EQ(conta.ImprimirDigitoBoleto, 1);
  EXPECT_EQ(conta.NossoNumeroRegraPadrao, 1);
  EXPECT_EQ(copia.Cedente->IdentificacaoEmpresa, "ID");
  EXPECT_EQ(copia.Cedente->CodigoEmpresaBanco, "87654321");
  EXPECT_EQ(copia.Sacado.Nome, "Pagador");
  EXPECT_EQ(copia.NossoNumero, "123");
  EXPECT_EQ(copia.DataVencimento, QDate(2024, 5, 6));
  EXPECT_EQ(copia.ValorDocumento, rtl::Currency::FromCents(12345));
  ASSERT_EQ(copia.Instrucoes.Count(), 1);
  EXPECT_EQ(copia.Instrucoes.Strings(0), "Não receber após o vencimento");
  // The working values set on copia before Assign survive it unchanged.
  EXPECT_EQ(copia.DataJuliana, "1111");
  EXPECT_EQ(copia.ChaveASBACE, "copia");
}

// ModuloHsbc adds the three numeric strings, 12 + 34 + 5 = 51. A non-numeric argument raises
// EConvertError instead of being read as zero.
TEST(TcbTitulo, ModuloHsbcSomaOsTresNumeros) {
  EXPECT_EQ(TcbTitulo::ModuloHsbc("12", "34", "5"), "51");
  EXPECT_THROW(TcbTitulo::ModuloHsbc("12", "x", "5"), rtl::EConvertError);
}

}  // namespace
}  // namespace talvo::slip
