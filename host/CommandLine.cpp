/*
 * Declares the program's commands with their options and help texts, and parses a command line
 * against them. MakeCommands builds the table once; Commands keeps it for the process, and
 * FindCommand and Parse look names up in it. Parse takes the command from the first argument, then
 * sorts the rest into positionals and options, checking each option against that command's spec. A
 * mistyped command or option is reported together with the closest known names, which come from
 * ClosestNames.
 */
#include "host/CommandLine.h"

#include "host/ClosestNames.h"

namespace host {

namespace {

// The --db option shared by several commands. `required` changes only its help text, as Parse
// never checks that an option is present; the false field makes a second --db an error.
OptionSpec Db(bool required) {
  return {QStringLiteral("--db"), QStringLiteral("PATH"), false,
          required ? QStringLiteral("the database folder (TALVOPRINT.db, with its write-ahead log beside it)")
                   : QStringLiteral("the database folder; without it a temporary demo database is made")};
}

// Each entry gives the name, the synopsis, a one-line summary, the positionals, the options and a
// long help text. To Parse, a positional ending in '?' is optional, an option with an empty value
// placeholder is a flag taking no value, and an option whose third field is true may be given more
// than once.
std::vector<CommandSpec> MakeCommands() {
  std::vector<CommandSpec> c;
  // PATH has no '?' mark, so demo-db without it is refused by Parse, and demo-db with two paths is
  // refused too.
  c.push_back({QStringLiteral("demo-db"),
               QStringLiteral("demo-db PATH"),
               QStringLiteral("create the demo database"),
               {QStringLiteral("PATH")},
               {},
               QStringLiteral("Creates the stand-in database in the folder PATH (TALVOPRINT.db, every schema's\n"
                              "tables in one file under a write-ahead log, so that a transaction is whole):\n"
                              "the TALVO schemas, their stored routines and the demo data (companies,\n"
                              "customers, carriers, products, orders, invoices with items, titles and\n"
                              "observations, a configuration row, invoice sequences). The folder must not\n"
                              "hold a database yet.")});
  // "STATEMENT?" is optional, so "sql --db X --file F" parses; Parse does not check that the
  // statement and --file are not both given.
  c.push_back({QStringLiteral("sql"),
               QStringLiteral("sql --db PATH [STATEMENT | --file FILE]"),
               QStringLiteral("run statements in the application's SQL dialect"),
               {QStringLiteral("STATEMENT?")},
               {Db(true),
                {QStringLiteral("--file"), QStringLiteral("FILE"), false,
                 QStringLiteral("read the statements from FILE instead")}},
               QStringLiteral("Runs the statements through the library's database layer, Oracle dialect\n"
                              "included, and prints the rows of each query tab-separated after a header\n"
                              "line of column names. A statement ends with ';' at the end of a line or\n"
                              "with a line holding only \"/\"; a block (BEGIN or DECLARE first) ends only\n"
                              "with a \"/\" line or the end of the text. Errors go to the standard error\n"
                              "stream, and the statements after the failing one do not run.")});
  // No positionals and no options: any extra argument to exports is refused by Parse as
  // unexpected, and any option as unknown.
  c.push_back({QStringLiteral("exports"),
               QStringLiteral("exports"),
               QStringLiteral("list the exports of the built library"),
               {},
               {},
               QStringLiteral("Prints the functions that libtalvoprint.so exports, one a line, each with its\n"
                              "ordinal; for an edition's export also the host form it takes, the document\n"
                              "it prints, the table and column of the document's key and the key set\n"
                              "(--set), all separated by tabs.")});
  // --keys carries no mark of being required, so its absence passes Parse. --form and --answer are
  // repeatable; each occurrence is kept, and Arguments::Values returns them in the order given.
  c.push_back({QStringLiteral("print"),
               QStringLiteral("print EXPORT [--db PATH] --keys K[,K..] [options]"),
               QStringLiteral("call a print export the way the application does"),
               {QStringLiteral("EXPORT")},
               {Db(false),
                {QStringLiteral("--keys"), QStringLiteral("K[,K..]"), false,
                 QStringLiteral("the keys of the documents to print (integers)")},
                {QStringLiteral("--set"), QStringLiteral("N"), false,
                 QStringLiteral("the key set (CHAVE) they go under; default 0")},
                {QStringLiteral("--form"), QStringLiteral("NAME=VALUE"), true,
                 QStringLiteral("set a member of the host form before the call")},
                {QStringLiteral("--cells"), QStringLiteral("FILE"), false,
                 QStringLiteral("write the printed cells (page, line, column, style, text, cell name)")},
                {QStringLiteral("--text"), QStringLiteral("FILE"), false,
                 QStringLiteral("write the pages, and the plain-text prints, as plain text")},
                {QStringLiteral("--pdf"), QStringLiteral("FILE"), false, QStringLiteral("write the pages as PDF")},
                {QStringLiteral("--escp"), QStringLiteral("FILE"), false,
                 QStringLiteral("write the raw printer bytes (ESC/P, and the plain-text prints)")},
                {QStringLiteral("--printer"), QStringLiteral("NAME"), false,
                 QStringLiteral("print on that printer through the spooler")},
                {QStringLiteral("--preview"), QString(), false,
                 QStringLiteral("preview: the printer dialog's box and the form's print components")},
                {QStringLiteral("--answer"), QStringLiteral("ok|cancel"), true,
                 QStringLiteral("the answer to the next printer dialog; default ok")},
                {QStringLiteral("--lang"), QStringLiteral("N"), false,
                 QStringLiteral("the language of the library's forms: 1 Portuguese, 2 Spanish, 3 English")}},
               QStringLiteral("Does what the application does around a print: writes the session rows\n"
                              "(\"*BDE*\" parameters, LANGUAGE from --lang), loads libtalvoprint.so, calls\n"
                              "DBSync with its connection, writes the keys into TALVO.CLAUSULA_IN under the\n"
                              "key set, builds the host form the export takes and sets its members from\n"
                              "--form, calls the export, writes the report to the outputs asked for, calls\n"
                              "LibExit and unloads the library. Message boxes are printed on the standard\n"
                              "error stream as \"KIND: text\"; the members of the form that the export wrote\n"
                              "back (the invoice number, the amounts in words, the certificate form's\n"
                              "working fields) on the standard output as NAME=VALUE, one a line. --preview\n"
                              "sets the preview option of the form's print components too; it is refused\n"
                              "for an export that prints only plain text and for an invoice edition that\n"
                              "asks its form's own print dialog and marks its invoices printed after a\n"
                              "preview too (caldrix, ombrela, oskaviel, brantel's company 6).\n"
                              "\n"
                              "Exit status: 0 done, 3 refused (the document was refused after a message),\n"
                              "1 any other error (its message on the standard error stream). When the\n"
                              "library ends the call with the silent abort and no message, as an edition\n"
                              "does after handing its documents to another, the status is 0 and the\n"
                              "standard error stream says that nothing more was printed after that point.")});
  // The synopsis holds two forms on two lines; Parse only checks that each option is one of these
  // five, not which combinations go together.
  c.push_back({QStringLiteral("form"),
               QStringLiteral("form [--db PATH] [--modeless]\n"
                              "       talvoprint form [--db PATH] --order KEY --billing-type ID [--report FILE]"),
               QStringLiteral("open the billing-type maintenance of sales orders"),
               {},
               {Db(false),
                {QStringLiteral("--modeless"), QString(), false,
                 QStringLiteral("open it modeless (Modal clear) instead of modally")},
                {QStringLiteral("--order"), QStringLiteral("KEY"), false,
                 QStringLiteral("change this order's billing type on the form, as a person does")},
                {QStringLiteral("--billing-type"), QStringLiteral("ID"), false,
                 QStringLiteral("the new billing type of --order")},
                {QStringLiteral("--report"), QStringLiteral("FILE"), false,
                 QStringLiteral("print the inconsistencies' report the change shows to FILE (PDF)")}},
               QStringLiteral("Calls the export Ex_F_ManutencaoEspecieCobrancaPedidos the way the application\n"
                              "does: writes the session rows, loads libtalvoprint.so, calls DBSync with its\n"
                              "connection, calls the export with Modal set (clear with --modeless), calls\n"
                              "LibExit and unloads the library. Modal, the form runs until it is closed,\n"
                              "unless the server's clock is more than three hours off the local one;\n"
                              "modeless, the host waits until its window is closed. The person at the\n"
                              "screen answers the form's message boxes and dialogs; the message boxes\n"
                              "are also printed on the standard error stream as \"KIND: text\". Without\n"
                              "a display (QT_QPA_PLATFORM=offscreen) the form closes at once and every\n"
                              "message box gets its default button.\n"
                              "\n"
                              "--order works the modal form without a person, with or without a display:\n"
                              "it lists the order's company on the order's emission day, marks the order,\n"
                              "and gives the change form the new billing type; each form is closed once\n"
                              "its part is done. When the change shows the list of accounting\n"
                              "inconsistencies, its rows are printed on the standard output, tab-separated\n"
                              "after a line of the list's titles, and with --report its printed report is\n"
                              "written to FILE as PDF (no list, no report: an error).\n"
                              "\n"
                              "Exit status: 0 done, 1 any error (its message on the standard error stream).")});
  // As with form, the two synopsis forms are not told apart by Parse: --return and --keys are both
  // optional to it.
  c.push_back({QStringLiteral("slip"),
               QStringLiteral("slip --db PATH --keys TITLE[,TITLE..] [--pdf FILE] [--preview] [--printer NAME]\n"
                              "                [--image FILE] [--compensation FILE]\n"
                              "                [--remittance FILE [--layout cnab400|cnab240] [--file-number N]]\n"
                              "       talvoprint slip --return FILE"),
               QStringLiteral("fill and write bank slips with the slip engine"),
               {},
               {Db(true),
                {QStringLiteral("--keys"), QStringLiteral("TITLE[,TITLE..]"), false,
                 QStringLiteral("the receivable titles (SEQUENCIAL_TITULO_RECEBER)")},
                {QStringLiteral("--pdf"), QStringLiteral("FILE"), false, QStringLiteral("write the slips as one PDF")},
                {QStringLiteral("--preview"), QString(), false, QStringLiteral("show each slip in the preview window")},
                {QStringLiteral("--printer"), QStringLiteral("NAME"), false,
                 QStringLiteral("print the slips on that printer through the spooler")},
                {QStringLiteral("--image"), QStringLiteral("FILE"), false,
                 QStringLiteral("write the slip's first page as a monochrome PNG (one title)")},
                {QStringLiteral("--compensation"), QStringLiteral("FILE"), false,
                 QStringLiteral("write the compensation slip as a PNG (one title)")},
                {QStringLiteral("--remittance"), QStringLiteral("FILE"), false,
                 QStringLiteral("write the titles' remittance file for their bank")},
                {QStringLiteral("--layout"), QStringLiteral("cnab400|cnab240"), false,
                 QStringLiteral("the remittance's layout; default cnab400")},
                {QStringLiteral("--file-number"), QStringLiteral("N"), false,
                 QStringLiteral("the remittance's sequence number at the bank; default 1")},
                {QStringLiteral("--return"), QStringLiteral("FILE"), false,
                 QStringLiteral("read a return file; print its titles and the report")}},
               QStringLiteral("Tries the library's bank-slip engine without the application: builds the engine's\n"
                              "title from each receivable title (TALVO_FIN.TITULO_RECEBER) of an outgoing invoice,\n"
                              "its payer from the customer and its payee, bank, wallet and account from the\n"
                              "company's collection account at the title's bank (TALVO_FIN.CONTA_COBRANCA; the\n"
                              "demo database has accounts at banks 001, 021, 104, 237, 341 and 399, the last\n"
                              "outside registered collection), the nosso número from NUMERO_TITULO_BANCO; then\n"
                              "fills the slip form of the title's bank and writes it. Nothing is written to the\n"
                              "database. A title the engine refuses (a blank nosso número, no account at its\n"
                              "bank) ends the command before any output, with its message.\n"
                              "\n"
                              "--remittance writes the remittance file of the titles, which must be of one\n"
                              "bank, as the engine writes it by that bank's rules: banks 341 and 653 in\n"
                              "CNAB400, bank 104 in CNAB400 or CNAB240. --return reads a return file of\n"
                              "those banks (the file names its bank and layout; no database is needed) and\n"
                              "prints its titles, tab-separated after a header line, then the engine's\n"
                              "report of the file. The remittance is written through a temporary file beside\n"
                              "it, renamed over the path once whole; a path where something other than a\n"
                              "regular file stands is refused.")});
  return c;
}

}  // namespace

// Built on the first call (a function-local static, so its initialization runs once even across
// threads) and kept until the process ends; FindCommand and CommandNamed hand out pointers and
// references into it, which stay valid.
const std::vector<CommandSpec>& Commands() {
  static const std::vector<CommandSpec> commands = MakeCommands();
  return commands;
}

// Exact, case-sensitive match on the command name; null when none matches.
const CommandSpec* FindCommand(const QString& name) {
  for (const CommandSpec& c : Commands())
    if (c.name == name) return &c;
  return nullptr;
}

// The values of a repeatable option in the order given: for --form a=1 --form b=2 this returns
// "a=1", then "b=2".
QStringList Arguments::Values(const QString& option) const {
  QStringList values = options.values(option);
  std::reverse(values.begin(), values.end());  // QMultiMap gives the latest first
  return values;
}

namespace {

// "; the closest: A, B" when `names` hold names near the mistyped one.
QString Closest(const QString& wanted, const QStringList& names) {
  // Empty when ClosestNames finds nothing near, so the message then ends without a suggestion.
  const QStringList closest = ClosestNames(wanted, names);
  return closest.isEmpty() ? QString() : QStringLiteral("; the closest: %1").arg(closest.join(QStringLiteral(", ")));
}

// Throws a UsageError for an unknown name; every command name is offered to ClosestNames as a
// candidate.
const CommandSpec& CommandNamed(const QString& name) {
  if (const CommandSpec* spec = FindCommand(name)) return *spec;
  QStringList names;
  for (const CommandSpec& c : Commands()) names << c.name;
  throw UsageError(QStringLiteral("unknown command \"%1\"%2; see talvoprint --help").arg(name, Closest(name, names)));
}

}  // namespace

// Returns the command's name, its positionals in order and its options with their values (an empty
// value for a flag), or only the help or version request. Every malformed line raises a UsageError
// whose text names the command and the option or argument at fault.
Arguments Parse(const QStringList& args) {
  Arguments a;
  // An empty line is an error, not a request for help.
  if (args.isEmpty()) throw UsageError(QStringLiteral("no command given; see talvoprint --help"));
  // Help first may name one command, which must exist; anything after that name is ignored.
  if (args[0] == u"--help" || args[0] == u"-h" || args[0] == u"help") {
    a.help = true;
    if (args.size() > 1) a.command = CommandNamed(args[1]).name;
    return a;
  }
  // --version must stand alone; "--version x" is an error.
  if (args[0] == u"--version") {
    if (args.size() > 1) throw UsageError(QStringLiteral("--version takes no argument"));
    a.version = true;
    return a;
  }
  // Throws before any option is looked at when the command is unknown, so options are always
  // checked against a known command's spec.
  const CommandSpec* spec = &CommandNamed(args[0]);
  a.command = spec->name;

  for (int i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    // Help anywhere after the command is recorded and parsing goes on: unknown options and missing
    // option values still raise errors, but the positional counts below are skipped.
    if (arg == u"--help" || arg == u"-h") {
      a.help = true;
      continue;
    }
    // A bare "--" and any word not starting with "--" are positionals, single-dash words such as
    // -x included. "--" does not end option parsing, so a later --name is still read as an option.
    if (!arg.startsWith(u"--") || arg == u"--") {
      a.positionals << arg;
      continue;
    }
    QString name = arg, value;
    // The first '=' splits name and value: "--set=5" gives "--set" and "5", "--form=A=B" gives
    // "--form" and "A=B", and "--set=" gives an empty inline value. As arg starts with "--", a
    // found '=' is never at 0.
    const int eq = arg.indexOf(u'=');
    const bool inlineValue = eq > 0;
    if (inlineValue) {
      name = arg.left(eq);
      value = arg.mid(eq + 1);
    }
    // Names are matched exactly and case-sensitively against this command's own options only; an
    // option that belongs to another command is unknown here.
    const auto option =
        std::find_if(spec->options.begin(), spec->options.end(), [&](const OptionSpec& o) { return o.name == name; });
    if (option == spec->options.end()) {
      QStringList names;
      for (const OptionSpec& o : spec->options) names << o.name;
      throw UsageError(QStringLiteral("%1: unknown option %2%3").arg(spec->name, name, Closest(name, names)));
    }
    // A flag refuses an inline value. An option with a value takes it inline or from the next
    // argument, which is taken as it stands even when it starts with "--": "--keys --pdf" makes
    // "--pdf" the value of --keys.
    if (option->value.isEmpty()) {
      if (inlineValue) throw UsageError(QStringLiteral("%1: option %2 takes no value").arg(spec->name, name));
    } else if (!inlineValue) {
      if (i + 1 >= args.size())
        throw UsageError(QStringLiteral("%1: option %2 needs %3").arg(spec->name, name, option->value));
      value = args[++i];
    }
    // A second occurrence of an option that is not repeatable is an error even with the same
    // value; repeatable ones pile up in the multimap.
    if (!option->repeatable && a.options.contains(name))
      throw UsageError(QStringLiteral("%1: option %2 given twice").arg(spec->name, name));
    a.options.insert(name, value);
  }
  // With help asked, no positional count is checked, so "print --help" needs no EXPORT.
  if (a.help) return a;

  // The required positionals are those without a trailing '?'. The message below names the first
  // one missing by its place, which holds only while the optional ones come last, as in every spec
  // above.
  const int required = int(std::count_if(spec->positionals.begin(), spec->positionals.end(),
                                         [](const QString& p) { return !p.endsWith(u'?'); }));
  // Example: "print" alone has 0 of 1 required, so the error reads "print: EXPORT missing; usage:
  // talvoprint print EXPORT ...".
  if (a.positionals.size() < required)
    throw UsageError(QStringLiteral("%1: %2 missing; usage: talvoprint %3")
                         .arg(spec->name, spec->positionals[a.positionals.size()], spec->synopsis));
  // More positionals than the spec lists is an error naming the first extra one: "demo-db a b"
  // reports "b", and "exports x" reports "x".
  if (a.positionals.size() > spec->positionals.size())
    throw UsageError(
        QStringLiteral("%1: unexpected argument \"%2\"").arg(spec->name, a.positionals[spec->positionals.size()]));
  return a;
}

}  // namespace host
