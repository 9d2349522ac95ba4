#pragma once

namespace dm {
class TDM_7xx;
}

// Runs each data table's scroll rule on its current row, so the controls that follow
// the current row (weekday boxes, spin edits) show it after a load or an undo: the
// loader appends and posts without scrolling, and would leave the defaults of the
// last row appended.
void showCurrentRows(dm::TDM_7xx& db);
