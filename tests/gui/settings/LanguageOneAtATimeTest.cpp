// One language at a time: Qt's own dialogs and buttons, the steps of the history
// (also those made before a switch), the timer modes and the messages of the
// grids follow the window's language.
#include "EditingFixture.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>

using namespace editing;

namespace {

class OneLanguageTest : public EditingTest {
protected:
    QString saveButtonText()
    {
        // A fresh button box takes its Save text from Qt's translation current at that moment; the
        // & mnemonic marker is removed before comparing.
        QDialogButtonBox box(QDialogButtonBox::Save);
        return box.button(QDialogButtonBox::Save)->text().remove(QLatin1Char('&'));
    }
    void switchTo(Language language)
    {
        w().parts().settings->chooseLanguage(language);
        // The grids update only once the queued change has been delivered, so processing events is
        // needed before reading them.
        QCoreApplication::processEvents(); // the grids hear of the change
    }
    QString timerModeShown(int row) { return shownTexts(timerGrid(), "alarmModeName").value(row); }
};

TEST_F(OneLanguageTest, QtsOwnButtonsFollowTheLanguage)
{
    w().parts().settings->chooseLanguage(Language::Russian);
    EXPECT_EQ(saveButtonText(), QStringLiteral("Сохранить")) << "Qt's Russian translation (qt6-translations-l10n)";
    w().parts().settings->chooseLanguage(Language::English);
    EXPECT_EQ(saveButtonText(), QStringLiteral("Save"));
    w().parts().settings->chooseLanguage(Language::Russian);
    EXPECT_EQ(saveButtonText(), QStringLiteral("Сохранить"));
}

TEST_F(OneLanguageTest, HistoryStepsMadeBeforeASwitchShowInTheNewLanguage)
{
    w().parts().settings->chooseLanguage(Language::Russian);
    // Adding and then deleting, followed by one undo, leaves the add to undo and the delete to
    // redo.
    w().parts().editing->rows().TBXItem16Click(); // "Добавить спутник"
    pick(ui(w()).SatDBGrid(), QStringLiteral("Amos"));
    w().parts().editing->rows().TBXItem17Click(); // "Удалить спутник"
    w().parts().history->UndoItemClick();
    EXPECT_EQ(ui(w()).UndoItem()->text(), QStringLiteral("Отменить: добавить спутник"));
    EXPECT_EQ(ui(w()).RedoItem()->text(), QStringLiteral("Повторить: удалить спутник Amos"));

    // Steps recorded before the switch are shown again in the new language.
    w().parts().settings->chooseLanguage(Language::English);
    EXPECT_EQ(ui(w()).UndoItem()->text(), QStringLiteral("Undo: add satellite"));
    EXPECT_EQ(ui(w()).RedoItem()->text(), QStringLiteral("Redo: delete satellite Amos"));
}

TEST_F(OneLanguageTest, TimerModesAndGridMessagesSpeakTheWindowsLanguage)
{
    showTab(Timers);
    // Timer 0 fires weekly, timer 1 once.
    switchTo(Language::English);
    EXPECT_EQ(timerModeShown(0), QStringLiteral("Weekly"));
    EXPECT_EQ(timerModeShown(1), QStringLiteral("Once"));
    switchTo(Language::Russian);
    EXPECT_EQ(timerModeShown(0), QStringLiteral("Еженедельно"));
    EXPECT_EQ(timerModeShown(1), QStringLiteral("Один раз"));

    // A number that does not parse, reported in the language of the moment.
    const QModelIndex freq = ui(w()).TpDBGrid()->model()->index(0, ui(w()).TpDBGrid()->columnOfField("Freq"));
    // The same bad value is rejected once in Russian and once in English; the errors collect in
    // that order.
    EXPECT_FALSE(ui(w()).TpDBGrid()->model()->setData(freq, QStringLiteral("12x")));
    w().parts().settings->chooseLanguage(Language::English);
    EXPECT_FALSE(ui(w()).TpDBGrid()->model()->setData(freq, QStringLiteral("12x")));
    ASSERT_EQ(errors().size(), 2);
    EXPECT_EQ(errors().at(0), QStringLiteral("«12x» — не целое число."));
    EXPECT_EQ(errors().at(1), QStringLiteral("'12x' is not a valid integer value."));
}

TEST_F(OneLanguageTest, ASaveRefusalSpeaksTheWindowsLanguage)
{
    // A directory at the save path cannot be created as a file; each round clears the messages and
    // queues that folder as the Save As answer.
    const QString folder = harness.path(QStringLiteral("folder.fdu"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const Language language : {Language::Russian, Language::English}) {
        w().parts().settings->chooseLanguage(language);
        harness.dialogs->messages.clear();
        harness.dialogs->saveAnswers.push_back(folder);
        w().parts().files->SaveAsItemClick();
        ASSERT_EQ(harness.dialogs->messages.size(), 1);
        EXPECT_TRUE(harness.dialogs->messages.first().startsWith(language == Language::English
                                                                     ? QStringLiteral("Cannot create file")
                                                                     : QStringLiteral("Не удалось создать файл")))
            << harness.dialogs->messages.first().toStdString();
    }
}

} // namespace
