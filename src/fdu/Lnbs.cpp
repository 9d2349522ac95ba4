// LNB settings: 28-byte records; the flags byte packs six fields.
#include "fdu/Lnbs.h"

#include "fdu/FduFormat.h"
#include "fdu/RecordLayout.h"
#include "fdu/RecordSection.h"

#include "datamodule/TDM_7xx.h"

namespace fdu {

using namespace format;

namespace {

// Gives each LNB field its byte offset and width within one record. Entries with a fourth value
// are single bits of the flags byte at offset 13, the fourth value picking the bit. Bits 4 and 7
// are left unmapped.
RecordLayout lnbLayout(const dm::LnbFields& f)
{
    return RecordLayout(*f.code.table(), {
                                             {f.type, 0, 1},
                                             {f.resByte, 1, 1},
                                             {f.freq, 2, 2},
                                             {f.lowFreq, 4, 2},
                                             {f.highFreq, 6, 2},
                                             {f.diseqc10, 8, 1},
                                             {f.diseqc11, 9, 1},
                                             {f.legacy, 10, 1},
                                             {f.skewHor, 11, 1},
                                             {f.skewVer, 12, 1},
                                             {f.lnbPower, 13, 1, 0},
                                             {f.v12, 13, 1, 1},
                                             {f.kh22, 13, 1, 2},
                                             {f.positioner, 13, 1, 3},
                                             {f.used, 13, 1, 5},
                                             {f.resBit, 13, 1, 6},
                                             {f.positionerIdx, 14, 1},
                                         });
}

} // namespace

bool readLnbs(LoadContext& load, const SectionView& section)
{
    uint32_t count = 0;
    // A count whose records do not fit in the section data refuses the whole section, and
    // checkedCount keeps the reason.
    if (!load.checkedCount(section, LnbRecordSize, count))
        return false;
    dm::MemTable& table = load.db.LnbTable;
    const RecordLayout layout = lnbLayout(load.db.lnb);
    // Records past MaxLnbs are counted but ignored, so an oversized count still loads its first
    // MaxLnbs records.
    const uint32_t n = qMin(count, MaxLnbs);
    for (uint32_t i = 0; i < n; ++i) {
        table.append();
        // code is set to the record's position in the section, not to any value read from the
        // record.
        load.db.lnb.code.setAsInteger(int(i));
        layout.read(records::record(section, i, LnbRecordSize));
        table.post();
    }
    // Leaves the table on its first row once loading ends.
    table.first();
    return true;
}

SectionOut writeLnbs(SaveContext& save)
{
    dm::MemTable& table = save.db.LnbTable;
    const RecordLayout layout = lnbLayout(save.db.lnb);
    // Rows are listed once, up front. The section's count is their number, and row j is written at
    // offset j times LnbRecordSize.
    const std::vector<dm::RowId> rows = table.allRows();
    SectionOut out = records::start(Id::Lnbs, uint32_t(rows.size()), LnbRecordSize);
    for (uint32_t j = 0; j < rows.size(); ++j) {
        // The scope makes row j current while the layout copies its fields out.
        dm::MemTable::RowScope scope(table, rows[j]);
        layout.write(out.data, records::recordOffset(j, LnbRecordSize));
    }
    return out;
}

} // namespace fdu
