/*
 * Finds the timers whose channel number matches no channel Code and words a warning from their
 * places: the Codes are gathered into a set once, then each timer's svcIdx is looked up in it.
 */
#include "fdu/SaveOmissions.h"

#include "datamodule/TDM_7xx.h"
#include "tableengine/StoredCells.h"

#include <QStringList>

#include <unordered_set>

namespace fdu {

std::unordered_set<int> channelCodes(dm::TDM_7xx& db)
{
    const dm::StoredCells services(db.ServiceTable);
    const int codeSlot = services.slot(db.service.code);
    std::unordered_set<int> codes;
    for (const dm::RowId row : db.ServiceTable.allRows())
        codes.insert(services.intAt(row, codeSlot));
    return codes;
}

std::vector<int> timersWithoutChannel(dm::TDM_7xx& db)
{
    std::vector<int> places;
    // An empty timer table leaves out nothing, so the set of Codes is not built.
    if (db.AlarmTable.totalCount() == 0)
        return places;
    const std::unordered_set<int> codes = channelCodes(db);
    const dm::StoredCells timers(db.AlarmTable);
    const int svcIdxSlot = timers.slot(db.alarm.svcIdx);
    int place = 0;
    for (const dm::RowId row : db.AlarmTable.allRows()) {
        ++place;
        // Duplicate Codes collapse in the set; a timer matches if any channel holds its number.
        if (!codes.count(timers.intAt(row, svcIdxSlot)))
            places.push_back(place);
    }
    return places;
}

QString saveOmissionsWarning(dm::TDM_7xx& db)
{
    const std::vector<int> timers = timersWithoutChannel(db);
    if (timers.empty())
        return {};
    QStringList places;
    for (const int place : timers)
        places << QString::number(place);
    // One timer takes the singular wording; two or more list their places comma-separated.
    if (timers.size() == 1)
        return QStringLiteral("timer %1 names no channel in the list and is left out of the file").arg(places.first());
    return QStringLiteral("%1 timers (%2) name no channel in the list and are left out of the file")
        .arg(timers.size())
        .arg(places.join(QStringLiteral(", ")));
}

} // namespace fdu
