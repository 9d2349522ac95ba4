/*
 * Assembles the input the shared list checks need from the format constants, the receiver's
 * character set and a save-fit estimate, then runs them. checkList puts the skipped-section
 * findings first, then the findings of dm::ops::ListChecks.
 */
#include "fdu/FileListChecks.h"

#include "fdu/CFdu.h"
#include "fdu/ChannelNameRoundTrip.h"
#include "fdu/FduFormat.h"
#include "fdu/ReceiverCharset.h"
#include "fdu/SaveSizeEstimate.h"
#include "fdu/SkippedSections.h"

#include <limits>

namespace fdu {

using namespace format;

dm::ops::FileLimits fileLimits()
{
    dm::ops::FileLimits limits;
    limits.lnbsRead = int(MaxLnbs);
    limits.satellitesRead = int(MaxSatellites);
    limits.transpondersRead = int(MaxTransponders);
    limits.satelliteKeys = SatIndexMapSize;
    limits.transponderKeys = TpIndexMapSize;
    limits.servicesPerType = std::numeric_limits<uint16_t>::max(); // the sections' Count is 16 bits
    return limits;
}

dm::ops::ListCheckInput listCheckInput(const CFdu& file, dm::TDM_7xx& db)
{
    dm::ops::ListCheckInput input = listCheckInputWithoutFit();
    input.saveFit = estimateSaveFitOf(file, db);
    return input;
}

dm::ops::ListCheckInput listCheckInputWithoutFit()
{
    // saveFit is passed as std::nullopt, and channel names are tested through
    // channelNameAfterReload.
    return {fileLimits(), receiverShowableBytes(), std::nullopt, &channelNameAfterReload};
}

std::vector<dm::ops::ListFinding> checkList(const CFdu& file, dm::TDM_7xx& db)
{
    std::vector<dm::ops::ListFinding> findings = skippedSectionFindings(file);
    const std::vector<dm::ops::ListFinding> inTables = dm::ops::ListChecks(db, listCheckInput(file, db)).CheckAll();
    findings.insert(findings.end(), inTables.begin(), inTables.end());
    return findings;
}

} // namespace fdu
