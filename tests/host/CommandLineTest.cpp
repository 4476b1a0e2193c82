/*
 * Checks the command-line layer in the steps a run takes. Parse splits the arguments into a
 * command, positionals and options. ReadPrintRequest turns a parsed print into typed fields. Run
 * drives both and maps the outcome to an exit status and to text on its two streams. Faults are
 * checked by the start of the UsageError message only, so a message may go on past the text given,
 * and help text is checked against the command table, so a new command or option fails here until
 * it is described.
 */
#include "host/CommandLine.h"
#include "host/Commands.h"
#include "host/Help.h"
#include "host/PrintRequest.h"

#include <gtest/gtest.h>

namespace {

// Turns UTF-8 literals into the QStringList that Parse and the comparisons take, so each case
// reads as a plain list of words.
QStringList Args(std::initializer_list<const char*> list) {
  QStringList r;
  for (const char* s : list) r << QString::fromUtf8(s);
  return r;
}

// Both forms of an option count the same: "--form X" and "--form=X" land in one list, in the order
// given.
TEST(Parse, PrintWithEveryKindOfOption) {
  const host::Arguments a = host::Parse(
      Args({"print", "ex_ImpressaoNotaSaidaFendris", "--db", "demo", "--keys", "1,2", "--form", "NotaInformada=500",
            "--form=ProximaNota=500", "--preview", "--answer", "ok", "--answer", "cancel"}));
  EXPECT_EQ(a.command, QStringLiteral("print"));
  EXPECT_EQ(a.positionals, Args({"ex_ImpressaoNotaSaidaFendris"}));
  EXPECT_EQ(a.Value(QStringLiteral("--db")), QStringLiteral("demo"));
  EXPECT_EQ(a.Value(QStringLiteral("--keys")), QStringLiteral("1,2"));
  // A repeatable option keeps every value in order; Value is used here only for options given
  // once.
  EXPECT_EQ(a.Values(QStringLiteral("--form")), Args({"NotaInformada=500", "ProximaNota=500"}));
  EXPECT_EQ(a.Values(QStringLiteral("--answer")), Args({"ok", "cancel"}));
  EXPECT_TRUE(a.Has(QStringLiteral("--preview")));
  // Has tells a flag that was given from one that was not; --pdf is never passed in this case.
  EXPECT_FALSE(a.Has(QStringLiteral("--pdf")));
}

// Parse accepts sql with --file and no positional; whether a statement or a file was given is
// checked when the command runs.
TEST(Parse, SqlTakesAnOptionalStatement) {
  EXPECT_EQ(host::Parse(Args({"sql", "--db", "x", "select 1 from dual"})).positionals, Args({"select 1 from dual"}));
  EXPECT_TRUE(host::Parse(Args({"sql", "--db", "x", "--file", "f.sql"})).positionals.isEmpty());
}

TEST(Parse, FaultsAreNamed) {
  struct {
    std::initializer_list<const char*> args;
    const char* message;
  } cases[] = {
      {{}, "no command given"},
      {{"bogus"}, "unknown command \"bogus\"; see talvoprint --help"},
      {{"prnt", "x"}, "unknown command \"prnt\"; the closest: print; see talvoprint --help"},
      {{"--help", "slp"}, "unknown command \"slp\"; the closest: slip, sql; see"},
      {{"print", "x", "--pdff", "a.pdf"}, "print: unknown option --pdff; the closest: --pdf"},
      {{"--version", "x"}, "--version takes no argument"},
      {{"print", "--keys", "1"}, "print: EXPORT missing"},
      {{"print", "x", "--keys"}, "print: option --keys needs K[,K..]"},
      {{"print", "x", "--nope"}, "print: unknown option --nope"},
      {{"print", "x", "--preview=yes"}, "print: option --preview takes no value"},
      {{"print", "x", "--db", "a", "--db", "b"}, "print: option --db given twice"},
      {{"demo-db"}, "demo-db: PATH missing"},
      {{"demo-db", "a", "b"}, "demo-db: unexpected argument \"b\""},
      {{"exports", "x"}, "exports: unexpected argument \"x\""},
      {{"--help", "bogus"}, "unknown command \"bogus\""},
  };
  // Each case must throw; a Parse that returns is reported as accepted, with the expected message
  // naming the case.
  for (const auto& c : cases) {
    try {
      host::Parse(Args(c.args));
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const host::UsageError& e) {
      // A prefix match: the "--help slp" case stops at "see", so the text after it may change
      // without failing here.
      EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.message))) << e.Message().toStdString();
    }
  }
}

TEST(Help, EveryCommandAndOptionIsDescribed) {
  const QString general = host::GeneralHelp();
  for (const host::CommandSpec& c : host::Commands()) {
    EXPECT_TRUE(general.contains(c.name)) << c.name.toStdString();
    const QString text = host::CommandHelp(c);
    // Each command's help begins with its usage line and names each option followed by a space, so
    // an option that is in the table but left out of the text fails.
    EXPECT_TRUE(text.startsWith(QStringLiteral("usage: talvoprint ") + c.synopsis));
    for (const host::OptionSpec& o : c.options)
      EXPECT_TRUE(text.contains(o.name + u' ')) << c.name.toStdString() << " " << o.name.toStdString();
  }
  // --help is read as a request for help both after a command and alone, not as an option of
  // print.
  EXPECT_TRUE(host::Parse(Args({"print", "--help"})).help);
  EXPECT_TRUE(host::Parse(Args({"--help"})).help);
}

