#pragma once
#include "MemTable.h"

namespace dm::ops {

// One table's views stay still while rows are walked and rewritten; enabled again
// even when the work ends with an error.
class ControlsDisabled {
public:
    explicit ControlsDisabled(MemTable& table) : table_(table) { table_.disableControls(); }
    ~ControlsDisabled()
    {
        try {
            table_.enableControls();
        } catch (...) {
        }
    }
    ControlsDisabled(const ControlsDisabled&) = delete;
    ControlsDisabled& operator=(const ControlsDisabled&) = delete;

private:
    MemTable& table_;
};

} // namespace dm::ops
