#include "core/Localization.h"

#include <QSettings>

namespace talvo {

TLangDispatcher::TLangDispatcher(rtl::TComponent* owner)
    : rtl::TComponent(owner),
      m_langNames{QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")}
{
}

QString TLangDispatcher::Language() const
{
    return m_activeLanguage >= 1 && m_activeLanguage <= NumOfLanguages() ? m_langNames[m_activeLanguage - 1]
                                                                         : QString();
}

void TLocalizer::LoadFromFile(const QString& path)
{
    m_active = false;
    m_languages.clear();
    m_languageIndex = -1;
    m_texts.clear();
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        return;
    m_languages = file.childGroups();
    m_languageIndex = qMin(1, int(m_languages.size()) - 1);
    if (m_languageIndex >= 0) {
        file.beginGroup(m_languages[m_languageIndex]);
        for (const QString& key : file.childKeys())
            m_texts.insert(key, file.value(key).toString());
        file.endGroup();
    }
    m_active = true;
}

QString TLocalizer::Translate(const QString& name, const QString& builtIn) const
{
    return m_active ? m_texts.value(name, builtIn) : builtIn;
}

}  // namespace talvo
