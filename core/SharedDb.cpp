/*
 * Shared database lookups and writes. Each routine builds a TQuery on "Data_Base" from SQL lines
 * through Query, binds its values, opens or executes it, and frees it when its unique pointer
 * leaves scope. FirstValue turns an empty result into a null. The two globals carry the form state
 * that the base forms share.
 */
#include "core/SharedDb.h"

#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Strings.h"

#include <initializer_list>
#include <memory>

namespace talvo {

bool FormularioCriado = false;
QString FormularioAtivo;

namespace {

std::unique_ptr<db::TQuery> Query(std::initializer_list<QString> lines) {
  auto q = std::make_unique<db::TQuery>();
  q->SetDatabaseName(QStringLiteral("Data_Base"));
  // Each element becomes one SQL line, in order.
  for (const QString& line : lines) q->SQL().Add(line);
  return q;
}

// The first column of the first row, null when there is none.
rtl::Variant FirstValue(db::TQuery& q) {
  q.Open();
  // An empty result gives null rather than reading a field of no row.
  return q.IsEmpty() ? rtl::Variant::Null() : q.Fields(0).AsVariant();
}

}  // namespace

QString NomeDaEmpresa(double Codigo) {
  // Code 0 or negative means every company, answered without a query.
  if (Codigo <= 0) return QStringLiteral("<Todas>");
  auto q = Query({QStringLiteral("select RAZAO_SOCIAL NOME from TALVO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")});
  q->ParamByName(QStringLiteral("empresa")).SetAsFloat(Codigo);
  q->Open();
  return rtl::AnsiUpperCase(q->FieldByName(QStringLiteral("NOME")).AsString());
}

QString RamoAtividadeEmpresa(double Codigo) {
  auto q = Query({QStringLiteral("SELECT RAMO_ATIVIDADE FROM TALVO_FIS.EMPRESA "),
                  QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA ")});
  q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Codigo);
  q->Open();
  return q->FieldByName(QStringLiteral("RAMO_ATIVIDADE")).AsString();
}

rtl::Variant EmpresaCorrente() {
  auto q = Query({QStringLiteral("select TALVO.PKG_TALVO.Get_Empresa EMPRESA from dual")});
  q->Open();
  // The value is carried as a 32-bit integer variant.
  return rtl::Variant(qint32(q->FieldByName(QStringLiteral("EMPRESA")).AsInteger()));
}

QString UsuarioConectado() {
  auto q = Query({QStringLiteral("select user \"USER\" from dual")});
  q->Open();
  return q->FieldByName(QStringLiteral("USER")).AsString();
}

rtl::TDateTime DataServidor() {
  auto q = Query({QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")});
  q->Open();
  return q->FieldByName(QStringLiteral("Data")).AsDateTime();
}

rtl::Variant LeConfiguracao(const QString& Coluna) {
  // The column name goes into the SQL text itself; only values are bound.
  auto q = Query({QStringLiteral("SELECT ") + Coluna + QStringLiteral(" FROM TALVO.CONFIG_TALVO")});
  return FirstValue(*q);
}

rtl::Variant BuscaCampo(const QString& Tabela, const QString& Campo, const QString& CampoChave, const QString& Filtro,
                        const rtl::Variant& Chave) {
  auto q = Query({QStringLiteral("SELECT ") + Campo + QStringLiteral(" FROM ") + Tabela + QStringLiteral(" WHERE ") +
                  CampoChave + QStringLiteral(" = :1")});
  // The filter goes in as its own line, parenthesized so its own ORs stay inside the key
  // condition.
  if (!Filtro.isEmpty()) q->SQL().Add(QStringLiteral("AND (") + Filtro + u')');
  // Bound with its own kind, so that the database compares it with the key column as it would the text.
  q->ParamByName(QStringLiteral("1")).SetValue(Chave);
  return FirstValue(*q);
}

void ApagaClausulaIn(int Chave) {
  auto q = Query({QStringLiteral("DELETE TALVO.CLAUSULA_IN WHERE CHAVE = :Chave")});
  q->ParamByName(QStringLiteral("Chave")).SetAsInteger(Chave);
  q->ExecSQL();
}

void GravaClausulaIn(int Chave, const rtl::Variant& Valor) {
  const rtl::Variant valor = Valor;
  auto q = Query({QStringLiteral("INSERT INTO TALVO.CLAUSULA_IN ( CHAVE , ")});
  // The value's kind chooses the target column: number kinds NUMERO, a date DATA, a text CARACTER.
  // A varUString value builds "INSERT INTO TALVO.CLAUSULA_IN ( CHAVE , CARACTER ) VALUES ( :CHAVE
  // , :DADOS )".
  switch (valor.Type()) {
    case rtl::varSmallint:
    case rtl::varInteger:
    case rtl::varSingle:
    case rtl::varDouble:
    case rtl::varCurrency:
    case rtl::varByte: q->SQL().Add(QStringLiteral("NUMERO ) ")); break;
    case rtl::varDate: q->SQL().Add(QStringLiteral("DATA )")); break;
    case rtl::varUString: q->SQL().Add(QStringLiteral("CARACTER ) ")); break;
    // Raised before ExecSQL, so nothing is written; the query is still freed.
    default: throw rtl::Exception(QStringLiteral("Tipo de dado inválido!"));
  }
  q->SQL().Add(QStringLiteral("VALUES ( :CHAVE , :DADOS )"));
  q->ParamByName(QStringLiteral("CHAVE")).SetAsInteger(Chave);
  // Bound with its own kind: the column takes a number or a day number as such, not their text.
  q->ParamByName(QStringLiteral("DADOS")).SetValue(valor);
  q->ExecSQL();
}

}  // namespace talvo
