#include "billing/slipengine/Pessoa.h"

#include "billing/slipengine/Formatar.h"
#include "billing/slipengine/Modulos.h"
#include "billing/slipengine/Registro.h"

namespace talvo::slip {

void TcbBanco::SetCodigo(const QString& codigo)
{
    const QString normal = Formatar(codigo, 3);
    m_codigo = normal == u"000" ? QString() : normal;
}

QString TcbBanco::Digito() const
{
    return m_codigo.isEmpty() ? QString() : Modulo11(m_codigo, 9, false);
}

QString TcbBanco::Nome() const
{
    return RegrasDoBanco(m_codigo, Operacao::Nome).GetNomeBanco();
}

}  // namespace talvo::slip
