// The library's version, as a text in its section "talvo_version", which a host reads from the file
// without loading it.
#include "talvo/Version.h"

[[gnu::used, gnu::section("talvo_version")]] static const char talvo_version[] = TALVO_VERSION;
