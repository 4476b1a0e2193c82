#pragma once
// The DDL of the stand-in, one text per file of standin/schema, compiled in.

#include <vector>

namespace standin {

struct SchemaFile {
  const char* name;
  const char* text;
};

// In the files' name order.
const std::vector<SchemaFile>& SchemaFiles();

}  // namespace standin
