/*
 * Holds the language names of the dispatcher and an INI-backed table of translated control texts.
 */
#include "core/Localization.h"

#include <QSettings>

namespace talvo {

TLangDispatcher::TLangDispatcher(rtl::TComponent* owner)
    : rtl::TComponent(owner), langNames_{QStringLiteral("Portuguese"), QStringLiteral("Spanish"),
                                         QStringLiteral("English")} {}

QString TLangDispatcher::Language() const {
  // Language 2 gives "Spanish"; 0 or 4 gives an empty name.
  return activeLanguage_ >= 1 && activeLanguage_ <= NumOfLanguages() ? langNames_[activeLanguage_ - 1] : QString();
}

void TLocalizer::LoadFromFile(const QString& path) {
  // Everything is reset first, so a failed load leaves the localizer off and empty.
  active_ = false;
  languages_.clear();
  languageIndex_ = -1;
  texts_.clear();
  QSettings file(path, QSettings::IniFormat);
  if (file.status() != QSettings::NoError) return;
  languages_ = file.childGroups();
  // Two or more sections select index 1, one section index 0, none -1; with none, no text is
  // loaded but the localizer still switches on.
  languageIndex_ = qMin(1, int(languages_.size()) - 1);
  if (languageIndex_ >= 0) {
    file.beginGroup(languages_[languageIndex_]);
    for (const QString& key : file.childKeys()) texts_.insert(key, file.value(key).toString());
    file.endGroup();
  }
  active_ = true;
}

QString TLocalizer::Translate(const QString& name, const QString& builtIn) const {
  return active_ ? texts_.value(name, builtIn) : builtIn;
}

}  // namespace talvo
