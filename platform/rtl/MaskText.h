#pragma once
// Edit masks for display: "mask;save;blank".

#include <QString>

namespace rtl {

// The value laid into the mask's positions: "0" a digit, "#" an optional digit, "\" makes the next
// character a literal, any other character is a literal written as it stands. The value holds no
// literals (save field "0"); empty positions show the blank character (third field, a space by
// default). A leading "!" fills the positions from the right, so that a short value leaves the first
// positions blank; otherwise they fill from the left. Characters of the value past the last position
// follow the output.
QString FormatMaskText(const QString& editMask, const QString& value);

}  // namespace rtl
