#pragma once
// What a bring-over from another list must respect that only the file layer
// knows: the format's limits, the receiver's characters and the file's length.

#include "datamodule/operations/BringOver.h"

namespace fdu {

class CFdu;

// `file` is the open list's file object; it must outlive the returned input.
dm::ops::BringOverInput bringOverInput(const CFdu& file);

} // namespace fdu