// A script tells a usage error (status 2) from a print that failed (status 1).
TEST(Run, HelpSucceedsAndUsageErrorsExitWithTheirOwnStatus) {
  QString out, err;
  QTextStream o(&out), e(&err);
  // Run writes help to the out stream and returns ExitDone.
  EXPECT_EQ(host::Run(Args({"sql", "--help"}), {o, e}), host::ExitDone);
  EXPECT_TRUE(out.startsWith(QStringLiteral("usage: talvoprint sql")));
  EXPECT_EQ(host::ExitUsage, 2);
  // The third list passes Parse but fails on --set when the print request is read, so Run turns
  // that UsageError into ExitUsage as well.
  for (const auto& args : {Args({"print"}), Args({"prnt"}), Args({"print", "x", "--keys", "1", "--set", "a"})}) {
    // Cleared before each run so that the prefix check sees only that run's message.
    err.clear();
    EXPECT_EQ(host::Run(args, {o, e}), host::ExitUsage) << args.join(u' ').toStdString();
    EXPECT_TRUE(err.startsWith(QStringLiteral("talvoprint: "))) << err.toStdString();
  }
  err.clear();
  // A database folder that does not exist is a failed run, not a usage error.
  EXPECT_EQ(host::Run(Args({"sql", "--db", "/nonexistent/db", "select 1 from dual"}), {o, e}), host::ExitFailed)
      << err.toStdString();
}

}  // namespace

namespace {

TEST(PrintRequest, ReadsAndChecksEveryOption) {
  const host::PrintRequest r = host::ReadPrintRequest(
      host::Parse(Args({"print", "ex_x", "--keys", "1001, 1003", "--set", "2", "--form", "NotaInformada=500", "--pdf",
                        "a.pdf", "--answer", "cancel", "--lang", "3", "--preview"})));
  EXPECT_EQ(r.exportName, QStringLiteral("ex_x"));
  // Without --db the database stays empty; the request holds only what was given.
  EXPECT_TRUE(r.database.isEmpty());
  // A space after the comma in "1001, 1003" is accepted.
  EXPECT_EQ(r.keys, (QList<qint64>{1001, 1003}));
  EXPECT_EQ(r.keySet, 2);
  ASSERT_EQ(r.formMembers.size(), 1);
  EXPECT_EQ(r.formMembers[0].first, QStringLiteral("NotaInformada"));
  EXPECT_EQ(r.formMembers[0].second, QStringLiteral("500"));
  EXPECT_EQ(r.files.pdf, QStringLiteral("a.pdf"));
  // Any is true once one output file is named; here only the pdf is.
  EXPECT_TRUE(r.files.Any());
  EXPECT_EQ(r.answers, Args({"cancel"}));
  EXPECT_EQ(r.language, 3);
  EXPECT_TRUE(r.preview);
}

TEST(PrintRequest, KeysAreIntegersOnly) {
  // Only comma-separated decimal integers pass: an empty text, a semicolon, an empty entry, SQL
  // text, hexadecimal, a fraction and letters each throw.
  for (const char* bad : {"", "1;2", "1,,2", "1 OR 1=1", "0x10", "1.5", "abc"})
    EXPECT_THROW(host::ParseKeys(QString::fromUtf8(bad)), host::UsageError) << bad;
  // A leading minus sign is allowed, so -1 is read as a key.
  EXPECT_EQ(host::ParseKeys(QStringLiteral("-1,7")), (QList<qint64>{-1, 7}));
}

TEST(PrintRequest, FaultsAreNamed) {
  struct {
    std::initializer_list<const char*> args;
    const char* message;
  } cases[] = {
      {{"print", "ex_x"}, "print: --keys K[,K..] missing"},
      {{"print", "ex_x", "--keys", "1", "--set", "a"}, "print: --set takes an integer"},
      {{"print", "ex_x", "--keys", "1", "--lang", ""}, "print: --lang takes an integer"},
      {{"print", "ex_x", "--keys", "1", "--lang", "0"}, "print: --lang takes 1 (Portuguese), 2 (Spanish) or 3"},
      {{"print", "ex_x", "--keys", "1", "--lang", "4"}, "print: --lang takes 1 (Portuguese), 2 (Spanish) or 3"},
      {{"print", "ex_x", "--keys", "1", "--form", "=1"}, "print: --form takes NAME=VALUE"},
      {{"print", "ex_x", "--keys", "1", "--form", "Nota"}, "print: --form takes NAME=VALUE"},
      {{"print", "ex_x", "--keys", "1", "--answer", "maybe"}, "print: --answer takes ok or cancel"},
  };
  // Parse lets "print ex_x" through without --keys; the missing keys and the bad values below are
  // refused only when the request is read.
  for (const auto& c : cases) {
    try {
      host::ReadPrintRequest(host::Parse(Args(c.args)));
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const host::UsageError& e) {
      EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.message))) << e.Message().toStdString();
    }
  }
}

}  // namespace
