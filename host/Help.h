/*
 * Declares the general help text and one command's help text.
 */
#pragma once

#include "host/CommandLine.h"

namespace host {

QString GeneralHelp();
QString CommandHelp(const CommandSpec& command);

}  // namespace host
