/*
 * Carries out the channel-list editing commands on the database tables, then asks the view to
 * redraw or filter again. A satellite or transponder delete first removes the records that refer
 * to it by code, with the grids detached. It then finds the owner again by its saved Code and
 * picks the refresh that the filter toggle calls for. The move commands copy the typed text into
 * the matching spin edits before moving the record.
 */
#include "ChannelEditing.h"

#include "ControlsDetached.h"
#include "CurrentRow.h"
#include "RecordMoves.h"

namespace dm::ops {

namespace {

// Value that ClearLnb stores in Lnb_Index.
constexpr int NoLnb = 255;
constexpr int TvType = 1;
constexpr int RadioType = 0;

// Appends the current record's Code to the field prefix with no space; for example "TpIdx=" and
// Code 12 give "TpIdx=12".
QString codeFilter(const char* field, MemTable& table)
{
    return QString::fromLatin1(field) + QString::number(table.field("Code").asInteger());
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
    services.append();
    // A channel added on the radio tab gets the radio type; a channel added on any other tab gets
    // TV.
    services.field("TypCh").setAsInteger(view_.tabIndex() == RadioTab ? RadioType : TvType);
    services.post();
}

void ChannelEditing::DeleteChannel()
{
    db_.ServiceTable.deleteRecord();
}

void ChannelEditing::DeleteTransponder()
{
    MemTable& transponders = db_.TrTable;
    if (transponders.isEmpty())
        return;
    // The Code is kept so that locateCode can find the transponder again after its services are
    // deleted.
    const int code = transponders.field("Code").asInteger();
    const ControlsDetached detached(db_);
    db_.DeleteServicesWhere(codeFilter("TpIdx=", transponders));
    if (transponders.locateCode(code))
        transponders.deleteRecord();
    // With the filter toggle on, the services are filtered by transponder again; with it off, the
    // page is rebuilt.
    if (view_.filterChecked())
        view_.FilterByTransponder();
    else
        view_.PageControl1Change();
}

void ChannelEditing::DeleteSatellite()
{
    MemTable& satellites = db_.SatelliteTable;
    if (satellites.isEmpty())
        return;
    const int code = satellites.field("Code").asInteger();
    // The filter is built from the satellite's Code before anything is deleted, and the same
    // filter removes both its transponders and its services.
    const QString filter = codeFilter("SatIdx=", satellites);
    const ControlsDetached detached(db_);
    db_.DeleteTranspondersWhere(filter);
    db_.DeleteServicesWhere(filter);
    if (satellites.locateCode(code))
        satellites.deleteRecord();
    if (view_.filterChecked()) {
        // With no satellite left this does nothing and the lists stay empty.
        view_.FilterBySatellite();
    } else {
        // Clears the transponder filter so the grid lists every remaining transponder.
        db_.TrTable.setFilter(QString());
        view_.PageControl1Change();
    }
}

void ChannelEditing::DeleteSatelliteChannels()
{
    deleteChannelsOf(db_.SatelliteTable, "SatIdx=");
}

void ChannelEditing::DeleteTransponderChannels()
{
    deleteChannelsOf(db_.TrTable, "TpIdx=");
}

void ChannelEditing::deleteChannelsOf(MemTable& owner, const char* serviceField)
{
    // An empty owner table has no Code to build a filter from, so nothing is deleted.
    if (owner.isEmpty())
        return;
    const ControlsDetached detached(db_);
    db_.DeleteServicesWhere(codeFilter(serviceField, owner));
    // With "Фильтр" on, the channel grids keep showing the (now empty) selection
    // until the user picks another satellite or transponder.
    if (!view_.filterChecked())
        view_.PageControl1Change();
}

void ChannelEditing::ClearLnb()
{
    SetCurrentInteger(db_.SatelliteTable, "Lnb_Index", NoLnb);
}

bool ChannelEditing::MoveSatelliteTo(const QString& text)
{
    // Empty text does nothing and returns false; otherwise the result is MoveToTypedPosition's.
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
    return MoveToTypedPosition(db_.ServiceTable, text);
}

} // namespace dm::ops
