#pragma once
// The fiscal classifications of an invoice's items, as its NCM legend lists them.
#include "platform/db/Query.h"

#include <QString>
#include <memory>

namespace talvo::saida {

// "Codigo_Classificacao" and "Classificacao_Fiscal", each pair once, in the order of the first item that
// has it; the statement's comment names the program, when there is one.
std::unique_ptr<db::TQuery> AbreNcm(const QString& programa, double sequencialNota);

}  // namespace talvo::saida
