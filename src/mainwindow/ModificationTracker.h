#pragma once
// Hears every post and delete on the data tables, so the window can record the
// changes made outside its commands (typing in a grid, a look-up or check box) as
// steps of their own. It also knows what the history cannot see: a row still being
// edited, and a sort (the sort's commands call markModified; a sort is a way of
// viewing the list that the next save nevertheless writes).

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

    // A sort not yet saved, or a row being edited.
    bool isModified() const;
    void markModified() { modified_ = true; }
    void markSaved() { modified_ = false; }

    // Runs before each post or delete on a data table, unless paused.
    enum class Change { Post, Delete };
    std::function<void(dm::MemTable& table, Change change)> onChange;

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
    void noteChange(dm::MemTable& table, Change change);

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
