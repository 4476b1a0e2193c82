#pragma once
// A private X display for the tests that look at the forms as a person sees them: an Xvfb server of the
// test program's own, started on first use on a display number the server picks itself (no TCP), and
// stopped when the program ends. The program's application is then made on it.
#include <QString>

// Starts the server once and makes the application on it. Empty when the display is up, else why not;
// `installed` is false when Xvfb is not installed.
QString StartPrivateDisplay(bool& installed);
