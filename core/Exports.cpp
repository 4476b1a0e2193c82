#include "core/ExportTable.h"

#include "core/HostProtocol.h"

#include <cstring>

// Bounds of the rows the linker gathers; weak, so that a program linking no row still links.
extern "C" {
extern const talvo::ExportRow* const __start_talvo_exports[] __attribute__((weak));
extern const talvo::ExportRow* const __stop_talvo_exports[] __attribute__((weak));
}

// The host passes three pointer-sized arguments; only the second, its open connection, is used.
extern "C" [[gnu::visibility("default")]] void DBSync(void*, db::Connection* Handle, void*) { talvo::DBSync(Handle); }
TALVO_DECLARE_EXPORT(DBSync, {.ordinal = 116});

namespace talvo {

std::vector<const ExportRow*> ExportTable() {
  std::vector<const ExportRow*> rows;
  if (__start_talvo_exports) rows.assign(__start_talvo_exports, __stop_talvo_exports);
  return rows;
}

const ExportRow* FindExport(const char* name) {
  for (const ExportRow* r : ExportTable())
    if (std::strcmp(r->name, name) == 0) return r;
  return nullptr;
}

}  // namespace talvo
