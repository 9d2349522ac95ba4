#pragma once
// Knows whether the open list has changes that are not in a file yet: every
// post or delete on a data table after the load counts, and so does a row still
// being edited. Moves and sorts do not post, so their commands call markModified.

#include <functional>
#include <vector>

namespace dm {
class MemTable;
class TDM_7xx;
}

class ModificationTracker {
public:
    explicit ModificationTracker(dm::TDM_7xx& dm);
    // Puts the data module's own events back: the module may outlive the window.
    ~ModificationTracker();
    ModificationTracker(const ModificationTracker&) = delete;
    ModificationTracker& operator=(const ModificationTracker&) = delete;

    bool isModified() const;
    void markModified() { modified_ = true; }
    void markSaved() { modified_ = false; }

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

private:
    void noteChange();

    struct SavedEvents {
        dm::MemTable* table;
        std::function<void(dm::MemTable&)> beforePost;
        std::function<void(dm::MemTable&)> beforeDelete;
    };

    dm::TDM_7xx& dm_;
    std::vector<SavedEvents> saved_;
    bool modified_ = false;
    bool paused_ = false;
};
