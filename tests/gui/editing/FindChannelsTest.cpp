// The find field above the channel grids: names that contain the text, in any
// case of Latin and Cyrillic letters, on top of the tab, satellite and transponder
// filters, with the count of matches in the status bar.
#include "EditingFixture.h"

#include "mainwindow/find/FindField.h"
#include "mainwindow/frame/MainStatusBar.h"

namespace editing {
namespace {

// Fixture for the find field: each helper drives the field or a grid the way the user would, and
// reads results back from the status bar.
class FindTest : public EditingTest {
protected:
    // Looked up by object name among the window's children; a null result fails the first test's
    // assert instead of crashing later.
    QLineEdit* findEdit() { return w().findChild<QLineEdit*>(QStringLiteral("FindEdit")); }
    void find(const QString& text)
    {
        // Typed as a paste would: the test keyboard knows only ASCII keys.
        findEdit()->selectAll();
        // insert replaces the selected text, so the old find text is dropped whole; an empty
        // string clears the field, as the last test does before its undo.
        findEdit()->insert(text);
    }
    // An empty result means the status bar shows no count at all, which differs from a count of
    // zero.
    QString matches() { return ui(w()).TBXStatusBar1()->findMatches(); }
    void rename(const QString& from, const QString& to)
    {
        // Goes through the cell editor rather than the table, so the new name passes the same
        // checks as typing.
        auto* editor = openCellEditor<QLineEdit>(tvGrid(), rowShowing(tvGrid(), from), "Name");
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        editor->insert(to);
        commitEditor(editor);
    }
};

TEST_F(FindTest, NarrowsTheChannelsOfTheTabAndCountsThem)
{
    ASSERT_NE(findEdit(), nullptr);
    find(QStringLiteral("astra"));
    EXPECT_EQ(shownTexts(tvGrid()), QStringList({"Astra 1", "Astra 2", "Astra 3"}));
    EXPECT_EQ(matches(), QStringLiteral("Найдено: 3"));
    showTab(Radio);
    EXPECT_EQ(shownTexts(radioGrid()), QStringList({"Astra Radio"}));
    EXPECT_EQ(matches(), QStringLiteral("Найдено: 1"));
    showTab(Favourites);
    EXPECT_EQ(matches(), QString()) << "the favourites name any channel";
    // The find only narrows what is shown: all 13 channels are still in the table.
    EXPECT_EQ(db().ServiceTable.recordCount(), 13);
    showTab(Tv);
    // Escape in the field clears the text and brings back every channel of the tab.
    QTest::keyClick(findEdit(), Qt::Key_Escape);
    EXPECT_EQ(findEdit()->text(), QString());
    EXPECT_EQ(shownTexts(tvGrid()), TvInFileOrder);
    EXPECT_EQ(matches(), QString());
}

TEST_F(FindTest, CombinesWithTheSatelliteAndTransponderFilters)
{
    setFilterChecked(true);
    pick(ui(w()).SatDBGrid(), QStringLiteral("Hotbird"));
    find(QStringLiteral("1"));
    EXPECT_EQ(shownTexts(tvGrid()), QStringList({"Hotbird 1"}));
    pick(ui(w()).SatDBGrid(), QStringLiteral("Amos"));
    EXPECT_EQ(shownTexts(tvGrid()), QStringList({"Amos 1"}));
    // No channel containing "1" sits on transponder 11100 of Amos, so the grid is empty and the
    // count reads 0 rather than disappearing.
    pick(ui(w()).TpDBGrid(), QStringLiteral("11100"), "Freq");
    EXPECT_EQ(shownTexts(tvGrid()), QStringList());
    EXPECT_EQ(matches(), QStringLiteral("Найдено: 0"));
    // Upper case still matches, and the transponder filter leaves only Amos 2.
    find(QStringLiteral("AMOS"));
    EXPECT_EQ(shownTexts(tvGrid()), QStringList({"Amos 2"}));
    setFilterChecked(false);
    showTab(Radio);
    EXPECT_EQ(shownTexts(radioGrid()), QStringList({"Amos Radio"}));
}

TEST_F(FindTest, IgnoresTheCaseOfCyrillicLetters)
{
    rename(QStringLiteral("Amos 2"), QStringLiteral("Первый Канал"));
    // Typing refuses Ё (the receiver cannot show it); a loaded file may hold it.
    QByteArray yolki;
    // Ё has a Windows-1251 byte, so the conversion succeeds; the bytes are then written straight
    // into the table, past the typing check that would refuse them.
    ASSERT_TRUE(dm::Cp1251::fromUnicode(QStringLiteral("ЁЛКИ"), yolki));
    dm::MemTable& services = harness.dm().ServiceTable;
    // locate makes Thor 1 the current row, so the edit and post below change that row.
    ASSERT_TRUE(services.locate("Name", QByteArray("Thor 1")));
    services.edit();
    services["Name"].setAsString(yolki);
    services.post();
    find(QStringLiteral("ПЕРВЫЙ к"));
    EXPECT_EQ(shownTexts(tvGrid()), QStringList({"Первый Канал"}));
    find(QStringLiteral("ёлки"));
    EXPECT_EQ(shownTexts(tvGrid()), QStringList({"ЁЛКИ"}));
}

TEST_F(FindTest, DeletesAndSavesSeeEveryChannelTheFindHides)
{
    pick(ui(w()).SatDBGrid(), QStringLiteral("Astra"));
    find(QStringLiteral("2"));
    ASSERT_EQ(shownTexts(tvGrid()), QStringList({"Amos 2", "Hotbird 2", "Astra 2"}));
    // The command takes every channel of the picked satellite Astra, including Astra 1, Astra 3
    // and Astra Radio, which the find hides.
    menus().TBXItem4->trigger(); // "Удалить каналы" of the satellite
    for (const QString& name : tableOrder(db().ServiceTable))
        EXPECT_FALSE(name.startsWith(QStringLiteral("Astra"))) << name.toStdString();
    EXPECT_EQ(shownTexts(tvGrid()), QStringList({"Amos 2", "Hotbird 2"})) << "the find is back";

    ASSERT_TRUE(w().parts().files->SaveItemClick());
    const QJsonObject dump = fdutoolDump(filePath);
    // 13 channels less the four Astra ones leaves 9 in the saved file.
    EXPECT_EQ(dumpedColumn(dump, QStringLiteral("services"), QStringLiteral("Name")).size(), 9);
    EXPECT_EQ(findEdit()->text(), QStringLiteral("2"));
}

TEST_F(FindTest, CtrlFFocusesTheFieldAndUndoBringsTheFindBack)
{
    // Keyboard shortcuts reach the window only once it is active.
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    tvGrid()->setFocus();
    QTest::keySequence(&w(), QKeySequence::Find);
    EXPECT_EQ(QApplication::focusWidget(), findEdit());

    find(QStringLiteral("hot"));
    pick(tvGrid(), QStringLiteral("Hotbird 2"));
    menus().TBXItem2->trigger(); // "Удалить канал"
    // The field is cleared after the delete, so the undo must restore both the row and the find
    // text.
    find(QString());
    w().parts().history->UndoItemClick();
    EXPECT_EQ(findEdit()->text(), QStringLiteral("hot"));
    EXPECT_EQ(shownTexts(tvGrid()), QStringList({"Hotbird 1", "Hotbird 2", "Hotbird 3"}));
    EXPECT_EQ(current(db().ServiceTable), QStringLiteral("Hotbird 2"));
}

} // namespace
} // namespace editing
