#pragma once
#include "tableengine/MemTable.h"

#include <bitset>
#include <optional>

namespace dm::ops {

enum class CopiedValueProblem { TooLong, Unshowable };

// Whether a text taken from another list can be stored in `field` as it stands:
// no longer than the field holds, and only of bytes the receiver shows (when
// `showable` is given). Every text the bring-over copies passes through here.
std::optional<CopiedValueProblem> checkCopiedText(const Field& field, const QByteArray& value,
                                                  const std::optional<std::bitset<256>>& showable);

} // namespace dm::ops
