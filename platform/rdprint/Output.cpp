/*
 * A function-local static holds the sink in force; each redirect saves the one it replaces and
 * restores it when destroyed, so redirects nest.
 */
#include "platform/rdprint/Output.h"

namespace rdprint {

namespace {
Sink*& Installed() {
  static Sink* installed = nullptr;
  return installed;
}
}  // namespace

OutputRedirect::OutputRedirect(Sink& sink) : previous_(Installed()) { Installed() = &sink; }

OutputRedirect::~OutputRedirect() { Installed() = previous_; }

Sink* OutputRedirect::Current() { return Installed(); }

}  // namespace rdprint
