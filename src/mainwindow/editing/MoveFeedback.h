#pragma once

class QStatusBar;
namespace dm {
class MemTable;
}

// Moves work on the stored order only; while a sort is in force they change
// nothing, and the status bar says why.
namespace MoveFeedback {
// True, and the status bar tells the user to remove the sort, when any of the
// tables is sorted.
bool refusedBySort(QStatusBar& bar, const dm::MemTable& table, const dm::MemTable* alsoMoved = nullptr);
}
