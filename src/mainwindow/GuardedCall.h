#pragma once
// Runs a window handler so that no exception reaches the Qt event loop: a
// refused table operation or any other error ends the command, is shown to the
// user, and the program goes on.

#include <QObject>
#include <QString>
#include <functional>

class QWidget;
class WindowDialogs;

// Returns false when the handler ended with an error (already shown).
bool runGuarded(WindowDialogs& dialogs, QWidget* parent, const std::function<void()>& handler);

// runGuarded with the dialogs and the window the errors are shown over.
struct HandlerGuard {
    WindowDialogs& dialogs;
    QWidget* parent;
    bool operator()(const std::function<void()>& handler) const { return runGuarded(dialogs, parent, handler); }
};

// On `signal` of `sender`, runs `handler` of `receiver` through `guard` (a
// HandlerGuard or any other callable that runs the work it is given).
template <class Guard, class Sender, class Signal, class Receiver, class Result>
void connectGuarded(const Guard& guard, Sender* sender, Signal signal, Receiver* receiver,
                    Result (Receiver::*handler)())
{
    QObject::connect(sender, signal, receiver,
                     [guard, receiver, handler] { guard([receiver, handler] { (receiver->*handler)(); }); });
}

// The text shown for the exception currently being handled.
QString currentExceptionText();
