#pragma once
// The one QApplication of the gui tests, made on first use on the offscreen platform.

#include <QApplication>

inline QApplication& ensureApp()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *app;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "gui_tests";
    static char* argv[] = {name, nullptr};
    return *new QApplication(argc, argv);
}
