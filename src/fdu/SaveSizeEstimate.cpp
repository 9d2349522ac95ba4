/*
 * Runs buildImage on a throwaway context and buffer, so the pack cache is read and stored as in a
 * save, but the save limits are not checked.
 */
#include "fdu/SaveSizeEstimate.h"

#include "fdu/ByteBuffer.h"
#include "fdu/CFdu.h"
#include "fdu/SaveContext.h"
#include "fdu/SaveDriver.h"

namespace fdu {

dm::ops::SaveFit estimateSaveFitOf(const CFdu& file, dm::TDM_7xx& db)
{
    return estimateSaveFit(file.state(), file.packCache(), db);
}

dm::ops::SaveFit estimateSaveFit(const FileState& file, SectionPackCache& cache, dm::TDM_7xx& db)
{
    SaveContext trial(db, file);
    ByteBuffer image;
    buildImage(trial, image, cache);
    // image.size() is unpadded, as save measures it.
    return {qint64(image.size()), qint64(file.FileSize)};
}

} // namespace fdu
