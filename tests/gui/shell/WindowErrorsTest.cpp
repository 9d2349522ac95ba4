// Errors that end a command are shown and the program goes on.
#include "MainWindowHarness.h"

#include "mainwindow/GuardedCall.h"
#include "mainwindow/frame/MainToolbar.h"

#include "tableengine/MemTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// runGuarded returns false and shows exactly one error for a thrown table error, standard
// exception, or value of any other type. The last of these is shown as "Unknown error".
TEST(GuardedCall, ShowsTheErrorOfAnyKindAndReportsFailure)
{
    ensureGuiApplication();
    struct Case {
        const char* what;
        std::function<void()> handler;
        QString shown;
    };
    const Case cases[] = {
        {"table error", [] { throw dm::TableError("Cannot perform this operation on an empty dataset"); },
         "Cannot perform this operation on an empty dataset"},
        {"standard error", [] { throw std::runtime_error("disk full"); }, "disk full"},
        {"anything else", [] { throw 42; }, "Unknown error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingDialogs dialogs;
        EXPECT_FALSE(runGuarded(dialogs, nullptr, c.handler));
        EXPECT_EQ(dialogs.errors, QStringList({c.shown}));
    }
    RecordingDialogs dialogs;
    // A handler that returns normally gives true and shows nothing.
    EXPECT_TRUE(runGuarded(dialogs, nullptr, [] {}));
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST(WindowErrors, ARefusedTableOperationInAHandlerIsShownAndTheWindowGoesOn)
{
    MainWindowHarness harness;
    TfrmMain& w = harness.start();
    // With a satellite but the transponder table closed, the satellite filter is refused.
    harness.dm().SatelliteTable.append();
    harness.dm().SatelliteTable.post();
    harness.dm().TrTable.close();
    // A disabled action ignores trigger(), so the filter item is enabled by hand to reach its
    // handler.
    ui(w).TBXToolbar3()->FilterItem->setEnabled(true);
    ui(w).TBXToolbar3()->FilterItem->trigger();
    EXPECT_EQ(harness.dialogs->errors.size(), 1);
    harness.dm().TrTable.open();
    // After the refused filter, the about item still opens its box, showing the window carries on.
    ui(w).TBXToolbar3()->TBXItem9->trigger();
    EXPECT_EQ(harness.dialogs->aboutBoxes, 1);
}

} // namespace
