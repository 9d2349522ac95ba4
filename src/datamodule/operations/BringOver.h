#pragma once
#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/FavouriteEditing.h"
#include "datamodule/operations/ListChecks.h"
#include "datamodule/operations/ListComparison.h"

#include <bitset>
#include <functional>
#include <optional>
#include <vector>

namespace dm::ops {

struct BringOverOptions {
    // Rows only in the other list: channels with their transponders and satellites,
    // and satellites and transponders on their own.
    bool newChannels = true;
    bool names = false;      // of paired channels, as below
    bool favourites = false; // group memberships, groups made by name where missing
    bool flags = false;      // Skip and Lock
    bool order = false;      // the channel's number among its kind
    bool timers = false;     // the other list's timers whose channel is here or comes over
    // The open list's channel the new channels go before; NoRow: the end of the list.
    RowId placeBefore = NoRow;
};

// What the bring-over must respect that only the file layer knows; a check whose
// input is missing is skipped.
struct BringOverInput {
    std::optional<FileLimits> limits;
    int timersRead = 0; // timers the receiver's file loads back; 0: not checked
    std::optional<std::bitset<256>> showableBytes;
    // The image length a save of the list would have, beside the length it must fit in.
    std::function<SaveFit(TDM_7xx&)> saveFit;
};

// Why one chosen row, or part of it, stayed behind.
enum class LeftReason {
    NoTransponder,       // the channel's transponder is missing in the other list
    NoSatellite,         // the transponder's satellite is missing in the other list
    NameTooLong,         // a name longer than its field
    UnshowableName,      // characters the receiver cannot show
    NoFreeLnb,           // every LNB record of the open list is taken by other settings
    NoFreeGroup,         // all sixteen favourite groups are taken by other names
    TimerWithoutChannel, // the timer's channel is neither here nor brought over
};

// Why the whole bring-over was refused: nothing was changed.
enum class Refusal {
    None,
    SatelliteKeys, // a new satellite would get a key the file cannot hold
    TransponderKeys,
    Satellites, // more satellites than the receiver loads back
    Transponders,
    ChannelsPerKind, // more channels of one kind than a section can count
    Timers,          // more timers than the receiver loads back
    ListTooLarge,    // the saved list would not fit the file
};

struct LeftBehind {
    CompareKind kind = CompareKind::Tv;
    QByteArray name;
    LeftReason reason = LeftReason::NoTransponder;
};

struct BringOverSummary {
    Refusal refused = Refusal::None;
    int channelsAdded = 0;
    int satellitesAdded = 0;
    int transpondersAdded = 0;
    int lnbsSet = 0;     // free LNB records given the settings of a new satellite's LNB
    int groupsAdded = 0; // favourite groups made, or unused ones given a name
    int namesTaken = 0;
    int favouritesTaken = 0;
    int flagsTaken = 0;
    int numbersTaken = 0;
    int timersAdded = 0;
    std::vector<LeftBehind> left;
    bool sortDropped = false;

    bool changedAnything() const;
};

// Brings chosen rows of a comparison from the other list into the open one.
// Rows only in the other list come over (channels with their transponder and
// satellite, which are made when the open list has none that pair, a satellite
// with its LNB settings); paired channels take over the chosen properties;
// the rest of the chosen rows are passed over. A row that cannot come over is
// left with its reason and the others go on; a file limit the result would
// break refuses the whole bring-over and leaves the open list as it was.
// The other list is only read. One bulk operation with the views detached; the
// filters and current rows are kept. Linear in the rows of both lists.
class BringOver {
public:
    BringOver(TDM_7xx& db, TDM_7xx& other, BringOverInput input = {}) : db_(db), other_(other), input_(std::move(input))
    {
    }

    // `chosen`: indexes into comparison.rows; the comparison must be of these two lists as they are.
    BringOverSummary Apply(const ListComparison& comparison, const std::vector<int>& chosen,
                           const BringOverOptions& options);

    // Every row of the comparison, for taking all over.
    static std::vector<int> AllRows(const ListComparison& comparison);
    // English texts for the command line.
    static QString ReasonText(LeftReason reason);
    static QString RefusalText(Refusal refusal);

private:
    TDM_7xx& db_;
    TDM_7xx& other_;
    BringOverInput input_;
};

} // namespace dm::ops
