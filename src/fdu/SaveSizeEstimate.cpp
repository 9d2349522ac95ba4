#include "SaveSizeEstimate.h"

#include "ByteBuffer.h"
#include "CFdu.h"
#include "SaveContext.h"
#include "SaveDriver.h"

namespace fdu {

dm::ops::SaveFit estimateSaveFit(const CFdu& file, dm::TDM_7xx& db)
{
    SaveContext trial(db, file.state());
    ByteBuffer image;
    buildImage(trial, image);
    return {qint64(image.size()), qint64(file.FileSize)};
}

} // namespace fdu
