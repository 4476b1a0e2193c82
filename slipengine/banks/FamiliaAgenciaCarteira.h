#pragma once
// Banks whose digit and free field run over agency, wallet and nosso número (Modulo 10); each bank
// prints its own agency and nosso-número boxes.

#include "slipengine/banks/Campos.h"
#include "slipengine/model/Regras.h"

namespace talvo::slip {

struct TextosAgenciaCarteira {
  QString (*agenciaCodigoCedente)(const TcbTitulo&);
  QString (*nossoNumero)(const TcbTitulo&);
  bool usoBancoAparado;  // otherwise UsoBanco as it stands
};

class FamiliaAgenciaCarteira : public TcbBancoRegras {
 public:
  FamiliaAgenciaCarteira(QString codigo, QString nome, Arquivos arquivos, TextosAgenciaCarteira textos,
                         TBoletoDoBanco boleto = {})
      : TcbBancoRegras(std::move(codigo), std::move(nome), arquivos, std::move(boleto)), textos_(textos) {}

  QString CalcularDigitoNossoNumero(const TcbTitulo& t) const override;
  QString GetCampoLivreCodigoBarra(const TcbTitulo& t) const override;
  void FormatarBoleto(const TcbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                      QString& AEspecieDocumento, QString& AUsoBanco) const override;

 private:
  TextosAgenciaCarteira textos_;
};

}  // namespace talvo::slip
