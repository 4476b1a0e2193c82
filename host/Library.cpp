/*
 * Finds, loads and resolves the library. The path comes from TALVO_LIBRARY or is searched next to
 * the host. A Library reads the export names from the file before loading it, and then resolves
 * only those names.
 */
#include "host/Library.h"

#include "host/ClosestNames.h"

#include "platform/rtl/Exceptions.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace host {

QString DefaultLibraryPath() {
  // A set variable is returned as it is, even when no file is there, and the loader reports that
  // later.
  const QString setting = qEnvironmentVariable(LibrarySetting);
  if (!setting.isEmpty()) return setting;
  const QString file = QStringLiteral(TALVO_LIBRARY_FILE);
  // The host's own program file with symlinks resolved, so the search starts where the executable
  // really lies.
  const QString folder = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
  // Beside the program comes first, then ../lib; the first that exists wins.
  for (const QString& candidate : {folder + u'/' + file, folder + QStringLiteral("/../lib/") + file})
    if (QFileInfo::exists(candidate)) return QDir::cleanPath(QFileInfo(candidate).absoluteFilePath());
  throw rtl::Exception(QStringLiteral("cannot find the library %1: it is neither beside talvoprint (%2) nor in %3; "
                                      "set %4 to its file")
                           .arg(file, folder, QFileInfo(folder + QStringLiteral("/../lib")).absoluteFilePath(),
                                QString::fromLatin1(LibrarySetting)));
}

QString LibraryVersion(const QString& path) {
  const QByteArray text = SectionContents(path, QStringLiteral("talvo_version"));
  // Text up to the first NUL; with no NUL, indexOf gives -1 and left(-1) keeps the whole section.
  const QByteArray version = text.left(text.indexOf('\0'));
  return version.isEmpty() ? QStringLiteral("unknown") : QString::fromLatin1(version);
}

Library::Library(const QString& path) : path_(path), exports_(ExportedFunctions(path)) {
  // RTLD_NOW resolves every symbol at load, so a missing dependency fails here and not at a call;
  // RTLD_LOCAL keeps the library's symbols out of the global namespace.
  handle_ = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_)
    throw rtl::Exception(QStringLiteral("cannot load the library %1: %2").arg(path, QString::fromLocal8Bit(dlerror())));
}

Library::~Library() { dlclose(handle_); }

// A name not in the file's export list is not passed to dlsym at all.
void* Library::Resolve(const QString& name) const {
  // dlsym also finds what the library's dependencies define; only the library's own exports count.
  void* address = exports_.contains(name) ? dlsym(handle_, name.toLatin1().constData()) : nullptr;
  if (!address) {
    QString message = QStringLiteral("the library %1 has no export named \"%2\"").arg(path_, name);
    // The nearest export names are added to the message to help with a misspelled name.
    const QStringList closest = ClosestNames(name, exports_);
    if (!closest.isEmpty()) message += QStringLiteral("; the closest: %1").arg(closest.join(QStringLiteral(", ")));
    throw rtl::Exception(message + QStringLiteral(" ('talvoprint exports' lists them all)"));
  }
  return address;
}

}  // namespace host
