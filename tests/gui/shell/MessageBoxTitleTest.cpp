// The window's message boxes and questions carry a title short enough that the
// window manager shows it whole beside its buttons, however short the message.
#include "MainWindowHarness.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Room a title bar keeps for the window manager's icon and its close, maximise and minimise buttons.
constexpr int TitleBarButtons = 120;

struct ShownBox {
    QString title;
    int titleWidth = 0;
    int boxWidth = 0;
};

// Runs `show` (which opens a modal box) and reads the box once it is up, then closes it.
ShownBox whatShows(const std::function<void()>& show)
{
    ShownBox seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        seen.title = box->windowTitle();
        seen.titleWidth = box->fontMetrics().horizontalAdvance(seen.title);
        seen.boxWidth = box->width();
        box->reject();
    });
    poll.start();
    show();
    return seen;
}

TEST(MessageBoxTitle, EveryBoxHasATitleThatFitsItsWidth)
{
    ensureGuiApplication();
    WindowDialogs dialogs;
    const struct {
        const char* what;
        std::function<void()> show;
    } cases[] = {
        {"a short message", [&] { dialogs.showMessage(nullptr, QStringLiteral("Проблем не найдено.")); }},
        {"an error", [&] { dialogs.showError(nullptr, QStringLiteral("Ошибка.")); }},
        {"save the changes", [&] { dialogs.askSaveChanges(nullptr, false); }},
        {"save the changes under another name", [&] { dialogs.askSaveChanges(nullptr, true); }},
        {"write over a damaged file", [&] { dialogs.askSaveOverDamaged(nullptr, QStringLiteral("Записать?")); }},
        {"open a list open elsewhere", [&] { dialogs.askOpenInUse(nullptr, QStringLiteral("/tmp/a.fdu")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShownBox box = whatShows(c.show);
        ASSERT_FALSE(box.title.isEmpty());
        EXPECT_LE(box.titleWidth + TitleBarButtons, box.boxWidth)
            << box.title.toStdString() << ": " << box.titleWidth << " of " << box.boxWidth;
    }
}

} // namespace
