/*
 * Reads, writes and names the window's language in the settings storage under Key. choose()
 * prefers a stored "en" or "ru" and otherwise follows the system locale; store() writes the code
 * and syncs at once; code() gives the two-letter value that both of them use.
 */
#include "mainwindow/settings/LanguageSettings.h"

#include "mainwindow/platform/FormStorage.h"

#include <QString>

Language LanguageSettings::choose(const platform::FormStorage& storage, const QLocale& system)
{
    const QString stored = storage.property(QLatin1String(Key), QString()).toString();
    if (stored == code(Language::English))
        return Language::English;
    if (stored == code(Language::Russian))
        return Language::Russian;
    // A missing, empty or unrecognised stored value lands here: a Russian locale gives Russian,
    // and any other locale gives English.
    return system.language() == QLocale::Russian ? Language::Russian : Language::English;
}

void LanguageSettings::store(platform::FormStorage& storage, Language language)
{
    storage.setProperty(QLatin1String(Key), code(language));
    storage.sync();
}

QString LanguageSettings::code(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}
