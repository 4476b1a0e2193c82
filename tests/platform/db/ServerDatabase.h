#pragma once
#include <libpq-fe.h>

#include <QString>
#include <QVector>

// A database of its own on the test run's server, made when the fixture is and dropped with it, with the
// dialect's runtime installed and the connection's private tables as a session of the library has them.
// It speaks libpq itself: the tests that use it show what the translated texts do on the server.
class ServerDatabase {
 public:
  ServerDatabase();
  ~ServerDatabase();
  ServerDatabase(const ServerDatabase&) = delete;
  ServerDatabase& operator=(const ServerDatabase&) = delete;

  struct Cell {
    bool null = false;
    Oid type = 0;
    QString text;
  };
  using Row = QVector<Cell>;
  // The statement's rows; throws std::runtime_error with the server's message.
  QVector<Row> Rows(const QString& sql);
  // The first cell of the statement's result; throws as Rows does, and when there is none.
  Cell One(const QString& sql);
  // Runs one text (several statements may stand in it); throws as One does.
  void Run(const QString& sql);

 private:
  PGresult* Exec(PGconn* connection, const QString& sql);
  QString conninfo_;
  QString name_;
  PGconn* admin_ = nullptr;
  PGconn* connection_ = nullptr;
};
