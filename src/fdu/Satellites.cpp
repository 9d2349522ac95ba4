// Satellites: 48-byte records with a 32-byte name field and the USALS position
// in tenths of a degree. The writer renumbers N and fills SatIndexMap.
#include "CFdu.h"

#include "FduFormat.h"
#include "IndexMaps.h"
#include "RecordLayout.h"
#include "RecordSection.h"

#include "TDM_7xx.h"
#include "TableLoader.h"

#include <cmath>
#include <limits>

namespace fdu {

using namespace format;

namespace {

constexpr int NameAt = 0;
constexpr int UsalsAt = 32;   // int16, tenths of a degree

RecordLayout satelliteLayout(dm::MemTable& table)
{
    return RecordLayout(table, {
        {"Position", 34, 2},
        {"Lnb_Index", 36, 1},
    });
}

int16_t usalsTenths(double degrees)
{
    if (std::isnan(degrees))
        return 0;
    const double tenths = std::round(degrees * 10.0);   // halves away from zero
    if (tenths <= std::numeric_limits<int16_t>::min())
        return std::numeric_limits<int16_t>::min();
    if (tenths >= std::numeric_limits<int16_t>::max())
        return std::numeric_limits<int16_t>::max();
    return int16_t(tenths);
}

} // namespace

bool CFdu::ReadSatellites(const SectionView& section)
{
    uint32_t count = 0;
    if (!checkedCount(section, SatelliteRecordSize, count))
        return false;
    {
        dm::TableLoader rows(dm_->SatelliteTable);
        const RecordLayout layout = satelliteLayout(dm_->SatelliteTable);
        const int nSlot = rows.slot("N"), nameSlot = rows.slot("Name"), usalsSlot = rows.slot("USALS");
        const int nameSize = dm_->SatelliteTable["Name"].def().size;
        const uint32_t n = qMin(count, MaxSatellites);
        rows.reserve(n);
        for (uint32_t i = 0; i < n; ++i) {
            const ByteView record = records::record(section, i, SatelliteRecordSize);
            rows.begin();
            rows.setInt(nSlot, rows.code() + 1);   // numbered as appended, before the slot becomes its Code
            rows.setCode(int(i));
            const QByteArray name = DecodeName(record.sub(NameAt, NameFieldWidth), NameFieldWidth);
            rows.setText(nameSlot, name);
            layout.read(record, rows);
            rows.setFloat(usalsSlot, record.i16(UsalsAt) * 0.1);
            rows.commit();
            // The satellite column of the other tables reads this cache.
            if (i < dm_->SatNameCache.size())
                dm_->SatNameCache[i] = nameSize > 0 ? name.left(nameSize) : name;
        }
    }
    dm_->SatelliteTable.first();
    return true;
}

SectionOut CFdu::WriteSatellites()
{
    dm::MemTable& table = dm_->SatelliteTable;
    const RecordLayout layout = satelliteLayout(table);
    const std::vector<dm::RowId> rows = records::rowsInOrder(table);
    SectionOut out = records::start(Id::Satellites, uint32_t(rows.size()), SatelliteRecordSize);
    satWritten_.assign(SatIndexMapSize, false);
    const dm::Bookmark keep = table.bookmark();
    for (uint32_t j = 0; j < rows.size(); ++j) {
        table.gotoBookmark(rows[j]);
        const int code = table["Code"].asInteger();
        if (code >= 0 && code < SatIndexMapSize) {
            SatIndexMap[size_t(code)].NewIndex = int32_t(j);
            satWritten_[size_t(code)] = true;
        }
        table.edit();
        table["N"].setAsInteger(int(j + 1));
        table.post();

        const qsizetype at = records::recordOffset(j, SatelliteRecordSize);
        out.data.putBytes(at + NameAt, EncodeName(table["Name"].asString()).left(NameFieldWidth));
        out.data.put16(at + UsalsAt, uint16_t(usalsTenths(table["USALS"].asFloat())));
        layout.write(out.data, at);
    }
    table.gotoBookmark(keep);
    return out;
}

} // namespace fdu
