// Transponders: 16-byte records; Freq 0 marks an empty slot. The writer
// renumbers N and NameIndex, fills TpIndexMap and TpNames, and translates the
// satellite reference through SatIndexMap.
#include "CFdu.h"

#include "FduFormat.h"
#include "IndexMaps.h"
#include "RecordLayout.h"
#include "RecordSection.h"

#include "TDM_7xx.h"
#include "TableLoader.h"

namespace fdu {

using namespace format;

namespace {

constexpr int SatIdxAt = 8;

RecordLayout transponderLayout(dm::MemTable& table)
{
    return RecordLayout(table, {
        {"Freq", 0, 2},
        {"Sr", 2, 2},
        {"OrgNetId", 4, 2},
        {"TsId", 6, 2},
        {"SatIdx", SatIdxAt, 2},
        {"NameIndex", 10, 2},
        {"Polar", 12, 2, 0, 1},
        {"EchoEit", 12, 2, 1, 1},
        {"BellEit", 12, 2, 2, 2},
        {"ResBit", 12, 2, 4, 12},
    });
}

} // namespace

bool CFdu::ReadTransponders(const SectionView& section)
{
    uint32_t count = 0;
    if (!checkedCount(section, TransponderRecordSize, count))
        return false;
    dm::TableLoader rows(dm_->TrTable);
    const RecordLayout layout = transponderLayout(dm_->TrTable);
    const int nSlot = rows.slot("N");
    const int usedSlot = rows.slot("Used");
    const uint32_t n = qMin(count, MaxTransponders);
    rows.reserve(n);
    if (tpSlotLoaded_.size() != size_t(TpIndexMapSize))
        tpSlotLoaded_.assign(TpIndexMapSize, false);
    for (uint32_t i = 0; i < n; ++i) {
        const ByteView record = records::record(section, i, TransponderRecordSize);
        if (record.u16(0) == 0)
            continue;   // empty slot
        rows.begin();
        rows.setInt(nSlot, rows.code() + 1);   // numbered as appended, before the slot becomes its Code
        rows.setCode(int(i));
        layout.read(record, rows);
        rows.setInt(usedSlot, 0);
        rows.commit();
        // The channels' frequency column reads this cache.
        if (i < dm_->TpFreqCache.size())
            dm_->TpFreqCache[i] = record.u16(0);
        TpIndexMap[i].SatIdx = record.u16(SatIdxAt);
        tpSlotLoaded_[i] = true;
    }
    return true;
}

SectionOut CFdu::WriteTransponders()
{
    dm::MemTable& table = dm_->TrTable;
    const RecordLayout layout = transponderLayout(table);
    const std::vector<dm::RowId> rows = records::rowsInOrder(table);
    SectionOut out = records::start(Id::Transponders, uint32_t(rows.size()), TransponderRecordSize);
    tpWritten_.assign(TpIndexMapSize, false);
    if (satWritten_.size() != size_t(SatIndexMapSize))
        satWritten_.assign(SatIndexMapSize, false);
    const dm::Bookmark keep = table.bookmark();
    for (uint32_t j = 0; j < rows.size(); ++j) {
        table.gotoBookmark(rows[j]);
        const int code = table["Code"].asInteger();
        if (code >= 0 && code < TpIndexMapSize) {
            TpIndexMap[size_t(code)].NewIndex = int32_t(j);
            tpWritten_[size_t(code)] = true;
        }
        table.edit();
        TpNames.append(table["NetName"].asString());
        table["NameIndex"].setAsInteger(int(TpNames.size() - 1));
        table["N"].setAsInteger(int(j + 1));
        table.post();

        const qsizetype at = records::recordOffset(j, TransponderRecordSize);
        layout.write(out.data, at);
        // A satellite that is no longer in the table has no position in this file.
        const int satIdx = table["SatIdx"].asInteger();
        const bool written = satIdx >= 0 && satIdx < SatIndexMapSize && satWritten_[size_t(satIdx)];
        out.data.put16(at + SatIdxAt, written ? uint16_t(SatIndexMap[size_t(satIdx)].NewIndex) : NoIndex);
    }
    table.gotoBookmark(keep);
    return out;
}

} // namespace fdu
