/*
 * Reads each setting from its environment variable on every call, with no caching; an unset
 * variable gives an empty string, except the printer command and the code page, which get their
 * defaults.
 */
#include "core/DeploymentSettings.h"

#include <QtGlobal>

namespace talvo {

DeploymentSettings ReadDeploymentSettings() {
  return {qEnvironmentVariable("TALVO_SERVER_NAME"),
          qEnvironmentVariable("TALVO_USER_NAME"),
          qEnvironmentVariable("TALVO_PASSWORD"),
          qEnvironmentVariable("TALVO_ROLE_PASSWORD"),
          qEnvironmentVariable("TALVO_EDITION_SETTINGS"),
          qEnvironmentVariable("TALVO_TEXT_PRINTER_COMMAND", QStringLiteral("lp -o raw")),
          qEnvironmentVariable("TALVO_TEXT_PRINTER_QUEUE"),
          qEnvironmentVariable("TALVO_TEXT_PRINTER_CODEPAGE", QStringLiteral("CP1252"))};
}

}  // namespace talvo
