#pragma once
// Writing a file the user named: what stands at the path is never removed, and a regular file there is
// replaced only once the new one is complete.

#include <QByteArray>
#include <QString>

namespace host {

// Writes `bytes` to `path` through a temporary file beside it, renamed over the path once every byte
// is on disk. rtl::Exception naming the path when something other than a regular file stands there or
// any step fails; the path then holds what it held before.
void WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace host
