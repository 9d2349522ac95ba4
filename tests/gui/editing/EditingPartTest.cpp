// The row commands on their own, over controls of their own and the window's list,
// with a shell that stands in for the undo history.
#include "EditingFixture.h"

#include "mainwindow/ShellServices.h"
#include "mainwindow/WindowDialogs.h"
#include "mainwindow/editing/PressedRows.h"
#include "mainwindow/editing/RowCommands.h"
#include "mainwindow/frame/MainStatusBar.h"

#include <QAction>

#include <stdexcept>

namespace editing {
namespace {

class RowCommandsAlone : public EditingTest {
protected:
    RowCommands::Controls controls()
    {
        RowCommands::Controls c;
        c.SatDBGrid = new grid::DBGridEh(&owner);
        c.TpDBGrid = new grid::DBGridEh(&owner);
        for (size_t i = 0; i < c.channelPages.size(); ++i)
            c.channelPages[i] = new ChannelPage({QStringLiteral("Page%1").arg(i), QStringLiteral("Grid"),
                                                 QStringLiteral("Spin"), QStringLiteral("Sound"), QStringLiteral("Typ"),
                                                 QStringLiteral("Flag")},
                                                &owner);
        c.TBXSpinEditItem3 = new SpinEditItem(QStringLiteral("Sat"), &owner);
        c.TBXSpinEditItem4 = new SpinEditItem(QStringLiteral("Tp"), &owner);
        c.TBXItem18 = new QAction(&owner);
        c.menus = new EditingMenus(&owner);
        c.TBXStatusBar1 = new MainStatusBar(&owner);
        return c;
    }

    QWidget owner;
    PressedRows pressed;
};

// Each key typed into a number box is a move of its own, merged into one step by a
// key; a move that fails must drop the key, or the next command would be merged
// into the step of the failed move.
TEST_F(RowCommandsAlone, ATypedMoveThatFailsDropsItsMergeKey)
{
    // The shell's history: each merge key is noted, every step fails.
    struct FailingSteps : ShellServices {
        explicit FailingSteps(WindowDialogs& dialogs) : guard_{dialogs, nullptr} {}
        const HandlerGuard& guard() const override { return guard_; }
        bool fileOpen() const override { return true; }
        void undoableStep(const StepName&, const Work&) override { throw std::runtime_error("the step failed"); }
        void undoableStepWhen(const StepName& caption, const Work& change, const std::function<bool()>&) override
        {
            undoableStep(caption, change);
        }
        void setMergeKey(const QString& key) override { keys << key; }
        bool joinDirectEdit(const StepName&, const Work&) override { return false; }
        void clearColumnSorts(const dm::MemTable*) override {}
        void showRecord(const QByteArray&, int) override {}

        HandlerGuard guard_;
        QStringList keys;
    };
    FailingSteps shell(*harness.dialogs);
    const QStringList& keys = shell.keys;
    RowCommands rows(db(), w().navigation(), pressed, controls(), shell, nullptr);
    pick(ui(w()).SatDBGrid(), QStringLiteral("Thor"));

    EXPECT_THROW(rows.TBXSpinEditItem3Change(QStringLiteral("2")), std::runtime_error);
    ASSERT_EQ(keys.size(), 2);
    EXPECT_FALSE(keys.first().isEmpty()) << "the move was to be merged with the next key";
    EXPECT_TRUE(keys.last().isEmpty());
}

} // namespace
} // namespace editing
