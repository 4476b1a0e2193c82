#pragma once
// The language of the library's forms and the translation of the controls' own texts.

#include "platform/rtl/Component.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace talvo {

// Carries the active user-interface language: 1 Portuguese, 2 Spanish, 3 English.
class TLangDispatcher : public rtl::TComponent {
 public:
  explicit TLangDispatcher(rtl::TComponent* owner = nullptr);

  int NumOfLanguages() const { return int(langNames_.size()); }
  const QStringList& LangNames() const { return langNames_; }
  int ActiveLanguage() const { return activeLanguage_; }
  // Taken as given, as the host hands it over.
  void SetActiveLanguage(int language) { activeLanguage_ = language; }
  // The name of the active language; empty for a number outside 1 .. NumOfLanguages.
  QString Language() const;

 private:
  QStringList langNames_;
  int activeLanguage_ = 1;
};

// Translations of the controls' built-in texts, from an INI file: one section per language, each key a
// text's name and its value the translation. Off until a file is loaded.
class TLocalizer : public rtl::TComponent {
 public:
  using rtl::TComponent::TComponent;

  // Loads the file's languages and selects the second (the only one when it holds one), then switches
  // itself on. An unreadable or malformed file leaves it off.
  void LoadFromFile(const QString& path);

  bool Active() const { return active_; }
  const QStringList& Languages() const { return languages_; }
  // Index into Languages(); -1 when none is selected.
  int LanguageIndex() const { return languageIndex_; }
  // The translation of a text in the selected language, or builtIn when off or not translated.
  QString Translate(const QString& name, const QString& builtIn) const;

 private:
  bool active_ = false;
  QStringList languages_;
  int languageIndex_ = -1;
  QHash<QString, QString> texts_;
};

}  // namespace talvo
