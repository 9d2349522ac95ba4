#pragma once
#include <QLocale>

namespace platform {
class FormStorage;
}

enum class Language { Russian, English };

// Which language the window speaks: the one stored in the settings file
// ("Language" = "ru" or "en" in the window's section), else Russian on a Russian
// system and English on any other.
class LanguageSettings {
public:
    static constexpr const char* Key = "Language";

    static Language choose(const platform::FormStorage& storage, const QLocale& system);
    static void store(platform::FormStorage& storage, Language language);
    static QString code(Language language);
};
