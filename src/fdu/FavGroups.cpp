// Favourite groups: 16 name slots of 128 bytes in one block. Membership is not
// stored here but as bit g of each service's FavIdx; the reader of the services
// turns those bits into FavTable rows.
#include "fdu/FavGroups.h"

#include "fdu/CFdu.h"

#include "fdu/FduFormat.h"
#include "fdu/RecordSection.h"

#include "datamodule/TDM_7xx.h"
#include "tableengine/TableLoader.h"

#include <QStringList>

#include <cstring>

namespace fdu {

using namespace format;

// The section is a bare byte block rather than records: records::count gives its length in bytes,
// and above 2048 (16 slots of 128) it is refused before anything is copied.
bool readFavGroups(LoadContext& load, const SectionView& section)
{
    const uint32_t length = records::count(section);
    if (length > GroupBlockSize)
        return load.refuse(
            QStringLiteral("skipped: group block of %1 bytes, more than %2").arg(length).arg(GroupBlockSize));
    if (!section.data.contains(Records, length))
        return load.refuse(records::countRefusal(length));
    const ByteView block = section.data.sub(Records, length);
    // Only whole slots become groups. A length of 300 gives 2 groups, yet the memcpy below puts
    // all 300 bytes into GroupNames, and the bytes of GroupNames past 300 keep what they held.
    const uint32_t groups = length / GroupSlotSize;
    std::memcpy(load.file.GroupNames.data(), block.data(), length);
    // Each slot on its own: a name without its end costs that group its name only.
    QStringList withoutEnd;
    dm::MemTable& table = load.db.GroupFavTable;
    for (uint32_t g = 0; g < groups; ++g) {
        const ByteView slot = block.sub(uint64_t(g) * GroupSlotSize, GroupSlotSize);
        // A slot counts as ended only if one of its 128 bytes is zero. Groups are reported
        // 1-based, so slot 0 is reported as group 1.
        const bool ended = slot.findZero(0) >= 0;
        if (!ended) {
            load.file.GroupNamesWithoutEnd.append(int(g + 1));
            withoutEnd << QString::number(g + 1);
        }
        table.append();
        load.db.groupFav.name.setAsString(ended ? CFdu::DecodeName(slot, GroupNameWidth) : QByteArray());
        table.post();
    }
    // The section still counts as loaded; the note only records which groups lost their name.
    if (!withoutEnd.isEmpty())
        load.refusal = QStringLiteral("loaded, but these group names have no end and were left empty: %1")
                           .arg(withoutEnd.join(QStringLiteral(", ")));
    table.first();
    return true;
}

FavSlots::FavSlots(const dm::FavFields& f, const dm::TableLoader& favourites)
    : group(favourites.slot(f.groupFavCode)), service(favourites.slot(f.serviceCode)), typCh(favourites.slot(f.typCh)),
      n(favourites.slot(f.n)), satName(favourites.slot(f.satName))
{
}

void addFavEntries(LoadContext& load, uint32_t favMask, dm::TableLoader& favourites, const FavSlots& places,
                   const FavOwner& owner)
{
    // A service in no group adds no entry and leaves every FavCount as it was.
    if (favMask == 0)
        return;
    const auto& satNames = load.db.SatNameCache;
    static const QByteArray noSatellite;
    // A satIdx outside the cache, negative ones included, gives the empty noSatellite.
    const QByteArray& satName = owner.satIdx >= 0 && owner.satIdx < int(satNames.size())
                                    ? satNames[size_t(owner.satIdx)]
                                    : noSatellite;
    // The loop stops at GroupCount, so bits of favMask above it are ignored.
    for (uint32_t g = 0; g < GroupCount; ++g) {
        if (!(favMask & (1u << g)))
            continue;
        // FavCount[g] counts across every call of one load. The pre-increment makes n 1-based: the
        // first service added to group 3 gets n 1, the next gets n 2.
        const uint32_t n = ++load.db.FavCount[g];
        favourites.begin();
        favourites.setInt(places.group, int(g));
        favourites.setInt(places.service, owner.serviceCode);
        favourites.setInt(places.typCh, owner.typCh);
        favourites.setInt(places.n, int(n));
        // The entry shows the satellite its service shows.
        favourites.setText(places.satName, satName);
        favourites.commit();
    }
}

SectionOut writeFavGroups(SaveContext& save)
{
    dm::MemTable& table = save.db.GroupFavTable;
    const dm::GroupFavFields& f = save.db.groupFav;
    // Group n is stored in slot n-1. Rows with the same n overwrite that slot in table order, so
    // the last one wins.
    for (const dm::RowId row : table.allRows()) {
        dm::MemTable::RowScope scope(table, row);
        const int n = f.n.asInteger();
        if (n < 1 || n > int(GroupCount))
            continue; // a group without a slot cannot be stored
        // Cut to 127 bytes so the zero written at index encoded.size() stays inside the 128-byte
        // slot. A 200-byte encoding keeps 127 bytes and its zero lands at 127.
        const QByteArray encoded = CFdu::EncodeName(f.name.asString()).left(GroupSlotSize - 1);
        auto& slot = save.GroupNames[size_t(n - 1)];
        std::memcpy(slot.data(), encoded.constData(), size_t(encoded.size()));
        slot[size_t(encoded.size())] = 0;
    }
    // All 2048 bytes are written whatever the row count, including slots that no row touched.
    return records::fixedBlock(Id::FavGroups, save.GroupNames.data()->data(), GroupBlockSize);
}

} // namespace fdu
