#include "ModificationTracker.h"

#include "TDM_7xx.h"

namespace {
// Runs `extra` after whatever rule the data module put on the event.
void chain(std::function<void(dm::MemTable&)>& event, std::function<void()> extra)
{
    auto rule = event;
    event = [rule = std::move(rule), extra = std::move(extra)](dm::MemTable& table) {
        if (rule)
            rule(table);
        extra();
    };
}
}

ModificationTracker::ModificationTracker(dm::TDM_7xx& dm)
    : dm_(dm)
{
    for (dm::MemTable* table : dm_.dataTables()) {
        saved_.push_back({table, table->beforePost, table->beforeDelete});
        chain(table->beforePost, [this] { noteChange(); });
        chain(table->beforeDelete, [this] { noteChange(); });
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
        if (state == dm::MemTable::State::Insert || state == dm::MemTable::State::Edit)
            return true;
    }
    return false;
}

void ModificationTracker::noteChange()
{
    if (!paused_)
        modified_ = true;
}
