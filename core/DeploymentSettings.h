#pragma once
// Settings of the deployment that the code never holds: the data module's own log-on, the printer of
// the plain-text prints and where the editions' customer texts are. Read from the environment; the
// log-on is never logged or shown.

#include <QString>

namespace talvo {

struct DeploymentSettings {
  // TALVO_SERVER_NAME: the database's folder (empty opens one in memory) or a server's connection string
  QString serverName;
  QString userName;         // TALVO_USER_NAME
  QString password;         // TALVO_PASSWORD
  QString rolePassword;     // TALVO_ROLE_PASSWORD: enables the role TALVO_USER
  QString editionSettings;  // TALVO_EDITION_SETTINGS: the INI file of the editions' customer texts
  // The plain-text prints go to a printer queue as raw bytes.
  QString textPrinterCommand;   // TALVO_TEXT_PRINTER_COMMAND: program and arguments; default "lp -o raw"
  QString textPrinterQueue;     // TALVO_TEXT_PRINTER_QUEUE: the queue; empty: the system's default queue
  QString textPrinterCodePage;  // TALVO_TEXT_PRINTER_CODEPAGE: the 8-bit code page; default "CP1252"
};

DeploymentSettings ReadDeploymentSettings();

}  // namespace talvo
