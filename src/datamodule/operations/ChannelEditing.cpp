/*
 * Runs the panel commands on the satellite, transponder and service tables: appends rows, deletes
 * a row with the rows that point at it by Code, clears a satellite's LNB, and moves the current
 * row to a typed number. The cascading deletes read the owner's Code first, keep the grids
 * detached while the bulk delete runs, and finally pass that Code to the navigation so it can
 * reset its filters.
 */
#include "datamodule/operations/ChannelEditing.h"

#include "datamodule/operations/ControlsDetached.h"
#include "datamodule/operations/CurrentRow.h"
#include "datamodule/operations/RecordMoves.h"
#include "tableengine/StoredCells.h"

namespace dm::ops {

namespace {

// Rows whose `field` holds `code`.
TDM_7xx::RowTest holds(Field field, int code)
{
    // The test takes no row: it reads `field` as it stands when called, so the caller must put the
    // field's table on each row before testing it.
    return [field, code] { return field.asInteger() == code; };
}

} // namespace

void ChannelEditing::AddSatellite()
{
    db_.SatelliteTable.append();
    db_.SatelliteTable.post();
}

void ChannelEditing::AddTransponder()
{
    db_.TrTable.append();
    db_.TrTable.post();
}

void ChannelEditing::AddChannel()
{
    MemTable& services = db_.ServiceTable;
    // Any tab other than the radio tab gives a TV channel.
    const int kind = nav_.tab() == RadioTab ? RadioChannel : TvChannel;
    // N counts the channels of its kind; the new one comes last of them.
    const StoredCells cells(services);
    const int kindSlot = cells.slot(db_.service.typCh);
    int sameKind = 0;
    // Counts every stored row, whatever the filter shows, so with 3 radio channels stored a new
    // radio channel gets N = 4.
    for (const RowId row : services.allRows())
        sameKind += cells.intAt(row, kindSlot) == kind ? 1 : 0;
    services.append();
    // Kind and number are written between append and post, so they land on the new row.
    db_.service.typCh.setAsInteger(kind);
    db_.service.n.setAsInteger(sameKind + 1);
    services.post();
}

void ChannelEditing::DeleteChannel()
{
    db_.ServiceTable.deleteRecord();
}

void ChannelEditing::DeleteTransponder()
{
    MemTable& transponders = db_.TrTable;
    // With no transponder shown there is no Code to delete by.
    if (transponders.isEmpty())
        return;
    // Read before the services go; the transponder row is found again by this Code below rather
    // than trusting the cursor after the bulk delete.
    const int code = db_.transponder.code.asInteger();
    // The grids stay detached until this object leaves scope at the end of the function.
    const ControlsDetached detached(db_);
    db_.DeleteServicesWhere(holds(db_.service.tpIdx, code));
    if (transponders.locateCode(code))
        transponders.deleteRecord();
    nav_.transponderDeleted(code);
}

void ChannelEditing::DeleteSatellite()
{
    MemTable& satellites = db_.SatelliteTable;
    if (satellites.isEmpty())
        return;
    const int code = db_.satellite.code.asInteger();
    const ControlsDetached detached(db_);
    // Services are then deleted by their own satIdx, so a service of this satellite goes even if
    // its tpIdx names another transponder.
    db_.DeleteTranspondersWhere(holds(db_.transponder.satIdx, code));
    db_.DeleteServicesWhere(holds(db_.service.satIdx, code));
    if (satellites.locateCode(code))
        satellites.deleteRecord();
    nav_.satelliteDeleted(code);
}

void ChannelEditing::DeleteSatelliteChannels()
{
    deleteChannelsOf(db_.satellite.code, db_.service.satIdx, &Navigation::satelliteChannelsDeleted);
}

void ChannelEditing::DeleteTransponderChannels()
{
    deleteChannelsOf(db_.transponder.code, db_.service.tpIdx, &Navigation::transponderChannelsDeleted);
}

void ChannelEditing::deleteChannelsOf(const Field& ownerCode, const Field& reference, void (Navigation::*shown)(int))
{
    // The owner table decides: with no satellite or transponder shown nothing is deleted and the
    // navigation is not told.
    if (ownerCode.table()->isEmpty())
        return;
    const int code = ownerCode.asInteger();
    const ControlsDetached detached(db_);
    db_.DeleteServicesWhere(holds(reference, code));
    (nav_.*shown)(code);
}

void ChannelEditing::ClearLnb()
{
    // Does nothing when no satellite is shown.
    SetCurrentInteger(db_.satellite.lnbIndex, NoLnb);
}

bool ChannelEditing::MoveSatelliteTo(const QString& text)
{
    // Empty text neither echoes nor moves.
    if (text.isEmpty())
        return false;
    emit db_.spinEditTextSet(SpinEdit::Satellite, text);
    return MoveToTypedPosition(db_.SatelliteTable, text);
}

bool ChannelEditing::MoveTransponderTo(const QString& text)
{
    if (text.isEmpty())
        return false;
    emit db_.spinEditTextSet(SpinEdit::Transponder, text);
    return MoveToTypedPosition(db_.TrTable, text);
}

bool ChannelEditing::MoveChannelTo(const QString& text)
{
    if (text.isEmpty())
        return false;
    // The TV and radio tabs show the same number.
    emit db_.spinEditTextSet(SpinEdit::TvChannel, text);
    emit db_.spinEditTextSet(SpinEdit::RadioChannel, text);
    // Both spin edits hold the text before the service row moves.
    return MoveToTypedPosition(db_.ServiceTable, text);
}

} // namespace dm::ops
