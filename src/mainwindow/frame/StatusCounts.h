#pragma once
#include <QObject>

#include <array>

class MainStatusBar;
namespace dm {
class TDM_7xx;
}
namespace grid {
class SourceListener;
}

// The status bar's value panels show how many satellites, transponders and
// channels the list holds, after every change: add, delete, undo, redo, load.
// (The table rules only ever announced the number of a row just added, which
// went stale with the first delete or undo.) Made when the first list opens.
class StatusCounts : public QObject {
    Q_OBJECT
public:
    StatusCounts(dm::TDM_7xx& db, MainStatusBar& bar);
    void refresh();

private:
    dm::TDM_7xx& db_;
    MainStatusBar& bar_;
    std::array<grid::SourceListener*, 3> watches_{};
};
