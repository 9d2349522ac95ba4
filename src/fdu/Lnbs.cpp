// LNB settings: 28-byte records; the flags byte packs six fields.
#include "Lnbs.h"

#include "FduFormat.h"
#include "RecordLayout.h"
#include "RecordSection.h"

#include "TDM_7xx.h"

namespace fdu {

using namespace format;

namespace {

RecordLayout lnbLayout(dm::MemTable& table)
{
    return RecordLayout(table, {
        {"Type", 0, 1},
        {"ResByte", 1, 1},
        {"Freq", 2, 2},
        {"LowFreq", 4, 2},
        {"HighFreq", 6, 2},
        {"Diseqc10", 8, 1},
        {"Diseqc11", 9, 1},
        {"Legacy", 10, 1},
        {"SkewHor", 11, 1},
        {"SkewVer", 12, 1},
        {"LnbPower", 13, 1, 0, 1},
        {"V12", 13, 1, 1, 1},
        {"Kh22", 13, 1, 2, 1},
        {"Positioner", 13, 1, 3, 2},
        {"Used", 13, 1, 5, 1},
        {"ResBit", 13, 1, 6, 2},
        {"PositionerIdx", 14, 1},
    });
}

} // namespace

bool readLnbs(LoadContext& load, const SectionView& section)
{
    uint32_t count = 0;
    if (!load.checkedCount(section, LnbRecordSize, count))
        return false;
    dm::MemTable& table = load.db.LnbTable;
    const RecordLayout layout = lnbLayout(table);
    const uint32_t n = qMin(count, MaxLnbs);
    for (uint32_t i = 0; i < n; ++i) {
        table.append();
        table["Code"].setAsInteger(int(i));
        layout.read(records::record(section, i, LnbRecordSize));
        table.post();
    }
    table.first();
    return true;
}

SectionOut writeLnbs(SaveContext& save)
{
    dm::MemTable& table = save.db.LnbTable;
    const RecordLayout layout = lnbLayout(table);
    const std::vector<dm::RowId> rows = table.allRows();
    SectionOut out = records::start(Id::Lnbs, uint32_t(rows.size()), LnbRecordSize);
    for (uint32_t j = 0; j < rows.size(); ++j) {
        dm::MemTable::RowScope scope(table, rows[j]);
        layout.write(out.data, records::recordOffset(j, LnbRecordSize));
    }
    return out;
}

} // namespace fdu
