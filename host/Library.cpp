#include "host/Library.h"

#include "host/ClosestNames.h"

#include "platform/rtl/Exceptions.h"

#include <dlfcn.h>

namespace host {

QString DefaultLibraryPath() { return QStringLiteral(TALVO_LIBRARY_PATH); }

Library::Library(const QString& path) : path_(path), exports_(ExportedFunctions(path)) {
  handle_ = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_)
    throw rtl::Exception(QStringLiteral("cannot load the library %1: %2").arg(path, QString::fromLocal8Bit(dlerror())));
}

Library::~Library() { dlclose(handle_); }

void* Library::Resolve(const QString& name) const {
  // dlsym also finds what the library's dependencies define; only the library's own exports count.
  void* address = exports_.contains(name) ? dlsym(handle_, name.toLatin1().constData()) : nullptr;
  if (!address) {
    QString message = QStringLiteral("the library %1 has no export named \"%2\"").arg(path_, name);
    const QStringList closest = ClosestNames(name, exports_);
    if (!closest.isEmpty()) message += QStringLiteral("; the closest: %1").arg(closest.join(QStringLiteral(", ")));
    throw rtl::Exception(message + QStringLiteral(" ('talvoprint exports' lists them all)"));
  }
  return address;
}

}  // namespace host
