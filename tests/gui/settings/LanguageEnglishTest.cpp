// The English interface: chosen from the settings file or the system language,
// switched live from "Вид" -> "Язык" and remembered; in English no caption of the
// window is Cyrillic (file data such as channel and group names aside).
#include "ProblemsFixture.h"

#include "mainwindow/frame/MainToolbar.h"
#include "mainwindow/listtools/ListToolsMenu.h"

#include <QAbstractButton>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QTabWidget>

using namespace editing;

namespace {

bool hasCyrillic(const QString& text)
{
    // Only the basic Cyrillic block U+0400 to U+04FF counts.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x400 && c.unicode() <= 0x4FF; });
}

// Every caption of the window: actions (menus, toolbar, popups), labels, buttons,
// tab texts, panel titles and the column titles of every grid.
QStringList captions(TfrmMain& w)
{
    // Every child of the window is searched, including popups and panels that are not shown at the
    // moment.
    QStringList texts;
    for (auto* action : w.findChildren<QAction*>())
        texts << action->text() << action->iconText() << action->toolTip() << action->statusTip();
    for (auto* label : w.findChildren<QLabel*>())
        texts << label->text();
    for (auto* button : w.findChildren<QAbstractButton*>())
        texts << button->text() << button->toolTip();
    for (auto* tabs : w.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    for (auto* panel : w.findChildren<QDockWidget*>())
        texts << panel->windowTitle();
    for (auto* view : w.findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* model = view->model();
        // Views without a model and list widgets are left out, so only the column titles of grids
        // count.
        if (!model || qobject_cast<QListWidget*>(view))
            continue;
        for (int c = 0; c < model->columnCount(); ++c)
            texts << model->headerData(c, Qt::Horizontal).toString();
    }
    texts << w.windowTitle();
    return texts;
}

QStringList cyrillic(const QStringList& texts)
{
    QStringList found;
    for (const QString& t : texts)
        if (hasCyrillic(t))
            found << t;
    // Duplicates are removed so that a failure lists each offending text once.
    found.removeDuplicates();
    return found;
}

QString storedLanguage(const MainWindowHarness& harness)
{
    // The choice is stored under frmMain/Language in the harness's ini file.
    return QSettings(harness.iniPath(), QSettings::IniFormat).value(QStringLiteral("frmMain/Language")).toString();
}

void storeLanguage(const MainWindowHarness& harness, const QString& code)
{
    QSettings ini(harness.iniPath(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("frmMain/Language"), code);
}

} // namespace

TEST(EnglishInterface, NoCaptionOfTheWindowIsRussian)
{
    MainWindowHarness harness;
    // Stored before start, so the window reads it while being built.
    storeLanguage(harness, QStringLiteral("en"));
    TfrmMain& w = harness.start({harness.buildFdu(QStringLiteral("editing.fdu"), editingListJson())});
    ASSERT_TRUE(w.isFileOpen());
    EXPECT_EQ(w.language(), Language::English);

    const QStringList texts = captions(w);
    EXPECT_EQ(cyrillic(texts), QStringList());
    // The captions the Russian interface borrows ("Typ Ch", "Typ LNB") are English words here.
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(QStringLiteral("Typ "))) << text.toStdString();
    // The leading and trailing spaces belong to these column titles and must match exactly.
    for (const char* expected : {"Channel type ", " LNB type "})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
    for (const char* expected :
         {"Open", "Save as...", "Filter", "View", "TV channels", "Event timers", "Weekdays", "Add satellite",
          "Channel order from another file...", "Problems: 0", "Start time", "Language", "Russian"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
}

TEST(EnglishInterface, TheSystemLanguagePicksItWhenTheSettingsSayNothing)
{
    struct Case {
        QLocale system;
        QString stored;
        Language expected;
    };
    // With nothing stored, only a Russian system locale gives Russian, and every other locale, the
    // C locale and Ukrainian included, gives English. A stored "ru" or "en" overrides the locale,
    // and an unrecognised code gives English here.
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedKingdom), {}, Language::English},
        {QLocale(QLocale::Russian, QLocale::Russia), {}, Language::Russian},
        {QLocale(QLocale::German, QLocale::Germany), {}, Language::English}, // neither: English
        {QLocale::c(), {}, Language::English},                               // C.UTF-8
        {QLocale(QLocale::Ukrainian, QLocale::Ukraine), {}, Language::English},
        {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("ru"), Language::Russian}, // the user's choice
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("ru"), Language::Russian},
        {QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("en"), Language::English},
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("klingon"), Language::English},
    };
    for (const Case& c : cases) {
        // A fresh harness per case keeps stored settings from carrying over.
        MainWindowHarness harness;
        if (!c.stored.isEmpty())
            storeLanguage(harness, c.stored);
        harness.systemLocale = c.system;
        TfrmMain& w = harness.start();
        EXPECT_EQ(w.language(), c.expected) << c.system.name().toStdString() << " " << c.stored.toStdString();
        // The toolbar's Open item serves as one sample caption for the chosen language.
        EXPECT_EQ(ui(w).TBXToolbar3()->TBXItem1->text(),
                  c.expected == Language::English ? QStringLiteral("Open") : QStringLiteral("Открыть"));
    }
}

TEST(EnglishInterface, TheViewMenuSwitchesTheLiveWindowAndTheChoiceIsRemembered)
{
    MainWindowHarness harness;
    TfrmMain& w = harness.start({harness.buildFdu(QStringLiteral("planted.fdu"), problems::plantedJson())});
    // The panel must show its three findings first, so their lines are part of the captions.
    ASSERT_TRUE(problems::waitForCount(*ui(w).ProblemsPanel1(), 3));
    const QStringList russian = captions(w);
    EXPECT_TRUE(russian.contains(QStringLiteral("Таймеры событий")));
    EXPECT_TRUE(russian.contains(QStringLiteral("Typ Ch "))) << "the Russian interface keeps its captions";
    EXPECT_TRUE(russian.contains(QStringLiteral(" Typ LNB ")));
    EXPECT_TRUE(problems::shownLines(*ui(w).ProblemsPanel1())[0].startsWith(QStringLiteral("Спутник")));

    // The Language_en action switches the live window, stores the choice at once and shows itself
    // checked.
    w.findChild<QAction*>(QStringLiteral("Language_en"))->trigger();
    EXPECT_EQ(w.language(), Language::English);
    EXPECT_EQ(cyrillic(captions(w)), QStringList());
    EXPECT_EQ(ui(w).ProblemsCount()->text(), QStringLiteral("Problems: 3"));
    // In English a problem line is shown exactly as the finding's message.
    EXPECT_EQ(problems::shownLines(*ui(w).ProblemsPanel1())[0], ui(w).ProblemsPanel1()->findings()[0].message);
    EXPECT_EQ(storedLanguage(harness), QStringLiteral("en"));
    EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("Language_en"))->isChecked());

    w.findChild<QAction*>(QStringLiteral("Language_ru"))->trigger();
    // Switching back gives exactly the captions collected before the first switch.
    EXPECT_EQ(captions(w), russian);
    EXPECT_EQ(storedLanguage(harness), QStringLiteral("ru"));

    w.findChild<QAction*>(QStringLiteral("Language_en"))->trigger();
    // Restarting on the same harness reads the stored "en" back.
    harness.stop();
    TfrmMain& again = harness.start();
    EXPECT_EQ(again.language(), Language::English);
    EXPECT_EQ(ui(again).TBXToolbar3()->ViewSubmenu->title(), QStringLiteral("View"));
}
