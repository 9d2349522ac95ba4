#include "mainwindow/Application.h"
#include "mainwindow/GuardedCall.h"
#include "mainwindow/MainWindowEnvironment.h"
#include "mainwindow/TfrmMain.h"
#include "mainwindow/platform/TerminationRequest.h"

#include "datamodule/TDM_7xx.h"

#include "ProgramInfo.h"

#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// --help and --version answer on the terminal without opening a window (or
// needing a display).
bool answeredOnTerminal(int argc, char** argv)
{
    if (argc != 2)
        return false;
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("channel-editor %s\n", ProgramInfo::Version);
        return true;
    }
    if (std::strcmp(argv[1], "--help") == 0) {
        std::printf("Usage: channel-editor [FILE.fdu]\n"
                    "%s: opens the window, with FILE when it names an existing file.\n\n"
                    "  --help     this text\n"
                    "  --version  the program's version\n",
                    ProgramInfo::Description);
        return true;
    }
    return false;
}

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
} // namespace

int main(int argc, char** argv)
{
    if (answeredOnTerminal(argc, argv))
        return 0;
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
        QMessageBox::critical(nullptr, QStringLiteral("Channel Editor"), currentExceptionText());
        return 1;
    }
}
