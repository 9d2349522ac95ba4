// Satellites: 48-byte records with a 32-byte name field and the USALS position
// in tenths of a degree. The writer notes each satellite's new place by its key.
#include "fdu/Satellites.h"

#include "fdu/CFdu.h"

#include "fdu/FduFormat.h"
#include "fdu/RecordLayout.h"
#include "fdu/RecordSection.h"

#include "datamodule/TDM_7xx.h"
#include "tableengine/TableLoader.h"

#include <cmath>
#include <limits>

namespace fdu {

using namespace format;

namespace {

constexpr int NameAt = 0;
constexpr int UsalsAt = 32; // int16, tenths of a degree

RecordLayout satelliteLayout(const dm::SatelliteFields& f)
{
    // Only position (16 bits at 34) and the LNB index (byte at 36) go through the layout. The name
    // is text, and USALS is signed and scaled, so both are handled by hand.
    return RecordLayout(*f.code.table(), {
                                             {f.position, 34, 2},
                                             {f.lnbIndex, 36, 1},
                                         });
}

int16_t usalsTenths(double degrees)
{
    // NaN has no integer form, so it is written as 0.
    if (std::isnan(degrees))
        return 0;
    const double tenths = std::round(degrees * 10.0); // halves away from zero
    // Out-of-range positions clamp: 4000 degrees gives 40000 tenths, which is written as 32767.
    if (tenths <= std::numeric_limits<int16_t>::min())
        return std::numeric_limits<int16_t>::min();
    if (tenths >= std::numeric_limits<int16_t>::max())
        return std::numeric_limits<int16_t>::max();
    return int16_t(tenths);
}

} // namespace

bool readSatellites(LoadContext& load, const SectionView& section)
{
    uint32_t count = 0;
    // The count check reports its own refusal, so a failure here just returns false.
    if (!load.checkedCount(section, SatelliteRecordSize, count))
        return false;
    dm::TDM_7xx& db = load.db;
    {
        dm::TableLoader rows(db.SatelliteTable);
        const RecordLayout layout = satelliteLayout(db.satellite);
        const int nSlot = rows.slot(db.satellite.n), nameSlot = rows.slot(db.satellite.name),
                  usalsSlot = rows.slot(db.satellite.usals);
        const int nameSize = db.satellite.name.def().size;
        // Records beyond MaxSatellites are ignored.
        const uint32_t n = qMin(count, MaxSatellites);
        rows.reserve(n);
        for (uint32_t i = 0; i < n; ++i) {
            const ByteView record = records::record(section, i, SatelliteRecordSize);
            rows.begin();
            rows.setInt(nSlot, rows.code() + 1); // numbered as appended, before the slot becomes its Code
            rows.setCode(int(i));
            const QByteArray name = CFdu::DecodeName(record.sub(NameAt, NameFieldWidth), NameFieldWidth);
            rows.setText(nameSlot, name);
            layout.read(record, rows);
            // The stored value is signed tenths: -50 reads as -5.0 degrees.
            rows.setFloat(usalsSlot, record.i16(UsalsAt) * 0.1);
            rows.commit();
            // The satellite column of the other tables reads this cache.
            if (i < db.SatNameCache.size())
                db.SatNameCache[i] = nameSize > 0 ? name.left(nameSize) : name;
        }
    }
    // Runs after the loader's scope has ended.
    db.SatelliteTable.first();
    return true;
}

SectionOut writeSatellites(SaveContext& save)
{
    dm::MemTable& table = save.db.SatelliteTable;
    const dm::SatelliteFields& f = save.db.satellite;
    const RecordLayout layout = satelliteLayout(f);
    const std::vector<dm::RowId> rows = table.allRows();
    SectionOut out = records::start(Id::Satellites, uint32_t(rows.size()), SatelliteRecordSize);
    for (uint32_t j = 0; j < rows.size(); ++j) {
        // Makes rows[j] the active record, so the field reads below and the layout's write see
        // this row.
        dm::MemTable::RowScope scope(table, rows[j]);
        // Keys outside the map stay NotWritten, so references to them find no new place.
        if (const int key = f.code.asInteger(); key >= 0 && size_t(key) < save.satNewIndex.size())
            save.satNewIndex[size_t(key)] = int32_t(j);

        const qsizetype at = records::recordOffset(j, SatelliteRecordSize);
        // The name is cut to 32 bytes, and a name that fills all 32 gets no zero byte after it.
        out.data.putBytes(at + NameAt, CFdu::EncodeName(f.name.asString()).left(NameFieldWidth));
        // Casting to uint16 keeps the two's-complement bits: -1 tenths is written as 0xFFFF.
        out.data.put16(at + UsalsAt, uint16_t(usalsTenths(f.usals.asFloat())));
        layout.write(out.data, at);
    }
    // The written order, kept so applyRenumbering can give N by place once the save succeeds.
    save.renumbering.satellites = rows;
    return out;
}

} // namespace fdu
