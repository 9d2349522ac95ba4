#include "fdu/DatabaseFile.h"

#include "datamodule/ListSnapshot.h"
#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/ControlsDetached.h"

#include <memory>

namespace fdu {

namespace {

void postIfEditing(dm::MemTable& table, bool alsoInsert)
{
    const dm::MemTable::State state = table.state();
    if (state == dm::MemTable::State::Edit || (alsoInsert && state == dm::MemTable::State::Insert))
        table.post();
}

void postPendingEdits(dm::TDM_7xx& db)
{
    for (dm::MemTable* table : {&db.SatelliteTable, &db.TrTable, &db.ServiceTable, &db.FavTable, &db.AlarmTable})
        postIfEditing(*table, true);
    // A row being inserted in these two is not posted, as the window has always done.
    for (dm::MemTable* table : {&db.LnbTable, &db.GroupFavTable})
        postIfEditing(*table, false);
}

// The open list and what the file object knows of its file, taken before a load.
class OpenList {
public:
    OpenList(CFdu& file, dm::TDM_7xx& db)
        : file_(file), db_(db), list_(dm::ListSnapshot::capture(db)), state_(file.state())
    {
    }
    void putBack() const
    {
        list_->restoreInto(db_);
        file_.state() = state_;
    }

private:
    CFdu& file_;
    dm::TDM_7xx& db_;
    std::shared_ptr<const dm::ListSnapshot> list_;
    FileState state_;
};

// All or nothing: a file the loader refuses, or a load that throws, leaves the
// list open before and its file object as they were.
template <class Load>
FileResult opened(CFdu& file, dm::TDM_7xx& db, Load load)
{
    db.ClearFilters();
    dm::ops::ControlsDetached detached(db);
    const OpenList before(file, db);
    db.EmptyTables();
    file.Reset();
    FileResult result;
    try {
        result = load();
    } catch (...) {
        before.putBack();
        throw;
    }
    if (!result.ok())
        before.putBack();
    return result;
}

template <class Save>
FileResult saved(CFdu& file, dm::TDM_7xx& db, Save save)
{
    postPendingEdits(db);
    dm::ops::ControlsDetached detached(db);
    file.Reset();
    return save();
}

} // namespace

FileResult openFile(CFdu& file, dm::TDM_7xx& db, const QString& path)
{
    return opened(file, db, [&] { return file.Load(path); });
}

FileResult openFileImage(CFdu& file, dm::TDM_7xx& db, const QByteArray& image)
{
    return opened(file, db, [&] { return file.LoadImage(image); });
}

FileResult saveFile(CFdu& file, dm::TDM_7xx& db)
{
    return saved(file, db, [&] { return file.Save(file.FilePath); });
}

FileResult saveFileImage(CFdu& file, dm::TDM_7xx& db, QByteArray& image)
{
    return saved(file, db, [&] { return file.SaveImage(image); });
}

FileResult saveFileAs(CFdu& file, dm::TDM_7xx& db, const QString& path)
{
    file.FilePath = path;
    return saveFile(file, db);
}

} // namespace fdu
