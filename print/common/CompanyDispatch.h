#pragma once
// The company dispatch: an edition with plants of their own hands the whole call to the plant's edition
// when the deciding company is one of them, and after the hand-over ends the call with the silent abort,
// also when the plant printed normally; nothing is printed or written before it. Which company decides
// is the family's: the invoice on which the host's list stands, or the highest company of the selection.
#include "platform/rtl/Exceptions.h"

#include <QStringList>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace db {
class TQuery;
}

namespace talvo {

// `codigo_empresa` of the statement's first row; no row reads as 0.
double EmpresaDaConsulta(const QStringList& sql);
// The same with `:nota_saida` bound to `SEQUENCIAL_NOTA_SAIDA` of the list's current row (or the
// parameter named to the list's column of the same name).
double EmpresaDaLinhaCorrente(const QStringList& sql, db::TQuery& lista,
                              const QString& chave = QStringLiteral("SEQUENCIAL_NOTA_SAIDA"),
                              const QString& parametro = QStringLiteral("nota_saida"));

// The edition's plants: company code -> the plant edition's print, called with the same arguments.
template <class... A>
struct TDespachoEmpresa {
  std::function<double(A...)> Empresa;
  std::vector<std::pair<int, std::function<void(A...)>>> Plantas;
};

// Returns when the call stays with the edition; an edition without plants asks for no company.
template <class... A>
void DespachaPorEmpresa(const TDespachoEmpresa<A...>& despacho, std::type_identity_t<A>... argumentos) {
  if (despacho.Plantas.empty()) return;
  const double empresa = despacho.Empresa(argumentos...);
  for (const auto& [codigo, planta] : despacho.Plantas) {
    if (codigo != empresa) continue;
    planta(argumentos...);
    rtl::Abort();
  }
}

}  // namespace talvo
