#pragma once
// The plug-in library, loaded at run time and resolved by name as the application binds it.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace host {

// The setting naming the library's file, where it is not beside the host.
inline constexpr char LibrarySetting[] = "TALVO_LIBRARY";

// The library the host loads: the file TALVO_LIBRARY names; else libtalvoprint.so.N beside the host's
// program or in ../lib from it. rtl::Exception naming where it looked when it is in neither.
QString DefaultLibraryPath();
// The version a library file holds; "unknown" for one that holds none.
QString LibraryVersion(const QString& path);

class Library {
 public:
  // rtl::Exception with the loader's reason when it cannot be loaded.
  explicit Library(const QString& path);
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  const QString& Path() const { return path_; }
  // The address of an export; rtl::Exception naming it when the library has none of that name.
  void* Resolve(const QString& name) const;
  template <class F>
  F* Function(const QString& name) const {
    return reinterpret_cast<F*>(Resolve(name));
  }

 private:
  QString path_;
  QStringList exports_;
  void* handle_;
};

// The names of the C functions a shared library file exports, sorted: defined, global functions whose
// names are not the compiler's (C++ names and the run time's begin with '_').
QStringList ExportedFunctions(const QString& path);
// The bytes of a section of a shared library file; empty when it has none of that name.
QByteArray SectionContents(const QString& path, const QString& sectionName);

}  // namespace host
