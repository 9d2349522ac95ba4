#pragma once
#include "TDM_7xx.h"

namespace dm::ops {

// Keeps the grids off the tables while bulk work runs, and attaches them again even
// when the work ends with an error, so the window never stays blank.
class ControlsDetached {
public:
    explicit ControlsDetached(TDM_7xx& db) : db_(db) { db_.DetachControls(); }
    ~ControlsDetached()
    {
        try {
            db_.AttachControls();
        } catch (...) {
        }
    }
    ControlsDetached(const ControlsDetached&) = delete;
    ControlsDetached& operator=(const ControlsDetached&) = delete;

private:
    TDM_7xx& db_;
};

} // namespace dm::ops
