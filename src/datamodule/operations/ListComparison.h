#pragma once
#include "datamodule/TDM_7xx.h"

#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace dm::ops {

// What a comparison row is about.
enum class CompareKind { Tv, Radio, Satellite, Transponder };
constexpr int CompareKindCount = 4;

enum class CompareCategory {
    OnlyOpen,  // in the open list, with no counterpart in the other
    OnlyOther, // in the other list, with no counterpart here
    Differs,   // paired, with at least one difference
};
constexpr int CompareCategoryCount = 3;

// What differs between two paired rows (bits of ComparisonRow::differences).
enum Difference : unsigned {
    DiffName = 1u << 0,        // channel, satellite or transponder network name
    DiffPids = 1u << 1,        // SvcId, PMT, PCR, video or audio PID
    DiffFlags = 1u << 2,       // Skip, Lock or Cas
    DiffFavourites = 1u << 3,  // the names of the favourite groups the channel is in
    DiffNumber = 1u << 4,      // the channel's place among the channels of its kind
    DiffTransponder = 1u << 5, // the channel's transponder (frequency, polarisation, satellite)
    DiffLnb = 1u << 6,         // the satellite's LNB settings
    DiffTuning = 1u << 7,      // the transponder's symbol rate, OrgNetId or TsId
};

// One row of the comparison: a row of either list or a pair. Rows and Codes are
// NoRow and -1 on the side that has none.
struct ComparisonRow {
    CompareKind kind = CompareKind::Tv;
    CompareCategory category = CompareCategory::OnlyOpen;
    unsigned differences = 0;
    RowId openRow = NoRow;
    int openCode = -1;
    RowId otherRow = NoRow;
    int otherCode = -1;
    QByteArray name;      // the open row's name, else the other's
    QByteArray otherName; // the other row's name when paired and renamed
    int number = 0;       // channels: place among the channels of the kind (open side first)
    int otherNumber = 0;
    // Channels: the names of their favourite groups, as each list spells them (the
    // other side's for a pair only); a group without a name is "#" and its number.
    QStringList groups;
    QStringList otherGroups;
};

// The pairs behind the rows, for the bring-over: Code here -> Code there and back.
struct ComparisonPairs {
    std::vector<std::pair<int, int>> satellites; // open Code, other Code
    std::vector<std::pair<int, int>> transponders;
    std::vector<std::pair<int, int>> channels;
};

struct ListComparison {
    // Satellites, then transponders, then TV and radio channels; each kind in
    // the open list's order, the other list's own rows after, in its order.
    std::vector<ComparisonRow> rows;
    ComparisonPairs pairs;
    std::array<std::array<int, CompareCategoryCount>, CompareKindCount> counts{};

    int count(CompareKind kind, CompareCategory category) const { return counts[size_t(kind)][size_t(category)]; }
    bool same() const { return rows.empty(); }
};

// One list as a comparison reads it: what it compares of each row. Reading costs
// about as much as comparing, so a list that does not change (the other list of
// the window's comparison) is read once. Reads the stored rows: a row being edited
// counts as it was last posted.
class ComparedList {
public:
    explicit ComparedList(TDM_7xx& db);
    ~ComparedList();
    ComparedList(const ComparedList&) = delete;
    ComparedList& operator=(const ComparedList&) = delete;

    struct Rows;
    const Rows& rows() const { return *rows_; }

private:
    std::unique_ptr<Rows> rows_;
};

// Compares two channel lists without changing either. Channels pair as the
// reference order pairs them (ChannelMatcher); satellites by their USALS position
// in tenths of a degree; transponders by frequency, polarisation and the position
// of their satellite. Among equal keys the first free row pairs, in list order.
// Linear in the rows of both lists.
class ListComparer {
public:
    static ListComparison Compare(TDM_7xx& open, TDM_7xx& other);
    static ListComparison Compare(const ComparedList& open, const ComparedList& other);
    // The channel kind a TypCh falls under: TV for 1, radio otherwise.
    static CompareKind ChannelKind(int typCh) { return typCh == TvChannel ? CompareKind::Tv : CompareKind::Radio; }
    // A satellite's position key (USALS in tenths of a degree).
    static int PositionKey(double usals);
};

} // namespace dm::ops
