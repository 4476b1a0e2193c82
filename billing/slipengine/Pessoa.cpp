/*
 * Holds a bank's three-character code, storing "000" as empty, and derives its check digit with
 * Modulo11 and its name from the rules registered for that code.
 */
#include "billing/slipengine/Pessoa.h"

#include "billing/slipengine/Formatar.h"
#include "billing/slipengine/Modulos.h"
#include "billing/slipengine/Registro.h"

namespace talvo::slip {

void TcbBanco::SetCodigo(const QString& codigo) {
  const QString normal = Formatar(codigo, 3);
  codigo_ = normal == u"000" ? QString() : normal;
}

QString TcbBanco::Digito() const { return codigo_.isEmpty() ? QString() : Modulo11(codigo_, 9, false); }

QString TcbBanco::Nome() const { return RegrasDoBanco(codigo_, Operacao::Nome).GetNomeBanco(); }

}  // namespace talvo::slip
