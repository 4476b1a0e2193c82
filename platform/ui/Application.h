#pragma once
// The library's application object.
namespace ui {

// Makes sure a QApplication exists: the host's when it has one, else our own (offscreen without a display).
void EnsureQApplication();

}  // namespace ui
