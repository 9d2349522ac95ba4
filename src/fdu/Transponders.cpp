// Transponders: 16-byte records; Freq 0 marks an empty slot. The writer gives
// NameIndex its place in the network names, notes each transponder's new place
// by its key, and translates the satellite reference to the satellite's new place.
#include "fdu/Transponders.h"

#include "fdu/FduFormat.h"
#include "fdu/RecordLayout.h"
#include "fdu/RecordSection.h"

#include "datamodule/TDM_7xx.h"
#include "tableengine/TableLoader.h"

namespace fdu {

using namespace format;

namespace {

constexpr int SatIdxAt = 8;
constexpr int NameIndexAt = 10;

RecordLayout transponderLayout(const dm::TransponderFields& f)
{
    return RecordLayout(*f.code.table(), {
                                             {f.freq, 0, 2},
                                             {f.sr, 2, 2},
                                             {f.orgNetId, 4, 2},
                                             {f.tsId, 6, 2},
                                             {f.satIdx, SatIdxAt, 2},
                                             {f.nameIndex, NameIndexAt, 2},
                                             {f.polar, 12, 2, 0},
                                             {f.echoEit, 12, 2, 1},
                                             {f.bellEit, 12, 2, 2},
                                             {f.resBit, 12, 2, 4},
                                         });
}

} // namespace

bool readTransponders(LoadContext& load, const SectionView& section)
{
    uint32_t count = 0;
    if (!load.checkedCount(section, TransponderRecordSize, count))
        return false;
    dm::TDM_7xx& db = load.db;
    dm::TableLoader rows(db.TrTable);
    const RecordLayout layout = transponderLayout(db.transponder);
    const int nSlot = rows.slot(db.transponder.n);
    const int usedSlot = rows.slot(db.transponder.used);
    const uint32_t n = qMin(count, MaxTransponders);
    rows.reserve(n);
    for (uint32_t i = 0; i < n; ++i) {
        const ByteView record = records::record(section, i, TransponderRecordSize);
        if (record.u16(0) == 0)
            continue; // empty slot
        rows.begin();
        rows.setInt(nSlot, rows.code() + 1); // numbered as appended, before the slot becomes its Code
        rows.setCode(int(i));
        layout.read(record, rows);
        rows.setInt(usedSlot, 0);
        rows.commit();
        // The channels' frequency column reads this cache.
        if (i < db.TpFreqCache.size())
            db.TpFreqCache[i] = record.u16(0);
        if (i < load.tpSlotSatellite.size())
            load.tpSlotSatellite[i] = record.u16(SatIdxAt);
    }
    return true;
}

SectionOut writeTransponders(SaveContext& save)
{
    dm::MemTable& table = save.db.TrTable;
    const dm::TransponderFields& f = save.db.transponder;
    const RecordLayout layout = transponderLayout(f);
    const std::vector<dm::RowId> rows = table.allRows();
    SectionOut out = records::start(Id::Transponders, uint32_t(rows.size()), TransponderRecordSize);
    for (uint32_t j = 0; j < rows.size(); ++j) {
        dm::MemTable::RowScope scope(table, rows[j]);
        if (const int key = f.code.asInteger(); key >= 0 && size_t(key) < save.tpNewIndex.size())
            save.tpNewIndex[size_t(key)] = int32_t(j);
        save.TpNames.append(f.netName.asString());

        const qsizetype at = records::recordOffset(j, TransponderRecordSize);
        layout.write(out.data, at);
        out.data.put16(at + NameIndexAt, uint16_t(save.TpNames.size() - 1));
        // A satellite that is no longer in the table has no place in this file.
        const int32_t satellite = SaveContext::newIndexOf(save.satNewIndex, f.satIdx.asInteger());
        out.data.put16(at + SatIdxAt, satellite == SaveContext::NotWritten ? NoIndex : uint16_t(satellite));
    }
    save.renumbering.transponders = rows;
    return out;
}

} // namespace fdu
