#include "SaveSizeEstimate.h"

#include "ByteBuffer.h"
#include "CFdu.h"
#include "SaveContext.h"
#include "SaveDriver.h"

namespace fdu {

dm::ops::SaveFit estimateSaveFit(const CFdu& file, dm::TDM_7xx& db)
{
    return estimateSaveFit(file.state(), file.packCache(), db);
}

dm::ops::SaveFit estimateSaveFit(const FileState& file, SectionPackCache& cache, dm::TDM_7xx& db)
{
    SaveContext trial(db, file);
    ByteBuffer image;
    buildImage(trial, image, cache, CacheUse::Reuse);
    return {qint64(image.size()), qint64(file.FileSize)};
}

} // namespace fdu
