#include "fdu/DatabaseFile.h"

#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/ControlsDetached.h"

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

template <class Load>
FileResult opened(CFdu& file, dm::TDM_7xx& db, Load load)
{
    db.ClearFilters();
    dm::ops::ControlsDetached detached(db);
    db.EmptyTables();
    file.Reset();
    return load();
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
