/*
 * Round-trip and refusal checks shared by the fuzz targets. A list in the tables is saved to an
 * image, which must be exactly FileSize bytes long, and the image is loaded into a fresh database.
 * Its row counts must then match those of the original, cut to the format's record limits. A
 * refused load or save must carry a message, and a refused load must leave every table's row count
 * unchanged. Any violation goes through fail.
 */
#include "FuzzRoundTrip.h"

#include "datamodule/TDM_7xx.h"
#include "fdu/CFdu.h"
#include "fdu/DatabaseFile.h"
#include "fdu/FduFormat.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {

using namespace fdu::format;

// Rows a load of the saved file must give back. The readers stop at their
// record limits, and a transponder whose 16-bit frequency is 0 is written as
// an empty slot: both are known gaps of the format, not faults of the save.
struct RowCounts {
    int lnbs = 0, satellites = 0, transponders = 0, services = 0;
    bool operator==(const RowCounts&) const = default;
};

int upTo(int n, uint32_t limit)
{
    return n < int(limit) ? n : int(limit);
}

// Counts the rows the saved list should yield, applying the same caps the readers use. Services
// have no cap applied.
RowCounts expectedBack(dm::TDM_7xx& db)
{
    RowCounts c;
    c.lnbs = upTo(db.LnbTable.totalCount(), MaxLnbs);
    c.satellites = upTo(db.SatelliteTable.totalCount(), MaxSatellites);
    int slot = 0;
    // Only the first MaxTransponders rows in the table's current order are looked at. A Freq of
    // 65536 has zero low 16 bits, so that row is written as an empty slot and is not counted.
    for (const dm::RowId row : db.TrTable.allRows()) {
        if (slot++ >= int(MaxTransponders))
            break;
        dm::MemTable::RowScope scope(db.TrTable, row);
        if ((db.TrTable["Freq"].asInteger() & 0xFFFF) != 0)
            ++c.transponders;
    }
    c.services = db.ServiceTable.totalCount();
    return c;
}

// The reloaded tables' totals, in the field order of RowCounts.
RowCounts loaded(dm::TDM_7xx& db)
{
    return {db.LnbTable.totalCount(), db.SatelliteTable.totalCount(), db.TrTable.totalCount(),
            db.ServiceTable.totalCount()};
}

} // namespace

void fail(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

std::vector<int> tableRows(dm::TDM_7xx& db)
{
    std::vector<int> rows;
    for (dm::MemTable* table : db.dataTables())
        rows.push_back(table->totalCount());
    return rows;
}

void checkRefusal(const fdu::FileResult& result, dm::TDM_7xx& db, const std::vector<int>& before)
{
    if (result.text.isEmpty())
        fail("a refused load has no message");
    // Only the row totals are compared, not the contents.
    if (tableRows(db) != before)
        fail("a refused load did not leave the list before it as it was");
}

void checkSavedListComesBack(fdu::CFdu& file, dm::TDM_7xx& db)
{
    QByteArray image;
    const fdu::FileResult saved = fdu::saveFileImage(file, db, image);
    if (!saved.ok()) {
        if (saved.text.isEmpty())
            fail("a refused save has no message");
        // A refusal with a message is an accepted outcome, and there is no image to check.
        return;
    }
    if (uint64_t(image.size()) != file.FileSize)
        fail("the saved image is not FileSize bytes long");
    // Worked out from the source tables before the image is loaded anywhere.
    const RowCounts expected = expectedBack(db);

    // A fresh database, so every counted row can only have come from the image.
    dm::TDM_7xx again;
    fdu::CFdu reopened(again);
    if (!fdu::openFileImage(reopened, again, image).ok())
        fail("a saved file does not load again");
    const RowCounts back = loaded(again);
    if (!(back == expected)) {
        // Both sets of counts go to stderr before the abort, so the crash log shows which table
        // differs.
        std::fprintf(stderr,
                     "saved lnbs %d satellites %d transponders %d services %d, "
                     "loaded lnbs %d satellites %d transponders %d services %d\n",
                     expected.lnbs, expected.satellites, expected.transponders, expected.services, back.lnbs,
                     back.satellites, back.transponders, back.services);
        fail("a saved file loads with other row counts");
    }
}

} // namespace fuzz
