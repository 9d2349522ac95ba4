// A number typed into a grid cell that its field in the receiver's file cannot
// hold is refused, never cut: the editor stays open with the typed text and the
// message names the field and its range; the ends of the range are taken.
#include "EditingFixture.h"

#include "gridview/FieldFormat.h"

using namespace editing;

namespace {

class NumberRefusalTest : public EditingTest {
protected:
    void pressReturn(QWidget* editor)
    {
        QTest::keyPress(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QTest::keyRelease(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QString cell(grid::DBGridEh* g, const QByteArray& field)
    {
        return g->model()->index(0, g->columnOfField(field)).data(Qt::DisplayRole).toString();
    }
};

struct NumberCase {
    const char* grid;
    const char* field;
    const char* typed;
    const char* low; // the range the message names; null when the value fits
    const char* high;
};

TEST_F(NumberRefusalTest, ANumberItsFieldCannotHoldKeepsTheEditorOpenAndNamesTheRange)
{
    const NumberCase cases[] = {
        {"transponders", "Freq", "70000", "0", "65535"},
        {"transponders", "Freq", "-1", "0", "65535"},
        {"transponders", "Sr", "99999999999", "0", "65535"},
        {"transponders", "TsId", "65536", "0", "65535"},
        {"channels", "SvcId", "65536", "0", "65535"},
        {"channels", "AudioPid", "8192", "0", "8191"},
        {"channels", "PmtPid", "-5", "0", "65535"},
        {"satellites", "USALS", "3276.8", "-3276.8", "3276.7"},
        {"satellites", "USALS", "-4000", "-3276.8", "3276.7"},
        {"transponders", "Freq", "65535", nullptr, nullptr},
        {"channels", "AudioPid", "8191", nullptr, nullptr},
        {"satellites", "USALS", "-3276.8", nullptr, nullptr},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(std::string(c.grid) + "." + c.field + " = " + c.typed);
        grid::DBGridEh* g = QLatin1String(c.grid) == QLatin1String("transponders") ? ui(w()).TpDBGrid()
                            : QLatin1String(c.grid) == QLatin1String("satellites") ? ui(w()).SatDBGrid()
                                                                                   : tvGrid();
        const QString before = cell(g, c.field);
        const qsizetype errorsBefore = errors().size();
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
        auto* editor = openCellEditor<QLineEdit>(g, 0, c.field);
        ASSERT_NE(editor, nullptr);
        editor->setText(QString::fromLatin1(c.typed));
        pressReturn(editor);
        if (!c.low) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(errors().size(), errorsBefore) << errors().join('\n').toStdString();
            EXPECT_FALSE(g->isEditingCell());
            EXPECT_EQ(cell(g, c.field), QString::fromLatin1(c.typed));
            continue;
        }
        ASSERT_EQ(errors().size(), errorsBefore + 1);
        const QString message = errors().last();
        for (const char* part : {c.field, c.low, c.high})
            EXPECT_TRUE(message.contains(QString::fromLatin1(part))) << message.toStdString();
        EXPECT_TRUE(g->isEditingCell());
        EXPECT_EQ(editor->text(), QString::fromLatin1(c.typed));
        // Esc gives the typing up; the cell keeps what it held.
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the next case finds its own editor
        EXPECT_FALSE(g->isEditingCell());
        EXPECT_EQ(cell(g, c.field), before);
    }
}

// The value a model is given other than as typed text meets the same rule.
TEST_F(NumberRefusalTest, AValueGivenToTheGridAsANumberMeetsTheSameRule)
{
    grid::DBGridEh* g = ui(w()).TpDBGrid();
    const QModelIndex freq = g->model()->index(0, g->columnOfField("Freq"));
    const QString before = freq.data().toString();
    EXPECT_FALSE(g->model()->setData(freq, 70000));
    EXPECT_EQ(freq.data().toString(), before);
    EXPECT_TRUE(g->model()->setData(freq, 12345));
    EXPECT_EQ(freq.data().toString(), QStringLiteral("12345"));
}

} // namespace
