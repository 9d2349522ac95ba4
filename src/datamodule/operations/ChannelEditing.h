#pragma once
#include "datamodule/Navigation.h"
#include "datamodule/TDM_7xx.h"

#include <QString>

namespace dm::ops {

// The commands of the satellite, transponder and channel panels: add, delete with
// the dependants, delete the channels of a satellite or transponder, clear a
// satellite's LNB, and move the current row to a typed position. After each delete
// the navigation filters are put back the way the user expects to see the lists.
class ChannelEditing {
public:
    ChannelEditing(TDM_7xx& db, Navigation& nav) : db_(db), nav_(nav) {}

    void AddSatellite();
    void AddTransponder();
    // The new channel takes the kind of the channel tab it is added on (TV on any
    // tab but radio); a channel without a kind would show in neither channel grid
    // and would stop the list from being saved.
    void AddChannel();

    // Throws TableError when no channel is shown (nothing to delete).
    void DeleteChannel();
    // The transponder with every service on it, then the filters put back.
    void DeleteTransponder();
    // The satellite with its transponders and every service of the satellite.
    void DeleteSatellite();
    void DeleteSatelliteChannels();
    void DeleteTransponderChannels();

    void ClearLnb();

    // The three number spin edits; `text` is the spin edit's new text. The number
    // is written back into the spin edit (both channel spin edits for a channel),
    // then the row moves. See MoveToTypedPosition for empty and non-numeric text.
    // Returns whether the order changed.
    bool MoveSatelliteTo(const QString& text);
    bool MoveTransponderTo(const QString& text);
    bool MoveChannelTo(const QString& text);

private:
    // The channels whose `reference` holds the Code of the current row of
    // `ownerCode`'s table; `shown` then puts the lists the user sees.
    void deleteChannelsOf(const Field& ownerCode, const Field& reference, void (Navigation::*shown)(int));

    TDM_7xx& db_;
    Navigation& nav_;
};

} // namespace dm::ops
