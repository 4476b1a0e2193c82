/*
 * Fills a title for a given bank code with a fixed payee account, payer, document, dates and
 * value, so the slip tests can print, render or encode it. Tests then change single fields, such
 * as NossoNumero, to check refusals.
 */
#include "TituloDeTeste.h"

#include "slipengine/model/Registro.h"

namespace talvo::slip::forms {

void PreencherTitulo(TcbTitulo& t, const QString& banco) {
  // Registers the banks before SetCodigo looks the code up.
  RegistraBancos();
  TcbContaBancaria& conta = *t.Cedente->ContaBancaria;
  conta.Banco.SetCodigo(banco);
  conta.CodigoAgencia = "1234";
  conta.DigitoAgencia = "5";
  conta.PostoAgencia = "12";
  conta.NumeroConta = "12345";
  conta.DigitoConta = "67";
  conta.TipoContrato = "12";
  conta.NumeroContrato = "1234567";
  conta.DigitoContrato = "8";
  conta.ImprimirDigitoBoleto = 1;
  t.Cedente->CodigoCedente = "1234567";
  t.Cedente->DigitoCodigoCedente = "1";
  t.Cedente->CodigoConvenio = "1234567";
  t.Cedente->CodigoEmpresaBanco = "12345678";
  t.Cedente->Nome = "Frigorífico Vale do Talvo Ltda";
  t.Cedente->RazaoSocial = "Frigorífico Vale do Talvo Ltda";
  t.Cedente->NumeroCPFCGC = "12345678000195";
  t.Carteira = "12";
  t.NossoNumero = "1234567";
  t.NumeroDocumento = "1234-1";
  t.Parcela = "001";
  t.DataJuliana = "0255";
  t.DataDocumento = QDate(2026, 4, 20);
  t.DataVencimento = QDate(2026, 5, 20);
  // 123456 cents gives a value of 1234.56.
  t.ValorDocumento = rtl::Currency::FromCents(123456);
  t.Sacado.Nome = "Distribuidora Amazônia Alimentos Ltda";
  t.Sacado.TipoInscricao = tiPessoaJuridica;
  t.Sacado.NumeroCPFCGC = "07123456000180";
  *t.Sacado.Endereco = {"Avenida Djalma Batista", "1200", "Sala 3", "Chapada", "Manaus", "AM", "69050010", {}};
}

}  // namespace talvo::slip::forms
