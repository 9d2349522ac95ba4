/*
 * Fills a database with a large synthetic channel list and saves it as a file image for
 * benchmarks. Every row goes through postNew, which appends, fills and posts a row and returns its
 * Code. Favourites use those codes to point at their group and service. Satellites and
 * transponders come first, then groups, services and favourites, then timers, with controls
 * detached throughout. largeListImage then saves with growing file sizes until one fits.
 */
#include "LargeList.h"

#include "fdu/CFdu.h"

#include <QDate>
#include <QTime>

#include <array>
#include <stdexcept>

namespace bench {

namespace {

constexpr int SatelliteZeroShare = 4; // every fourth channel sits on satellite 0

// Code is read after post, so callers get the new row's Code to link other rows to it.
template <class Fill>
int postNew(dm::MemTable& table, Fill&& fill)
{
    table.append();
    fill(table);
    table.post();
    return table["Code"].asInteger();
}

// Satellite 0 owns transponders 0, 250, 500, ...; the others take the rest.
int transponderOf(int service)
{
    // Every fourth service gets a multiple of ListSatellites, which SatIdx maps to satellite 0:
    // service 8 gives 250 * (2 % 32) = 500. Other services use service % ListTransponders, moved
    // on by one if it is a multiple, so they never reach satellite 0: service 250 gives 251.
    if (service % SatelliteZeroShare == 0)
        return ListSatellites * ((service / SatelliteZeroShare) % (ListTransponders / ListSatellites));
    const int tp = service % ListTransponders;
    return tp % ListSatellites == 0 ? tp + 1 : tp;
}

void addSatellitesAndTransponders(dm::TDM_7xx& db)
{
    // One LNB row with default values, which every satellite points at through Lnb_Index 0.
    postNew(db.LnbTable, [](dm::MemTable&) {});
    for (int s = 0; s < ListSatellites; ++s)
        postNew(db.SatelliteTable, [&](dm::MemTable& t) {
            t["Name"].setAsString("Satellite " + QByteArray::number(s));
            t["Lnb_Index"].setAsInteger(0);
        });
    for (int tp = 0; tp < ListTransponders; ++tp)
        postNew(db.TrTable, [&](dm::MemTable& t) {
            // Transponder tp belongs to satellite tp % ListSatellites, the rule transponderOf
            // relies on.
            t["SatIdx"].setAsInteger(tp % ListSatellites);
            t["Freq"].setAsInteger(10700 + tp % 2000);
            t["Sr"].setAsInteger(27500);
            t["OrgNetId"].setAsInteger(1 + tp / 1000);
            t["TsId"].setAsInteger(tp);
            t["NetName"].setAsString("Network " + QByteArray::number(tp % 97));
        });
}

void addServicesAndFavourites(dm::TDM_7xx& db, int services)
{
    std::array<int, ListGroups> groupCodes{};
    for (int g = 0; g < ListGroups; ++g)
        groupCodes[size_t(g)] = postNew(
            db.GroupFavTable, [&](dm::MemTable& t) { t["Name"].setAsString("Group " + QByteArray::number(g)); });
    std::array<int, ListGroups> favourites{};
    for (int i = 0; i < services; ++i) {
        const int tp = transponderOf(i);
        const int typCh = i % 3 == 0 ? 0 : 1;
        // Even services are favourites, and each pair of services shares a group as the groups
        // cycle.
        const bool favourite = i % 2 == 0;
        const int group = (i / 2) % ListGroups; // group at position g has mask bit g
        const int code = postNew(db.ServiceTable, [&](dm::MemTable& t) {
            t["Name"].setAsString("\xCA\xE0\xED\xE0\xEB " + QByteArray::number((i * 7919) % services)); // Канал n
            t["TypCh"].setAsInteger(typCh);
            t["TpIdx"].setAsInteger(tp);
            t["SatIdx"].setAsInteger(tp % ListSatellites);
            t["SvcId"].setAsInteger(1 + i % 60000);
            t["VideoPid"].setAsInteger(typCh == 1 ? 100 + i % 7000 : 0);
            t["AudioPid"].setAsInteger(200 + i % 7000);
            // FavIdx is a bit mask, so group 3 gives 1 << 3 = 8.
            t["FavIdx"].setAsInteger(favourite ? 1 << group : 0);
        });
        if (!favourite)
            continue;
        postNew(db.FavTable, [&](dm::MemTable& t) {
            t["GroupFav_Code"].setAsInteger(groupCodes[size_t(group)]);
            t["Service_Code"].setAsInteger(code);
            t["TypCh"].setAsInteger(typCh);
            // N numbers each group's favourites from 1 in the order they are added.
            t["N"].setAsInteger(++favourites[size_t(group)]);
        });
    }
}

void addTimers(dm::TDM_7xx& db)
{
    for (int i = 0; i < ListTimers; ++i)
        postNew(db.AlarmTable, [&](dm::MemTable& t) {
            // Start times cycle through the hours of the day, each timer lasts 30 minutes, and the
            // date moves on one day per timer.
            t["STime"].setAsTime(QTime(i % 24, 0));
            t["ETime"].setAsTime(QTime(i % 24, 30));
            t["SDate"].setAsDate(QDate(2024, 1, 1).addDays(i));
            t["alarmType"].setAsInteger(0);
            t["alarmMode"].setAsInteger(0);
            t["alarmSvcType"].setAsInteger(1);
            t["SvcIdx"].setAsInteger(1 + 3 * i); // a TV channel
            t["alarmDays"].setAsInteger(0);
        });
}

} // namespace

void fillLargeList(dm::TDM_7xx& db, int services)
{
    // The fill order matters because favourites need the group and service codes returned by
    // earlier posts.
    db.DetachControls();
    addSatellitesAndTransponders(db);
    addServicesAndFavourites(db, services);
    addTimers(db);
    db.AttachControls();
}

QByteArray largeListImage(int services)
{
    dm::TDM_7xx db;
    fillLargeList(db, services);
    fdu::CFdu file(db);
    file.Version = "Benchmark list";
    QByteArray image;
    fdu::FileResult saved;
    // Tries 1, 2, 4, 8 and 16 MiB in turn; when all of them fail, the last error text goes into
    // the exception.
    for (uint32_t size = 1u << 20; size <= (16u << 20); size *= 2) {
        file.FileSize = size;
        saved = file.SaveImage(image);
        if (saved.ok())
            return image;
    }
    throw std::runtime_error("the large list cannot be saved: " + saved.text.toStdString());
}

void renameFirstChannel(dm::TDM_7xx& db, const QByteArray& name)
{
    db.ServiceTable.first();
    db.ServiceTable.edit();
    db.service.name.setAsString(name);
    db.ServiceTable.post();
}

} // namespace bench
