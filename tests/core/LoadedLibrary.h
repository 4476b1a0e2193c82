#pragma once
// The library loaded in the test's process as the loader would load it, and unloaded after the test.

#include "entry/Library.h"

struct LoadedLibrary {
  LoadedLibrary() { talvo::CarregaBiblioteca(); }
  ~LoadedLibrary() {
    talvo::LibExit();
    talvo::DescarregaBiblioteca();
  }
};
