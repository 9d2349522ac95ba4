#include "Application.h"
#include "GuardedCall.h"
#include "MainWindowEnvironment.h"
#include "TfrmMain.h"

#include "TDM_7xx.h"

#include <QMessageBox>

int main(int argc, char** argv)
{
    Application app(argc, argv);
    app.setApplicationName(QStringLiteral("ChannelEditor"));
    try {
        // The window's file object works on the data module, so the module comes first;
        // nothing touches its tables before the window is shown.
        dm::TDM_7xx dataModule;
        TfrmMain frmMain(dataModule, MainWindowEnvironment::fromApplication());
        frmMain.show();
        return app.exec();
    } catch (...) {
        QMessageBox::critical(nullptr, QStringLiteral("Channel Editor for Zelbrin 7X0"), currentExceptionText());
        return 1;
    }
}
