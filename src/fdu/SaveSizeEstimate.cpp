#include "SaveSizeEstimate.h"

#include "ByteBuffer.h"
#include "CFdu.h"
#include "IndexMaps.h"

#include "TDM_7xx.h"

namespace fdu {

namespace {

// The writers fill NewIndex of both maps; a trial build puts them back.
class IndexMapsKept {
public:
    IndexMapsKept() : sat_(SatIndexMap), tp_(TpIndexMap) {}
    ~IndexMapsKept()
    {
        SatIndexMap = sat_;
        TpIndexMap = tp_;
    }
    IndexMapsKept(const IndexMapsKept&) = delete;
    IndexMapsKept& operator=(const IndexMapsKept&) = delete;

private:
    decltype(SatIndexMap) sat_;
    decltype(TpIndexMap) tp_;
};

} // namespace

dm::ops::SaveFit estimateSaveFit(const CFdu& file, const dm::TDM_7xx& db)
{
    // The writers renumber rows and collect names as they go: they work on copies.
    dm::TDM_7xx tables;
    tables.restore(db.snapshot());
    tables.ClearFilters();
    CFdu trial(tables);
    trial = file;
    trial.Reset();
    const IndexMapsKept keep;
    ByteBuffer image;
    trial.BuildImage(image);
    return {qint64(image.size()), qint64(file.FileSize)};
}

} // namespace fdu
