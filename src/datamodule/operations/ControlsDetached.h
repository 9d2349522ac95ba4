#pragma once
#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/Bracket.h"

namespace dm::ops {

// The grids off all tables while bulk work runs, so they repaint once at the end.
class ControlsDetached : public Bracket {
public:
    explicit ControlsDetached(TDM_7xx& db) : Bracket([&db] { db.DetachControls(); }, [&db] { db.AttachControls(); }) {}
};

} // namespace dm::ops
