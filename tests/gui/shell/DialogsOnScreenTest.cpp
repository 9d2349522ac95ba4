// Every dialog of the program opens within the free area of its parent's screen
// with its buttons on it, whatever the screen's size and scale; and the window a
// run on a smaller screen (or at a larger scale) left behind comes back usable.
// The test program also runs on a 1280 x 800 screen at QT_SCALE_FACTOR=2
// (tests/CMakeLists.txt), where the screen as it is leaves 640 x 400 for them.
#include "MainWindowHarness.h"

#include "mainwindow/frame/AboutText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPrinter>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct ShownDialog {
    bool seen = false;
    QString kind;
    QRect geometry;
    QStringList buttonsOff; // buttons not wholly inside the dialog, or squeezed to nothing
};

// Runs `open` (which shows a modal dialog and waits for it) and notes the dialog as
// the user first sees it, then cancels it.
ShownDialog whatShows(const std::function<void()>& open)
{
    ShownDialog shown;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        look.stop();
        shown.seen = true;
        shown.kind = QString::fromLatin1(dialog->metaObject()->className());
        shown.geometry = dialog->frameGeometry();
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(dialog) || button->text().isEmpty())
                continue;
            const QRect at(button->mapTo(dialog, QPoint(0, 0)), button->size());
            if (!dialog->rect().contains(at) || button->width() < button->minimumSizeHint().width() / 2)
                shown.buttonsOff << button->text();
        }
        dialog->done(QDialog::Rejected);
    });
    look.start();
    open();
    return shown;
}

TEST(DialogsOnScreenTest, EveryDialogOpensWithinTheScreenWithItsButtonsOnIt)
{
    ensureGuiApplication();
    const QRect asItIs = QGuiApplication::primaryScreen()->availableGeometry();
    struct Screen {
        const char* what;
        QRect area;
    };
    const Screen screens[] = {
        {"the test platform's screen as it is", asItIs},
        {"a small screen (640 x 400 free)", QRect(0, 0, 640, 400).intersected(asItIs)},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.what);
        MainWindowHarness harness;
        harness.screenArea = screen.area;
        const QString list = harness.demoCopy();
        TfrmMain& w = harness.start({list});
        WindowDialogs real;
        const QString longPath = harness.path(QStringLiteral("a folder with a rather long name/and another/demo.fdu"));
        FindReplaceQuestion question;
        question.preview = [](const FindReplaceRequest&) { return FindReplaceQuestion::Preview{3, {}, {}}; };
        QPrinter printer;
        struct Dialog {
            const char* what;
            std::function<void()> open;
        };
        // The comparison and the reference order ask for their file with the open dialog.
        const Dialog dialogs[] = {
            {"open", [&] { real.askOpenPath(&w); }},
            {"save as", [&] { real.askSavePath(&w); }},
            {"export", [&] { real.askExportPath(&w, "*.csv (*.csv)", "csv", longPath); }},
            {"print", [&] { real.askPrinter(&w, printer); }},
            {"satellite from the list", [&] { real.askListSatellite(&w, harness.dm()); }},
            {"find and replace", [&] { real.askFindReplace(&w, question); }},
            {"about", [&] { real.showAbout(&w, AboutText::title(), AboutText::text()); }},
            {"message", [&] { real.showMessage(&w, QStringLiteral("File is saved in ") + longPath); }},
            {"error", [&] { real.showError(&w, QStringLiteral("Invalid FDU format")); }},
            {"save the changes?", [&] { real.askSaveChanges(&w, false); }},
            {"save over a damaged list?", [&] { real.askSaveOverDamaged(&w, QStringLiteral("Some sections ...")); }},
            {"open a list in use?", [&] { real.askOpenInUse(&w, longPath); }},
        };
        for (const Dialog& d : dialogs) {
            SCOPED_TRACE(d.what);
            const ShownDialog shown = whatShows(d.open);
            ASSERT_TRUE(shown.seen);
            EXPECT_TRUE(screen.area.contains(shown.geometry))
                << shown.kind.toStdString() << " at " << shown.geometry.x() << "," << shown.geometry.y() << " "
                << shown.geometry.width() << "x" << shown.geometry.height();
            EXPECT_EQ(shown.buttonsOff.join(", ").toStdString(), "") << shown.kind.toStdString();
        }
    }
}

// A run at twice the scale on a 1280 x 800 screen has 640 x 400 for the window and
// leaves it that small in the settings; the next run at normal scale must not open
// it that small, nor a run on a smaller screen larger than the screen.
TEST(DialogsOnScreenTest, TheWindowComesBackAtASizeForTheScreenItOpensOn)
{
    ensureGuiApplication();
    struct Case {
        const char* what;
        QRect before;
        QRect after;
    };
    const Case cases[] = {
        {"double scale, then normal", {0, 0, 640, 400}, {0, 0, 1280, 800}},
        {"normal on a large screen, then double scale", {0, 0, 1920, 1080}, {0, 0, 640, 400}},
        {"a small screen, then a large one", {0, 0, 800, 600}, {0, 0, 1920, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainWindowHarness harness;
        harness.screenArea = c.before;
        harness.start();
        harness.stop();
        harness.screenArea = c.after;
        TfrmMain& w = harness.start();
        const QRect shown = w.geometry();
        EXPECT_TRUE(c.after.contains(shown)) << shown.width() << "x" << shown.height();
        EXPECT_GE(shown.width(), std::min(800, c.after.width() - 20)) << "as small as the larger scale made it";
        EXPECT_GE(shown.height(), std::min(480, c.after.height() - 60)) << "as small as the larger scale made it";
    }
}

} // namespace
