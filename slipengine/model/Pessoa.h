#pragma once
// Address, bank, account and person of a title. The address and the account are shared by copies until
// one of them is changed (see Partilhado): reach them with ->.

#include "slipengine/model/Partilhado.h"
#include "slipengine/model/Tipos.h"

#include <QString>

namespace talvo::slip {

struct TcbEndereco {
  QString Rua, Numero, Complemento, Bairro, Cidade;
  QString Estado;  // at most 2 characters
  QString CEP;     // at most 8 digits
  QString EMail;

  void Assign(const TcbEndereco& other) { *this = other; }
};

class TcbBanco {
 public:
  // Three digits, right-aligned and zero-filled, a longer value keeping its last three; "000" empties it.
  void SetCodigo(const QString& codigo);
  const QString& Codigo() const { return codigo_; }
  // Modulo 11 of the code; empty without a code.
  QString Digito() const;
  // From the bank's rules; an exception when the bank has none.
  QString Nome() const;

  void Assign(const TcbBanco& other) { SetCodigo(other.codigo_); }
  bool operator==(const TcbBanco& other) const { return codigo_ == other.codigo_; }

 private:
  QString codigo_;
};

struct TcbContaBancaria {
  TcbBanco Banco;
  QString CodigoAgencia, DigitoAgencia, PostoAgencia, NumeroConta, DigitoConta;
  // Correspondent bank, printed by the slip forms.
  QString BancoCorrespondente, CodigoAgenciaCorrespondente, DigitoAgenciaCorrespondente, NumeroContaCorrespondente,
      DigitoContaCorrespondente;
  QString CIP, NomeCliente, TipoConta, UsoBanco, TipoContrato, NumeroContrato, DigitoContrato;
  int ImprimirDigitoBoleto = 0;    // 1: the nosso número is shown with its digit
  int NossoNumeroRegraPadrao = 0;  // a bank-rule switch
  QString BoletoResponsabilidade;  // "S" switches a slip-form option

  void Assign(const TcbContaBancaria& other) { *this = other; }
};

struct TcbPessoa {
  TTipoInscricao TipoInscricao = tiPessoaFisica;
  QString NumeroCPFCGC, Nome, EnderecoCedente, RazaoSocial;
  Partilhado<TcbEndereco> Endereco;
  Partilhado<TcbContaBancaria> ContaBancaria;

  void Assign(const TcbPessoa& other) { *this = other; }
};

// The payee, with its agreement with the bank.
struct TcbCedente : TcbPessoa {
  QString CodigoConvenio, IdentificacaoEmpresa, CodigoEmpresaBanco, CodigoCedente, DigitoCodigoCedente;
  QString LinhaDigitavelRecibPagador;  // "1" switches a slip-form option
  bool Cedente7posicoes = false;       // a bank-rule switch

  void Assign(const TcbCedente& other) { *this = other; }
};

}  // namespace talvo::slip
