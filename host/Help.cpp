/*
 * Builds the help texts from the command table: a general text that lists each command's name and
 * summary, and one command's text with its synopsis, details and options in aligned columns.
 */
#include "host/Help.h"

namespace host {

QString GeneralHelp() {
  QString text = QStringLiteral(
      "talvoprint: the reference host of libtalvoprint.so. It loads the library, lends it a\n"
      "database connection and calls its exports, as the application does.\n"
      "\n"
      "usage: talvoprint COMMAND [arguments]\n"
      "\n"
      "commands:\n");
  // A width of -10 pads the name on the right to 10 characters; a longer name is not cut, so its
  // summary follows it directly.
  for (const CommandSpec& c : Commands()) text += QStringLiteral("  %1%2\n").arg(c.name, -10).arg(c.summary);
  text += QStringLiteral(
      "\n'talvoprint COMMAND --help' describes a command; 'talvoprint --version' prints the host's version\n"
      "and the library's, with the file it loads. A usage error exits with status 2, a failure with 1.\n");
  return text;
}

QString CommandHelp(const CommandSpec& command) {
  QString text = QStringLiteral("usage: talvoprint %1\n\n%2\n").arg(command.synopsis, command.details);
  if (!command.options.empty()) {
    text += QStringLiteral("\noptions:\n");
    for (const OptionSpec& o : command.options) {
      QString left = o.name;
      // An option that takes a value shows it after its name, for example "--answer ANSWER", and "
      // .." marks one that may be given more than once.
      if (!o.value.isEmpty()) left += u' ' + o.value;
      if (o.repeatable) left += QStringLiteral(" ..");
      // The left column is padded to 22 characters the same way.
      text += QStringLiteral("  %1%2\n").arg(left, -22).arg(o.help);
    }
  }
  return text;
}

}  // namespace host
