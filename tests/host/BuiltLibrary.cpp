// A test program is not the host and has no library beside it: it takes the library of this build
// through the host's setting, before any test runs.
#include <QtGlobal>

namespace {
const bool kLibrarySet = qputenv("TALVO_LIBRARY", TALVO_BUILT_LIBRARY);
}  // namespace
