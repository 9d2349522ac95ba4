#pragma once
// Hears every post and delete on the data tables, so the window can record the
// changes made outside its commands (typing in a grid, a look-up or check box) as
// steps of their own. It also knows what the history cannot see: a row still being
// edited.

#include <QObject>

namespace dm {
class MemTable;
class TDM_7xx;
}

class ModificationTracker : public QObject {
    Q_OBJECT
public:
    explicit ModificationTracker(dm::TDM_7xx& dm);

    // A row being edited.
    bool isModified() const;

    enum class Change { Post, Delete };

    // Loads and saves post rows themselves; those posts are not user changes.
    class Pause {
    public:
        explicit Pause(ModificationTracker& t) : tracker_(t), was_(t.paused_) { t.paused_ = true; }
        ~Pause() { tracker_.paused_ = was_; }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        ModificationTracker& tracker_;
        bool was_;
    };

signals:
    // Before each post or delete on a data table, unless paused; the table still
    // holds the row as it was, and its own rules have not run yet.
    void changing(dm::MemTable& table, ModificationTracker::Change change);

private:
    void noteChange(dm::MemTable& table, Change change);

    dm::TDM_7xx& dm_;
    bool paused_ = false;
};
