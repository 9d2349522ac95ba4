/*
 * Fills a bring-over's input with what only the file layer knows.
 */
#include "fdu/BringOverInput.h"

#include "fdu/FduFormat.h"
#include "fdu/FileListChecks.h"
#include "fdu/ReceiverCharset.h"
#include "fdu/SaveSizeEstimate.h"

namespace fdu {

dm::ops::BringOverInput bringOverInput(const CFdu& file)
{
    dm::ops::BringOverInput input;
    input.limits = fileLimits();
    input.timersRead = int(format::TimerCountLimit);
    input.showableBytes = receiverShowableBytes();
    // The lambda captures `file` by reference, so the file must outlive the input.
    input.saveFit = [&file](dm::TDM_7xx& db) { return estimateSaveFitOf(file, db); };
    return input;
}

} // namespace fdu
