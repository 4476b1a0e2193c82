/*
 * Reads the deciding company's code through a statement of its own, either as given or bound to
 * the host list's current invoice.
 */
#include "print/common/CompanyDispatch.h"

#include "platform/db/Query.h"
#include "print/common/OwnQuery.h"

namespace talvo {

namespace {

double Empresa(db::TQuery& q) {
  q.Open();
  return q.Eof() ? 0 : q.FieldByName("codigo_empresa").AsFloat();
}

}  // namespace

double EmpresaDaConsulta(const QStringList& sql) {
  auto q = ConsultaPropria(sql);
  return Empresa(*q);
}

double EmpresaDaLinhaCorrente(const QStringList& sql, db::TQuery& lista, const QString& chave,
                              const QString& parametro) {
  auto q = ConsultaPropria(sql);
  // The key is read from the list's current row, so the list must stand on the deciding invoice
  // when this is called.
  q->ParamByName(parametro).SetAsFloat(lista.FieldByName(chave).AsFloat());
  return Empresa(*q);
}

}  // namespace talvo
