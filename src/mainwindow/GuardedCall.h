#pragma once
// Runs a window handler so that no exception reaches the Qt event loop: a
// refused table operation or any other error ends the command, is shown to the
// user, and the program goes on.

#include <QString>
#include <functional>

class QWidget;
class WindowDialogs;

// Returns false when the handler ended with an error (already shown).
bool runGuarded(WindowDialogs& dialogs, QWidget* parent, const std::function<void()>& handler);

// The text shown for the exception currently being handled.
QString currentExceptionText();
