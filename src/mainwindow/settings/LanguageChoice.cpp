// UserSettings: Russian or English captions, chosen at start and from "Вид" -> "Язык".
#include "mainwindow/settings/UserSettings.h"

#include "mainwindow/Caption.h"
#include "mainwindow/platform/FormStorage.h"
#include "mainwindow/settings/WindowTranslation.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>

void UserSettings::buildLanguageMenu()
{
    // The submenu is parented to the window, so it lives as long as the window does. The object
    // names set below let setLanguage find each item.
    languageMenu_ = new QMenu(Caption::tr("Язык"), c_.window);
    languageMenu_->setObjectName(QStringLiteral("LanguageSubmenu_Menu"));
    languageMenu_->menuAction()->setObjectName(QStringLiteral("LanguageSubmenu"));
    c_.viewMenu->addSeparator();
    c_.viewMenu->addMenu(languageMenu_);
    // The group makes the two items exclusive, so checking one unchecks the other.
    auto* languages = new QActionGroup(languageMenu_);
    const std::pair<Language, QString> choices[] = {{Language::Russian, Caption::tr("Русский")},
                                                    {Language::English, QStringLiteral("English")}};
    for (const auto& [language, caption] : choices) {
        QAction* item = languageMenu_->addAction(caption);
        // Names end in the language code ("Language_ru", "Language_en"), which setLanguage matches
        // to tick the right item.
        item->setObjectName(QStringLiteral("Language_") + LanguageSettings::code(language));
        item->setCheckable(true);
        item->setActionGroup(languages);
        const Language chosen = language;
        // The language is copied into the lambda. A click applies it and stores it through
        // chooseLanguage, run inside the guard.
        connect(item, &QAction::triggered, this, [this, chosen] { guarded_([&] { chooseLanguage(chosen); }); });
    }
}

void UserSettings::startLanguage(const QLocale& system)
{
    // Noted now, while every caption still shows the Russian it was written in.
    translation_ = std::make_unique<WindowTranslation>(*c_.window);
    // The stored choice wins, else the system locale decides. The WindowTranslation must already
    // exist here because setLanguage calls into it.
    setLanguage(LanguageSettings::choose(*storage_, system));
}

Language UserSettings::language() const
{
    // Before startLanguage there is no translation yet, and the window still shows the Russian it
    // was built with.
    return translation_ ? translation_->language() : Language::Russian;
}

void UserSettings::setLanguage(Language language)
{
    translation_->apply(language);
    const QString code = LanguageSettings::code(language);
    // Only the item whose name ends in the code stays checked, so a language set from code also
    // shows in the menu.
    for (QAction* item : languageMenu_->actions())
        item->setChecked(item->objectName().endsWith(code));
    emit languageChanged(language);
}

void UserSettings::chooseLanguage(Language language)
{
    setLanguage(language);
    // The language is applied first, then written and synced, so a choice made in the menu holds
    // at the next start.
    LanguageSettings::store(*storage_, language);
}
