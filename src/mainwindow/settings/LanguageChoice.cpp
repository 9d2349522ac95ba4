// TfrmMain: Russian or English captions, chosen at start and from "Вид" -> "Язык".
#include "TfrmMain.h"

#include "ProblemsPanel.h"
#include "WindowTranslation.h"
#include "platform/FormStorage.h"

#include <QAction>
#include <QMenu>

void TfrmMain::applyStartLanguage()
{
    // Noted now, while every caption still shows the Russian it was written in.
    translation_ = std::make_unique<WindowTranslation>(*this);
    setLanguage(LanguageSettings::choose(*storage_, env_.systemLocale()));
}

Language TfrmMain::language() const
{
    return translation_ ? translation_->language() : Language::Russian;
}

void TfrmMain::setLanguage(Language language)
{
    translation_->apply(language);
    const QString code = LanguageSettings::code(language);
    for (QAction* item : LanguageSubmenu->actions())
        item->setChecked(item->objectName().endsWith(code));
    ProblemsPanel1->setLanguage(language);
    // Texts made from the state rather than at construction.
    showProblemCount();
    updateUndoControls();
    updateFindCount();
    fillRecentFilesMenu();
}

void TfrmMain::LanguageItemClick(Language language)
{
    setLanguage(language);
    LanguageSettings::store(*storage_, language);
}
