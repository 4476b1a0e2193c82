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

    int NumOfLanguages() const { return int(m_langNames.size()); }
    const QStringList& LangNames() const { return m_langNames; }
    int ActiveLanguage() const { return m_activeLanguage; }
    // Taken as given, as the host hands it over.
    void SetActiveLanguage(int language) { m_activeLanguage = language; }
    // The name of the active language; empty for a number outside 1 .. NumOfLanguages.
    QString Language() const;

private:
    QStringList m_langNames;
    int m_activeLanguage = 1;
};

// Translations of the controls' built-in texts, from an INI file: one section per language, each key a
// text's name and its value the translation. Off until a file is loaded.
class TLocalizer : public rtl::TComponent {
public:
    using rtl::TComponent::TComponent;

    // Loads the file's languages and selects the second (the only one when it holds one), then switches
    // itself on. An unreadable or malformed file leaves it off.
    void LoadFromFile(const QString& path);

    bool Active() const { return m_active; }
    const QStringList& Languages() const { return m_languages; }
    // Index into Languages(); -1 when none is selected.
    int LanguageIndex() const { return m_languageIndex; }
    // The translation of a text in the selected language, or builtIn when off or not translated.
    QString Translate(const QString& name, const QString& builtIn) const;

private:
    bool m_active = false;
    QStringList m_languages;
    int m_languageIndex = -1;
    QHash<QString, QString> m_texts;
};

}  // namespace talvo
