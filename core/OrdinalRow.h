#pragma once
// The ordinal of an export that is no edition's (an edition's row holds its own, core/ExportTable.h): a
// text row "name TAB ordinal" in the library's section "talvo_ordinals", which a host reads from the file
// without loading it.
//
//     TALVO_LISTED_EXPORT_ROW(116, DBSync);
//
// puts the export's row into the table and its ordinal into the file, from the one ordinal given.

#include "core/ExportTable.h"

#define TALVO_ORDINAL_ROW(ordinal, name) \
  [[gnu::used, gnu::section("talvo_ordinals")]] static const char talvo_ordinal_row_##name[] = #name "\t" #ordinal

#define TALVO_LISTED_EXPORT_ROW(ordinal, name) \
  TALVO_EXPORT_ROW(ordinal, name);             \
  TALVO_ORDINAL_ROW(ordinal, name)

#define TALVO_LISTED_EXPORT_2(ordinal, name, routine) \
  TALVO_EXPORT_2(ordinal, name, routine);             \
  TALVO_ORDINAL_ROW(ordinal, name)
