#pragma once
#include <QObject>

class QWidget;
namespace dm {
class TDM_7xx;
}

// What the user is still typing in the window's grids. Commands that write,
// export or drop the list first finish it: an open cell editor is written to its
// table, a row appended by Down that nothing changed is taken back, pending rows
// are posted. A typed name the receiver cannot show is refused in the grid.
class PendingEdits : public QObject {
    Q_OBJECT
public:
    PendingEdits(dm::TDM_7xx& db, QWidget& window);

    // Writes open cell editors, settles rows appended by Down, posts pending rows;
    // false when a typed value was refused (shown; the editor stays open).
    bool finishTyping();
    void settleAppendedRows();
    void keepAppendedRows(); // before a command: it may act on the appended row itself
    void postPendingRows();
    bool appendPending() const;
    bool typingUnderway() const; // a cell editor open or an appended row not yet settled

signals:
    // A row appended by Down was kept or taken back: the change that appended it may become a step.
    void appendSettled();

private:
    dm::TDM_7xx& db_;
    QWidget& window_;
};
