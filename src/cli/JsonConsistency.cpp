#include "cli/JsonConsistency.h"

#include "fdu/SaveOmissions.h"
#include "fdu/SharedKeys.h"

#include "datamodule/DomainValues.h"
#include "datamodule/TDM_7xx.h"
#include "tableengine/StoredCells.h"

#include <QStringList>

#include <unordered_map>
#include <unordered_set>

namespace cli {

namespace {

// A timer's SvcIdx when its channel was not in the file it was read from.
constexpr int NoChannel = -1;

constexpr quint32 GroupBits = (quint32(1) << dm::FavouriteGroupCount) - 1;

QString groupList(quint32 mask)
{
    QStringList groups;
    for (int g = 0; g < dm::FavouriteGroupCount; ++g)
        if (mask & (quint32(1) << g))
            groups << QString::number(g + 1);
    return groups.isEmpty() ? QStringLiteral("none") : groups.join(QStringLiteral(", "));
}

// A group number names one slot of the file: two groups with one number would share it.
QString groupProblem(dm::TDM_7xx& db, std::unordered_map<int, int>& bitOfGroupCode)
{
    const dm::StoredCells cells(db.GroupFavTable);
    const int codeSlot = cells.slot(db.groupFav.code), nSlot = cells.slot(db.groupFav.n);
    std::unordered_map<int, int> placeOfN;
    int place = 0;
    for (const dm::RowId row : db.GroupFavTable.allRows()) {
        const int n = cells.intAt(row, nSlot);
        if (const auto [first, added] = placeOfN.try_emplace(n, place); !added)
            return QStringLiteral("groups[%1].N: group %2 is already groups[%3]").arg(place).arg(n).arg(first->second);
        bitOfGroupCode[cells.intAt(row, codeSlot)] = n - 1;
        ++place;
    }
    return {};
}

// The file keeps a channel's groups as the bits of its FavIdx only.
QString favouriteProblem(dm::TDM_7xx& db, const std::unordered_map<int, int>& bitOfGroupCode)
{
    const dm::StoredCells services(db.ServiceTable);
    const int codeSlot = services.slot(db.service.code), favIdxSlot = services.slot(db.service.favIdx);
    std::unordered_map<int, quint32> listed; // service Code -> groups the favourites give it
    for (const dm::RowId row : db.ServiceTable.allRows())
        listed.emplace(services.intAt(row, codeSlot), 0);

    const dm::StoredCells favourites(db.FavTable);
    const int serviceSlot = favourites.slot(db.fav.serviceCode), groupSlot = favourites.slot(db.fav.groupFavCode);
    int place = 0;
    for (const dm::RowId row : db.FavTable.allRows()) {
        const int service = favourites.intAt(row, serviceSlot), group = favourites.intAt(row, groupSlot);
        const auto owner = listed.find(service);
        if (owner == listed.end())
            return QStringLiteral("favourites[%1].Service_Code: no service has Code %2").arg(place).arg(service);
        // A file read back gives a bit without a group the Code of its slot, as a dump shows.
        const auto bit = bitOfGroupCode.find(group);
        const int shift = bit != bitOfGroupCode.end() ? bit->second : group;
        if (shift < 0 || shift >= dm::FavouriteGroupCount)
            return QStringLiteral("favourites[%1].GroupFav_Code: no group has Code %2").arg(place).arg(group);
        owner->second |= quint32(1) << shift;
        ++place;
    }
    place = 0;
    for (const dm::RowId row : db.ServiceTable.allRows()) {
        const quint32 mask = quint32(services.intAt(row, favIdxSlot)) & GroupBits;
        const quint32 given = listed[services.intAt(row, codeSlot)];
        if (mask != given)
            return QStringLiteral("services[%1].FavIdx: puts the channel in groups %2, the favourites in groups %3; "
                                  "the file keeps FavIdx only, so make the two agree or leave out \"favourites\"")
                .arg(place)
                .arg(groupList(mask), groupList(given));
        ++place;
    }
    return {};
}

// Two rows with one Code would take each other's references (the transponders
// of one satellite would move to the other).
QString sharedCodeProblem(const char* key, const dm::Field& code)
{
    const std::optional<fdu::SharedKey> shared = fdu::firstSharedKey(code);
    if (!shared)
        return {};
    return QStringLiteral("%1[%2].Code: %3 is also the Code of %1[%4]")
        .arg(QLatin1String(key))
        .arg(shared->second)
        .arg(shared->value)
        .arg(shared->first);
}

// The receiver reads a transponder with frequency 0 as an empty slot.
QString frequencyProblem(dm::TDM_7xx& db)
{
    const dm::StoredCells cells(db.TrTable);
    const int freqSlot = cells.slot(db.transponder.freq);
    int place = 0;
    for (const dm::RowId row : db.TrTable.allRows()) {
        if (cells.intAt(row, freqSlot) == 0)
            return QStringLiteral("transponders[%1].Freq: 0 marks an empty slot in the file; the transponder and "
                                  "its channels' link to it would be lost")
                .arg(place);
        ++place;
    }
    return {};
}

// A timer is written for the service it names. One whose channel was not in the
// file (SvcIdx -1, as a dump writes it) is taken and left out by the save, which
// says so; any other Code that names no service is a mistake in the document.
QString timerProblem(dm::TDM_7xx& db)
{
    const std::unordered_set<int> codes = fdu::channelCodes(db);
    const dm::StoredCells timers(db.AlarmTable);
    const int svcIdxSlot = timers.slot(db.alarm.svcIdx);
    int place = 0;
    for (const dm::RowId row : db.AlarmTable.allRows()) {
        if (const int service = timers.intAt(row, svcIdxSlot); service != NoChannel && !codes.count(service))
            return QStringLiteral("timers[%1].SvcIdx: no service has Code %2").arg(place).arg(service);
        ++place;
    }
    return {};
}

} // namespace

QString jsonContradiction(dm::TDM_7xx& db, bool favouritesGiven)
{
    for (const QString& problem :
         {sharedCodeProblem("satellites", db.satellite.code), sharedCodeProblem("transponders", db.transponder.code),
          sharedCodeProblem("services", db.service.code), sharedCodeProblem("groups", db.groupFav.code),
          frequencyProblem(db)})
        if (!problem.isEmpty())
            return problem;
    std::unordered_map<int, int> bitOfGroupCode;
    QString problem = groupProblem(db, bitOfGroupCode);
    if (problem.isEmpty() && favouritesGiven)
        problem = favouriteProblem(db, bitOfGroupCode);
    if (problem.isEmpty())
        problem = timerProblem(db);
    return problem;
}

} // namespace cli
