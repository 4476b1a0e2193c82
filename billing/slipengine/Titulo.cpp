/*
 * Implements the title's bank-dependent parts by delegating its nosso número check digit and
 * barcode free field to the rules registered for the Cedente's bank code. CodigoBarra refuses a
 * missing or too early due date, an amount outside ten digits and a free field that is not 25
 * digits, then assembles the code and inserts its check digit. Titles whose allocation size is
 * exactly sizeof(TcbTitulo) come from a shared block pool that is never destroyed.
 */
#include "billing/slipengine/Titulo.h"

#include "billing/slipengine/BlocosDeMemoria.h"
#include "billing/slipengine/CodigoBarras.h"
#include "billing/slipengine/Formatar.h"
#include "billing/slipengine/Modulos.h"
#include "billing/slipengine/Registro.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Strings.h"

namespace talvo::slip {
namespace {

constexpr qint64 kMaiorValorEmCentavos = 9999999999;  // ten digits

bool SoDigitos(const QString& s)
{
    for (const QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Never destroyed: a title may outlive every other static.
BlocosDeMemoria& Memoria()
{
    static BlocosDeMemoria* const memoria = new BlocosDeMemoria(sizeof(TcbTitulo));
    return *memoria;
}

}  // namespace

void* TcbTitulo::operator new(std::size_t tamanho)
{
    // A derived type of another size goes to the global allocator; operator delete applies the
    // same size test, so each block returns to where it came from.
    return tamanho == sizeof(TcbTitulo) ? Memoria().Obter() : ::operator new(tamanho);
}

void TcbTitulo::operator delete(void* p, std::size_t tamanho)
{
    if (!p)
        return;
    if (tamanho == sizeof(TcbTitulo))
        Memoria().Devolver(p);
    else
        ::operator delete(p);
}

QString TcbTitulo::CalcularDigitoNossoNumero() const
{
    return RegrasDoBanco(Cedente.ContaBancaria.Banco.Codigo(), Operacao::DigitoNossoNumero)
        .CalcularDigitoNossoNumero(*this);
}

TcbCobCodBar TcbTitulo::CodigoBarra()
{
    const TcbBancoRegras& regras = RegrasDoBanco(Cedente.ContaBancaria.Banco.Codigo(), Operacao::CodigoBarra);
    const QString banco = regras.Codigo();

    // A wrong factor, amount or free field would still give a barcode that reads as valid: refuse instead.
    if (!DataVencimento.isValid())
        throw rtl::Exception(QStringLiteral("O título não tem data de vencimento: o código de barras do banco %1 não pode ser gerado")
                    .arg(banco));
    if (DataVencimento < BaseFatorVencimento())
        throw rtl::Exception(QStringLiteral("A data de vencimento %2 é anterior a 07/10/1997: o código de barras do banco %1 "
                               "não pode ser gerado")
                    .arg(banco, DataVencimento.toString(QStringLiteral("dd/MM/yyyy"))));
    const qint64 centavos = ValorDocumento.Cents();
    if (centavos < 0 || centavos > kMaiorValorEmCentavos)
        throw rtl::Exception(QStringLiteral("O valor do documento %2 não cabe nos dez dígitos do código de barras do banco %1")
                    .arg(banco, rtl::CurrToStr(ValorDocumento)));

    const QString campoLivre = regras.GetCampoLivreCodigoBarra(*this);
    // Only bank 021 keeps the free field on the title as ChaveASBACE, compared against the stored
    // code as is; for other banks it is cleared, and this happens before the 25-digit check below.
    ChaveASBACE = Cedente.ContaBancaria.Banco.Codigo() == u"021" ? campoLivre : QString();
    if (campoLivre.size() != 25 || !SoDigitos(campoLivre))
        throw rtl::Exception(QStringLiteral("O campo livre do código de barras do banco %1 deve ter 25 dígitos: \"%2\"")
                    .arg(banco, campoLivre));

    // Bank, currency digit 9, due-date factor, the amount in ten zero-padded digits, then the free
    // field; 1234 cents becomes 0000001234.
    const QString corpo = banco + u'9' + CalcularFatorVencimento(DataVencimento) +
                          QStringLiteral("%1").arg(centavos, 10, 10, QChar(u'0')) + campoLivre;
    QString digito = Modulo11(corpo, 9, false);
    // A Modulo11 result of 0 is turned into 1 for the barcode digit.
    if (digito == u"0")
        digito = QStringLiteral("1");

    TcbCobCodBar codigo;
    // The check digit goes in after the first four characters, between the currency digit and the
    // due-date factor.
    codigo.Codigo = corpo.left(4) + digito + corpo.mid(4);
    return codigo;
}

QString TcbTitulo::ModuloHsbc(const QString& valor1, const QString& valor2, const QString& valor3)
{
    // Parses each of the three texts as a floating-point number and returns their sum as text.
    return rtl::FloatToStr(rtl::StrToFloat(valor1) + rtl::StrToFloat(valor2) + rtl::StrToFloat(valor3));
}

}  // namespace talvo::slip
