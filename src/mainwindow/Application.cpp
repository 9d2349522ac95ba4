/*
 * Catches any exception that escapes event delivery and hands its text to a reporter, which is a
 * critical message box until setErrorReporter replaces it.
 */
#include "mainwindow/Application.h"

#include "mainwindow/GuardedCall.h"
#include "mainwindow/frame/WindowTitle.h"

#include <QMessageBox>

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv),
      reportError_([](const QString& text) { QMessageBox::critical(nullptr, WindowTitle::boxTitle(), text); })
{
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportError_(currentExceptionText());
        // Returning false reports the event as not handled, and the event loop goes on.
        return false;
    }
}

void Application::setErrorReporter(std::function<void(const QString&)> reporter)
{
    reportError_ = std::move(reporter);
}
