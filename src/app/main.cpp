#include "Application.h"
#include "GuardedCall.h"
#include "MainWindowEnvironment.h"
#include "TfrmMain.h"
#include "platform/TerminationRequest.h"

#include "TDM_7xx.h"

#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace {
QtMessageHandler defaultHandler = nullptr;

// Before the window runs, a fatal error of the toolkit (no display to connect
// to, no platform plugin) ends the start with its message and exit code 1
// rather than an abort.
void startupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        defaultHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "channel-editor: %s\n", qPrintable(message));
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}
}

int main(int argc, char** argv)
{
    defaultHandler = qInstallMessageHandler(startupMessages);
    Application app(argc, argv);
    app.setApplicationName(QStringLiteral("ChannelEditor"));
    try {
        const platform::TerminationRequest termination;
        // The window's file object works on the data module, so the module comes first;
        // nothing touches its tables before the window is shown.
        dm::TDM_7xx dataModule;
        TfrmMain frmMain(dataModule, MainWindowEnvironment::fromApplication());
        QObject::connect(&termination, &platform::TerminationRequest::requested, &frmMain, &QWidget::close);
        frmMain.show();
        qInstallMessageHandler(defaultHandler);
        return app.exec();
    } catch (...) {
        QMessageBox::critical(nullptr, QStringLiteral("Channel Editor for Zelbrin 7X0"), currentExceptionText());
        return 1;
    }
}
