// Favourite groups: 16 name slots of 128 bytes in one block. Membership is not
// stored here but as bit g of each service's FavIdx; the reader of the services
// turns those bits into FavTable rows.
#include "CFdu.h"

#include "FduFormat.h"
#include "RecordSection.h"

#include "TDM_7xx.h"
#include "TableLoader.h"

#include <cstring>

namespace fdu {

using namespace format;

bool CFdu::ReadFavGroups(const SectionView& section)
{
    const uint32_t length = records::count(section);
    if (length > GroupBlockSize)
        return refuse(QStringLiteral("skipped: group block of %1 bytes, more than %2").arg(length).arg(GroupBlockSize));
    if (!section.data.contains(Records, length))
        return refuse(records::countRefusal(length));
    const ByteView block = section.data.sub(Records, length);
    const uint32_t groups = length / GroupSlotSize;
    for (uint32_t g = 0; g < groups; ++g)
        if (block.sub(uint64_t(g) * GroupSlotSize, GroupSlotSize).findZero(0) < 0)
            return refuse(QStringLiteral("skipped: name of group %1 has no end").arg(g + 1));

    std::memcpy(GroupNames.data(), block.data(), length);
    dm::MemTable& table = dm_->GroupFavTable;
    for (uint32_t g = 0; g < groups; ++g) {
        table.append();
        table["Name"].setAsString(DecodeName(block.sub(uint64_t(g) * GroupSlotSize, GroupSlotSize), GroupNameWidth));
        table.post();
    }
    table.first();
    return true;
}

CFdu::FavSlots CFdu::favSlots(const dm::TableLoader& favourites)
{
    return {favourites.slot("GroupFav_Code"), favourites.slot("Service_Code"), favourites.slot("TypCh"),
            favourites.slot("N"), favourites.slot("SatName")};
}

void CFdu::AddFavEntries(uint32_t favMask, dm::TableLoader& favourites, const FavSlots& places, const FavOwner& owner)
{
    if (favMask == 0)
        return;
    const auto& satNames = dm_->SatNameCache;
    static const QByteArray noSatellite;
    const QByteArray& satName = owner.satIdx >= 0 && owner.satIdx < int(satNames.size()) ? satNames[size_t(owner.satIdx)] : noSatellite;
    for (uint32_t g = 0; g < GroupCount; ++g) {
        if (!(favMask & (1u << g)))
            continue;
        ++FavCount[g];
        favourites.begin();
        favourites.setInt(places.group, int(g));
        favourites.setInt(places.service, owner.serviceCode);
        favourites.setInt(places.typCh, owner.typCh);
        favourites.setInt(places.n, int(FavCount[g]));
        // The entry shows the satellite its service shows.
        favourites.setText(places.satName, satName);
        favourites.commit();
    }
}

SectionOut CFdu::WriteFavGroups()
{
    dm::MemTable& table = dm_->GroupFavTable;
    for (const dm::RowId row : records::rowsInOrder(table)) {
        dm::MemTable::RowScope scope(table, row);
        const int n = table["N"].asInteger();
        if (n < 1 || n > int(GroupCount))
            continue;   // a group without a slot cannot be stored
        const QByteArray encoded = EncodeName(table["Name"].asString()).left(GroupSlotSize - 1);
        auto& slot = GroupNames[size_t(n - 1)];
        std::memcpy(slot.data(), encoded.constData(), size_t(encoded.size()));
        slot[size_t(encoded.size())] = 0;
    }
    return records::fixedBlock(Id::FavGroups, GroupNames.data()->data(), GroupBlockSize);
}

} // namespace fdu
