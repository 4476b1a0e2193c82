#pragma once
// The field notation of the bank rules: a property at a width is Formatar with "0" fill on the left.

#include "platform/rtl/Strings.h"
#include "slipengine/model/Formatar.h"
#include "slipengine/model/Modulos.h"
#include "slipengine/model/Titulo.h"

#include <QStringBuilder>
#include <algorithm>

namespace talvo::slip::campos {

// Rightmost characters, zero-filled on the left.
inline QString F(const QString& s, int largura) { return Formatar(s, largura, false, u'0'); }
// First characters, zero-filled on the right.
inline QString FEsquerda(const QString& s, int largura) { return Formatar(s, largura, true, u'0'); }
// Rightmost characters, blank-filled on the left.
inline QString FEspacos(const QString& s, int largura) { return Formatar(s, largura, false, u' '); }
// First characters, blank-filled on the right.
inline QString FEsquerdaEspacos(const QString& s, int largura) { return Formatar(s, largura, true, u' '); }

inline const TcbContaBancaria& Conta(const TcbTitulo& t) { return *t.Cedente->ContaBancaria; }
inline QString Agencia(const TcbTitulo& t, int largura) { return F(Conta(t).CodigoAgencia, largura); }
inline QString Carteira(const TcbTitulo& t, int largura) { return F(t.Carteira, largura); }
inline QString NossoNumero(const TcbTitulo& t, int largura) { return F(t.NossoNumero, largura); }
inline QString CodigoCedente(const TcbTitulo& t, int largura) { return F(t.Cedente->CodigoCedente, largura); }
inline QString NumeroConta(const TcbTitulo& t, int largura) { return F(Conta(t).NumeroConta, largura); }
inline QString UsoBancoAparado(const TcbTitulo& t) { return rtl::Trim(Conta(t).UsoBanco); }

// The digit as the title itself computes it, through its bank's rules.
inline QString DigitoDoTitulo(const TcbTitulo& t) { return t.CalcularDigitoNossoNumero(); }

// UsoBanco at the width, written only when it is not blank.
inline void UsoBancoSePreenchido(const TcbTitulo& t, int largura, QString& AUsoBanco) {
  if (!UsoBancoAparado(t).isEmpty()) AUsoBanco = F(Conta(t).UsoBanco, largura);
}

// The payee code at 7 positions, or at its own length when longer: a code is never cut.
inline QString CodigoCedenteInteiro(const TcbTitulo& t) {
  return CodigoCedente(t, std::max<int>(7, int(t.Cedente->CodigoCedente.size())));
}

}  // namespace talvo::slip::campos
