/*
 * Keeps one rules object per bank in a function-local map keyed by "TcbBanco" plus the bank's
 * code, and resolves stored codes to those rules. Codes are normalized to three characters and 229
 * becomes 237 before lookup; RegrasDoBanco hands an unknown code to RecusarBanco together with the
 * operation that asked for it.
 */
#include "billing/slipengine/Registro.h"

#include "billing/slipengine/Formatar.h"

#include <map>

namespace talvo::slip {
namespace {

std::map<QString, std::unique_ptr<const TcbBancoRegras>>& Classes()
{
    static std::map<QString, std::unique_ptr<const TcbBancoRegras>> classes;
    return classes;
}

const QString kPrefixo = QStringLiteral("TcbBanco");

}  // namespace

void RegisterClass(std::unique_ptr<const TcbBancoRegras> regras)
{
    const QString nome = kPrefixo + regras->Codigo();
    Classes()[nome] = std::move(regras);
}

const TcbBancoRegras* FindClass(const QString& nomeClasse)
{
    const auto it = Classes().find(nomeClasse);
    return it == Classes().end() ? nullptr : it->second.get();
}

QStringList BancosRegistrados()
{
    QStringList codigos;
    // The map is ordered by key, so codes come back sorted as strings rather than in registration
    // order.
    for (const auto& [nome, regras] : Classes())
        codigos.append(regras->Codigo());
    return codigos;
}

QString CodigoDoBanco(const QString& codigoArmazenado)
{
    const QString codigo = Formatar(codigoArmazenado, 3);
    // 229 is a correspondent of 237: its slips are 237's, in the barcode and in every message.
    return codigo == u"229" ? QStringLiteral("237") : codigo;
}

const TcbBancoRegras& RegrasDoBanco(const QString& codigoArmazenado, Operacao operacao)
{
    const QString codigo = CodigoDoBanco(codigoArmazenado);
    const TcbBancoRegras* regras = FindClass(kPrefixo + codigo);
    if (!regras)
        TcbBancoRegras::RecusarBanco(operacao, codigo);
    return *regras;
}

}  // namespace talvo::slip
