#pragma once
// A recording stand-in for the window controls the channel database's rules write into.

#include "datamodule/TDM_7xx.h"

#include <QObject>
#include <QStringList>

namespace dmtest {

// Logs what the table rules write into the window; answers whether the weekday panel is shown.
class RecordingHooks : public QObject {
public:
    QStringList calls;
    bool panelVisible = false;
    void listenTo(dm::TDM_7xx& db)
    {
        connect(&db, &dm::TDM_7xx::statusPanelTextSet, this, [this](dm::StatusPanel panel, const QString& text) {
            calls << QStringLiteral("panel %1 = %2").arg(int(panel)).arg(text);
        });
        connect(&db, &dm::TDM_7xx::spinEditTextSet, this, [this](dm::SpinEdit which, const QString& text) {
            calls << QStringLiteral("spin %1 = %2").arg(int(which)).arg(text);
        });
        connect(&db, &dm::TDM_7xx::weekdayBoxSet, this, [this](Qt::DayOfWeek day, bool checked) {
            calls << QStringLiteral("box %1 = %2").arg(int(day)).arg(checked ? 1 : 0);
        });
        db.weekdayPanelVisible = [this] { return panelVisible; };
    }
};

} // namespace dmtest
