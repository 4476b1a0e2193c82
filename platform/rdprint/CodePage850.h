#pragma once
// Texts for the printer in code page 850, which holds every letter of Portuguese.
#include <QByteArray>
#include <QString>

namespace rdprint {

// Characters the code page lacks, and control characters, become '?': visible, never dropped.
QByteArray ToCodePage850(const QString& text);

}  // namespace rdprint
