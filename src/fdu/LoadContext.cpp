/*
 * Builds one load's scratch state with every transponder slot unclaimed. It also gives readers two
 * helpers: refuse stores a reason and returns false, and checkedCount validates a section's record
 * count against its data.
 */
#include "fdu/LoadContext.h"

#include "fdu/RecordSection.h"

namespace fdu {

LoadContext::LoadContext(dm::TDM_7xx& database, FileState& state)
    : db(database), file(state), tpSlotSatellite(size_t(format::TpIndexMapSize), NoSatellite),
      tpUsed(size_t(format::TpIndexMapSize), false)
{
}

bool LoadContext::refuse(const QString& why)
{
    refusal = why;
    return false;
}

bool LoadContext::checkedCount(const SectionView& section, uint32_t size, uint32_t& count)
{
    count = records::count(section);
    return records::holds(section, count, size) || refuse(records::countRefusal(count));
}

} // namespace fdu
