// N is the number the save gives a row; typing one into the N cell moves the row
// to that place, as the number spin edits do, and a text that is no number keeps
// the editor open with a word in the status bar.
#include "EditingFixture.h"

#include <QStatusBar>

namespace editing {
namespace {

class TypedNumber : public EditingTest {
protected:
    // Types `text` into the N cell of the row showing `name` in `field` and ends the edit with Return.
    QLineEdit* typeN(grid::DBGridEh* g, const QString& name, const QString& text, const QByteArray& field = "Name")
    {
        auto* editor = openCellEditor<QLineEdit>(g, rowShowing(g, name, field), "N");
        if (!editor)
            return nullptr;
        editor->selectAll();
        QTest::keyClicks(editor, text);
        commitEditor(editor);
        return editor;
    }
    int placeOf(dm::MemTable& table, const QString& name) { return int(tableOrder(table).indexOf(name)) + 1; }
};

TEST_F(TypedNumber, ATypedNumberMovesTheRowToThatPlace)
{
    struct Case {
        const char* what;
        const char* name;
        const char* typed;
        int place; // over the whole table, as the spin edits count
    };
    const Case cases[] = {
        {"up", "Hotbird 2", "2", 2},
        {"down", "Amos 1", "7", 7},
        {"the last place", "Amos 2", "13", 13},
        {"past the last place", "Thor 1", "99", 13},
        {"its own place", "Astra 1", "5", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pick(tvGrid(), QString::fromUtf8(c.name));
        ASSERT_TRUE(typeN(tvGrid(), QString::fromUtf8(c.name), QString::fromLatin1(c.typed)));
        EXPECT_EQ(placeOf(db().ServiceTable, QString::fromUtf8(c.name)), c.place);
        EXPECT_EQ(current(db().ServiceTable), QString::fromUtf8(c.name)) << "the moved row stays current";
        EXPECT_FALSE(tvGrid()->isEditingCell());
        EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
        while (w().parts().history->undoHistory().canUndo())
            ui(w()).UndoItem()->trigger();
        EXPECT_EQ(tableOrder(db().ServiceTable), TvInFileOrder + RadioInFileOrder) << "one step, undone";
    }
}

TEST_F(TypedNumber, TheSatelliteAndTransponderNumbersMoveTheirRows)
{
    ASSERT_TRUE(typeN(ui(w()).SatDBGrid(), QStringLiteral("Astra"), QStringLiteral("5")));
    EXPECT_EQ(tableOrder(db().SatelliteTable), QStringList({"Hotbird", "Sirius", "Amos", "Thor", "Astra"}));
    ASSERT_TRUE(typeN(ui(w()).TpDBGrid(), QStringLiteral("10800"), QStringLiteral("1"), "Freq"));
    EXPECT_EQ(tableOrder(db().TrTable, "Freq").first(), QStringLiteral("10800"));
}

TEST_F(TypedNumber, ATextThatIsNoPlaceKeepsTheEditorOpenAndSaysWhyInTheStatusBar)
{
    struct Case {
        const char* typed;
        const char* says;
    };
    const Case cases[] = {{"3 neu", "«3 neu» — не целое число."}, {"0", "Номер 0 меньше 1."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // What the status bar said (a status tip under the pointer may follow it).
        QStringList said;
        const QMetaObject::Connection listening = QObject::connect(w().statusBar(), &QStatusBar::messageChanged,
                                                                   [&](const QString& message) { said << message; });
        QLineEdit* editor = typeN(tvGrid(), QStringLiteral("Astra 2"), QString::fromUtf8(c.typed));
        QObject::disconnect(listening);
        ASSERT_TRUE(editor);
        EXPECT_TRUE(tvGrid()->isEditingCell()) << "the editor stays for the user to mend";
        EXPECT_EQ(editor->text(), QString::fromUtf8(c.typed));
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.says))) << said.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(errors().isEmpty()) << "no message box: " << errors().join('\n').toStdString();
        EXPECT_EQ(tableOrder(db().ServiceTable), TvInFileOrder + RadioInFileOrder);
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the next case finds its own editor
        EXPECT_FALSE(tvGrid()->isEditingCell());
    }
    EXPECT_FALSE(w().isModified());
}

} // namespace
} // namespace editing
