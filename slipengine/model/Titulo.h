#pragma once
// One title: a bank slip to issue, register or report on.

#include "platform/rtl/Component.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/StringList.h"
#include "slipengine/model/Pessoa.h"
#include "slipengine/model/Tipos.h"

#include <QDate>
#include <QString>
#include <cstddef>

namespace talvo::slip {

class TcbCobCodBar;

// Everything a copy of a title carries (see TcbTitulo::Assign). Dates are calendar dates; a null date is
// "not set". The payee and the guarantor are shared by copies until one is changed: the titles of a file
// carry one payee between them.
struct TcbTituloDados {
  TTipoOcorrencia TipoOcorrencia = toRemessaRegistrar;
  QString OcorrenciaOriginal;
  QString MotivoRejeicaoComando;
  QString LocalPagamento = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
  Partilhado<TcbCedente> Cedente;
  TcbPessoa Sacado;
  Partilhado<TcbPessoa> SacadoAvalista;
  QString SeuNumero;
  QString NossoNumero;  // without its check digit
  QString NumeroDocumento;
  QString Carteira;
  TAceiteDocumento AceiteDocumento = adNao;
  TImprimeComprovanteEntrega ImprimeComprovanteEntrega = aNao;
  TImprimeFichaRegistro ImprimeFichaRegistro = tNao;
  TEspecieDocumento EspecieDocumento = edRecibo;
  QDate DataProcessamento, DataDocumento, DataVencimento, DataOcorrencia, DataCredito, DataAbatimento, DataDesconto,
      DataMoraJuros, DataProtesto, DataBaixa;
  rtl::Currency ValorDocumento, ValorDespesaCobranca, ValorAbatimento, ValorDesconto, ValorMoraJuros, ValorIOF,
      ValorOutrasDespesas, ValorOutrosCreditos;
  rtl::TStringList Instrucoes;
  TEmissaoBoleto EmissaoBoleto = ebClienteEmite;
  rtl::Currency DescontoAbatimento;
  rtl::Currency ValorCobrado;
  QString Parcela;
  int TipoIdentificadorBoleto = 4;
  int CobrancaRegistrada = 1;  // 1 registered collection; banks and forms branch on it
  int GeraObsevacaoPadraoVariaveis = 0;
};

class TcbTitulo : public rtl::TComponent, public TcbTituloDados {
 public:
  explicit TcbTitulo(rtl::TComponent* owner = nullptr) : rtl::TComponent(owner) {}
  // A copy of what Assign copies, made in one pass: readers build every title of a file from one model.
  explicit TcbTitulo(const TcbTituloDados& dados, rtl::TComponent* owner = nullptr)
      : rtl::TComponent(owner), TcbTituloDados(dados) {}

  // Titles of this class live in large blocks (see BlocosDeMemoria); derived ones on the heap.
  static void* operator new(std::size_t tamanho);
  static void operator delete(void* p, std::size_t tamanho);

  // The working values DataJuliana and ChaveASBACE stay the receiver's own.
  void Assign(const TcbTitulo& other) { static_cast<TcbTituloDados&>(*this) = other; }

  // The nosso número's check digit, from the rules of the payee's bank.
  QString CalcularDigitoNossoNumero() const;
  QString DigitoNossoNumero() const { return CalcularDigitoNossoNumero(); }

  // A new barcode on every call. Leaves in ChaveASBACE what the bank keeps of the free field for its slip
  // (TcbBancoRegras::ChaveASBACE). Refuses, naming the bank, a title without a due date, one due before
  // the factor's base, an amount beyond ten digits of cents, or a bank free field that is not 25 digits.
  TcbCobCodBar CodigoBarra();

  // The three texts read as numbers and added, in the shortest form (12, 34 and 5 give 51).
  static QString ModuloHsbc(const QString& valor1, const QString& valor2, const QString& valor3);

  QString DataJuliana;  // the due date as a Julian text, filled by the caller where a bank needs it
  QString ChaveASBACE;
};

}  // namespace talvo::slip
