/*
 * Wraps each data table's before-post and before-delete events so that onChange hears of every
 * change first and the data module's own rule runs after it; the destructor puts the saved
 * originals back. isModified joins the flag set by markModified with whether any table is still
 * inserting or editing a row, and Pause silences onChange by setting paused_.
 */
#include "ModificationTracker.h"

#include "TDM_7xx.h"

namespace {
// Runs `extra` before whatever rule the data module put on the event, so the
// window hears of the change while the table still holds the old row.
void chain(std::function<void(dm::MemTable&)>& event, std::function<void(dm::MemTable&)> extra)
{
    // Copied out first because the assignment below replaces `event`; an empty rule is kept and
    // skipped when called.
    auto rule = event;
    event = [rule = std::move(rule), extra = std::move(extra)](dm::MemTable& table) {
        extra(table);
        if (rule)
            rule(table);
    };
}
}

ModificationTracker::ModificationTracker(dm::TDM_7xx& dm)
    : dm_(dm)
{
    for (dm::MemTable* table : dm_.dataTables()) {
        // Saved before chaining, so the destructor restores the handlers without the wrapper.
        saved_.push_back({table, table->beforePost, table->beforeDelete});
        chain(table->beforePost, [this](dm::MemTable& t) { noteChange(t, Change::Post); });
        chain(table->beforeDelete, [this](dm::MemTable& t) { noteChange(t, Change::Delete); });
    }
}

ModificationTracker::~ModificationTracker()
{
    for (SavedEvents& events : saved_) {
        events.table->beforePost = std::move(events.beforePost);
        events.table->beforeDelete = std::move(events.beforeDelete);
    }
}

bool ModificationTracker::isModified() const
{
    if (modified_)
        return true;
    for (dm::MemTable* table : dm_.dataTables()) {
        const auto state = table->state();
        // A row open for insert or edit counts as a change even though no post has reached
        // onChange yet.
        if (state == dm::MemTable::State::Insert || state == dm::MemTable::State::Edit)
            return true;
    }
    return false;
}

void ModificationTracker::noteChange(dm::MemTable& table, Change change)
{
    if (!paused_ && onChange)
        onChange(table, change);
}
