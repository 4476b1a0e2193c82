#include "standin/Fixture.h"

#include "standin/Sqlite.h"
#include "standin/Standin.h"

#include <QFile>

namespace standin {

Fixture::Fixture()
{
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db_);
        sqlite3_close(db_);
        throw std::runtime_error("opening the stand-in: " + message);
    }
    try {
        for (const QString& schema : AttachedSchemas())
            Exec(db_, ("ATTACH ':memory:' AS " + schema).toStdString(), "attaching " + schema.toStdString());
        Install(db_);
        CreateSchema(db_);
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

Fixture::~Fixture()
{
    sqlite3_close(db_);
}

void Fixture::RunScript(const QString& sql)
{
    Exec(db_, sql.toStdString(), "fixture script");
}

void Fixture::RunScriptFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read fixture script " + path.toStdString());
    Exec(db_, QString::fromUtf8(file.readAll()).toStdString(), "fixture script " + path.toStdString());
}

QVariant Fixture::Value(const QString& sql)
{
    sqlite3_stmt* raw = nullptr;
    Check(db_, sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &raw, nullptr), "preparing " + sql.toStdString());
    Statement statement(raw);
    const int rc = sqlite3_step(raw);
    Check(db_, rc, "running " + sql.toStdString());
    if (rc != SQLITE_ROW)
        return {};
    switch (sqlite3_column_type(raw, 0)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(raw, 0)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(raw, 0));
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());  // a null of no particular type
    default: return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0))));
    }
}

} // namespace standin
