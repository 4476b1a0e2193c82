/*
 * Normalises a bank code: SetCodigo zero-fills it to three digits, so "1" becomes "001" and an
 * empty code "000", which is stored as empty.
 */
#include "slipengine/model/Pessoa.h"

#include "slipengine/model/Formatar.h"
#include "slipengine/model/Modulos.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {

void TcbBanco::SetCodigo(const QString& codigo) {
  const QString normal = Formatar(codigo, 3);
  codigo_ = normal == u"000" ? QString() : normal;
}

QString TcbBanco::Digito() const { return codigo_.isEmpty() ? QString() : Modulo11(codigo_, 9, false); }

QString TcbBanco::Nome() const { return RegrasDoBanco(codigo_, Operacao::Nome).GetNomeBanco(); }

}  // namespace talvo::slip
