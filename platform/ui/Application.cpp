#include "platform/ui/Application.h"

#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"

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

bool HasDisplay() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void TApplication::CreateHandle() {
  EnsureQApplication();
  handleAllocated_ = true;
}

void TApplication::HandleException(const std::exception& e) {
  if (OnException) {
    OnException(e);
    return;
  }
  if (dynamic_cast<const rtl::EAbort*>(&e)) return;
  const auto* exception = dynamic_cast<const rtl::Exception*>(&e);
  MessageDlg(exception ? exception->Message() : QString::fromUtf8(e.what()), mtError, mbOK);
}

TApplication& Application() {
  // Never destroyed: the forms it owns are widgets, which must not outlive a host's QApplication.
  static TApplication* application = new TApplication;
  return *application;
}

}  // namespace ui
