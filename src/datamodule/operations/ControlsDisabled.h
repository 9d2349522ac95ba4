#pragma once
#include "datamodule/operations/Bracket.h"
#include "tableengine/MemTable.h"

namespace dm::ops {

// One table's views still while its rows are walked and rewritten.
class ControlsDisabled : public Bracket {
public:
    explicit ControlsDisabled(MemTable& table)
        : Bracket([&table] { table.disableControls(); }, [&table] { table.enableControls(); })
    {
    }
};

} // namespace dm::ops
