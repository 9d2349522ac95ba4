/*
 * Runs a window handler and turns any exception it throws into an error dialog and a false result.
 */
#include "mainwindow/GuardedCall.h"

#include "mainwindow/WindowDialogs.h"

#include <exception>

QString currentExceptionText()
{
    try {
        // Rethrows the exception being handled, so this must only be called from inside a catch
        // block.
        throw;
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

bool runGuarded(WindowDialogs& dialogs, QWidget* parent, const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (...) {
        dialogs.showError(parent, currentExceptionText());
        return false;
    }
}
