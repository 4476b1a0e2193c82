#pragma once
// What a bank's rules answer about a title. One object per bank, without state, registered at load.

#include "platform/rtl/StringList.h"
#include "slipengine/model/BoletoDoBanco.h"
#include "slipengine/model/LinhasDaRemessa.h"
#include "slipengine/model/LinhasDoRetorno.h"

#include <QString>
#include <utility>

namespace talvo::slip {

class TcbTitulo;
class TcbCobranca;

// The engine's operations on a bank, each with its refusal when the bank has no rules or lacks it.
enum class Operacao { Nome, DigitoNossoNumero, CodigoBarra, FormatarBoleto, GerarRemessa, LerRetorno };

// What a bank does with remittance and return files.
enum class Arquivos {
  Recusa,                    // refuses both
  RecusaRetornoComoRemessa,  // refuses both; the return refusal speaks of a remittance file
  Nenhum,                    // returns False and touches nothing
  Cnab,                      // writes and reads its CNAB files
};

class TcbBancoRegras {
 public:
  TcbBancoRegras(QString codigo, QString nome, Arquivos arquivos, TBoletoDoBanco boleto = {})
      : codigo_(std::move(codigo)), nome_(std::move(nome)), arquivos_(arquivos), boleto_(std::move(boleto)) {}
  virtual ~TcbBancoRegras() = default;

  const QString& Codigo() const { return codigo_; }
  QString GetNomeBanco() const { return nome_; }
  // What the bank's printed slip does its own way.
  const TBoletoDoBanco& Boleto() const { return boleto_; }
  // The slip's texts that may follow the title's account; by default those the bank declares.
  virtual QString CodigoNoBoleto(const TcbTitulo&) const { return boleto_.CodigoNoBoleto; }
  virtual QString LegendaLocalPagamento(const TcbTitulo&) const { return boleto_.LegendaLocalPagamento; }

  // Each of these refuses with its operation's message unless the bank gives it.
  virtual QString CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const;
  // The 25 digits of barcode positions 20 to 44.
  virtual QString GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const;
  // What the title keeps of the free field as its ChaveASBACE: nothing, unless the bank prints it.
  virtual QString ChaveASBACE(const QString&) const { return {}; }
  // The texts of the slip's bank boxes; an output the bank leaves alone keeps the caller's value.
  virtual void FormatarBoleto(const TcbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                              QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const;
  virtual bool GerarRemessa(TcbCobranca& ACobranca, LinhasDaRemessa& Remessa) const;
  // The lines are a list in memory or the file read as it goes.
  virtual bool LerRetorno(TcbCobranca& ACobranca, LinhasDoRetorno Retorno) const;

  // What GerarRemessa or LerRetorno do for a bank without files of its own: refuse with the bank's code
  // and name, or return False; neither touches the collection or the lines. Banks with CNAB files
  // override the two operations.
  bool ArquivoIndisponivel(Operacao operacao) const;

  // The operation's refusal for a bank code that has no rules.
  [[noreturn]] static void RecusarBanco(Operacao operacao, const QString& codigo);

 protected:
  [[noreturn]] void Indisponivel(Operacao operacao) const;

 private:
  QString codigo_;
  QString nome_;
  Arquivos arquivos_;
  TBoletoDoBanco boleto_;
};

}  // namespace talvo::slip
