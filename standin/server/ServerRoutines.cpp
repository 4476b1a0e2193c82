#include "standin/server/ServerRoutines.h"

#include "standin/DdlText.h"
#include "standin/routines/SqlRoutine.h"

#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>

namespace standin {
namespace {

QString ServerType(const char* type) {
  const QString t = QString::fromLatin1(type);
  if (t == u"NUMBER") return QStringLiteral("numeric");
  if (t == u"VARCHAR2") return QStringLiteral("varchar");
  if (t == u"DATE") return QStringLiteral("timestamp");
  throw std::runtime_error("stored routine: no server type for " + t.toStdString());
}

// A translated statement with its placeholders renumbered as the function's arguments: $N in a function's
// body is its N-th argument, while the translation numbers its placeholders in their order of appearance.
QString WithArgumentNumbers(const RoutineStatement& s) {
  static const QRegularExpression placeholder(R"(\$(\d+)\b)");
  QString out;
  for (qsizetype i = 0; i < s.sql.size();) {
    const qsizetype past = ddl::Skip(s.sql, i);
    if (past != i) {
      out += s.sql.mid(i, past - i);
      i = past;
      continue;
    }
    const auto m =
        placeholder.match(s.sql, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (!m.hasMatch()) {
      out += s.sql[i++];
      continue;
    }
    out += u'$' + QString::number(s.arguments.at(m.captured(1).toInt() - 1) + 1);
    i = m.capturedEnd();
  }
  return out;
}

QString SqlBodied(const SqlRoutine& routine) {
  QStringList arguments, body;
  for (const char* type : routine.arguments) arguments << ServerType(type);
  for (const RoutineStatement& s : TranslateRoutine(routine, db::dialect::Engine::Postgres))
    body << WithArgumentNumbers(s);
  return QStringLiteral("CREATE FUNCTION %1(%2) RETURNS %3 LANGUAGE sql AS $standin$\n%4\n$standin$")
      .arg(ServerRoutineName(routine.name), arguments.join(QStringLiteral(", ")),
           routine.returns ? ServerType(routine.returns) : QStringLiteral("void"), body.join(QStringLiteral(";\n")));
}

// The routines with a server body of their own (their SQLite ones are in standin/routines).
// - PKG_TALVO's package variable, the session's company, is a setting of the session. A package variable
//   is not undone by a rollback; a setting made inside a transaction that rolls back is.
// - The batches of a returned item in the order they were recorded: the server keeps no row ids, and the
//   row's place in its table stands for its order until the row is updated.
const char* const kOwnBodies = R"(
CREATE FUNCTION talvo.pkg_talvo__get_empresa() RETURNS numeric LANGUAGE sql STABLE AS $standin$
  SELECT nullif(current_setting('talvo.empresa', true), '')::numeric
$standin$;
CREATE FUNCTION talvo.pkg_talvo__set_empresa(empresa numeric) RETURNS void LANGUAGE plpgsql AS $standin$
BEGIN
  PERFORM set_config('talvo.empresa', coalesce(empresa::text, ''), false);
END
$standin$;
CREATE FUNCTION talvo.set_nls_parameters() RETURNS void LANGUAGE plpgsql AS $standin$
BEGIN
  -- The translation already gives every statement the formats the library expects.
END
$standin$;
CREATE FUNCTION talvo_ven.pkg_devolucao_cliente_item__numero_lote(item numeric) RETURNS varchar LANGUAGE sql AS $standin$
  SELECT string_agg(numero_lote, ', ' ORDER BY ctid) FROM talvo_ven.devolucao_cliente_item_lote
   WHERE id_devolucao_cliente_item = item AND numero_lote IS NOT NULL
$standin$)";

}  // namespace

QString ServerRoutinesSql() {
  QStringList out;
  for (const SqlRoutine& routine : SqlBodiedRoutines()) out << SqlBodied(routine);
  out << QString::fromLatin1(kOwnBodies).trimmed();
  return out.join(QStringLiteral(";\n")) + u';';
}

}  // namespace standin
