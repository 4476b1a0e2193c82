#include "platform/ui/Application.h"

#include <QApplication>

namespace ui {

void EnsureQApplication() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Lives as long as the process: Qt keeps the arguments and the instance.
  static int argc = 1;
  static char name[] = "talvoprint";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

}  // namespace ui
