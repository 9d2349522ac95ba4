#pragma once
#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/ListFinding.h"

#include <bitset>
#include <functional>
#include <optional>
#include <vector>

namespace dm::ops {

// The length a save would give the file image, beside the length it must fit in.
struct SaveFit {
    qint64 imageBytes = 0;
    qint64 fileBytes = 0;
};

// What the file can carry (the file layer knows the numbers).
struct FileLimits {
    int lnbsRead = 0; // rows the readers load back
    int satellitesRead = 0;
    int transpondersRead = 0;
    int satelliteKeys = 0; // a save renumbers keys below these only
    int transponderKeys = 0;
    int servicesPerType = 0; // the sections count their records in 16 bits
};

// What the checks need from the file layer; a check whose input is missing is skipped.
struct ListCheckInput {
    std::optional<FileLimits> limits;
    // Display bytes the receiver shows as themselves after the name codec's
    // round trip; without it names are not looked at.
    std::optional<std::bitset<256>> showableBytes;
    std::optional<SaveFit> saveFit;
    // The name a channel has after a save and reload, the codec aside.
    std::function<QByteArray(int codePage, const QByteArray& name, int svcId)> channelNameAfterReload;
};

// Looks for what would break or be lost on the receiver: references to rows that
// are gone, timers left out of the file, channels of no kind, duplicates, keys and row counts the
// file cannot carry, names the receiver cannot show. Every row is looked at, the
// filters ignored; nothing is changed and the cursors stay where they are.
//
// Each table's check is one pass over it with hash sets of the keys it refers to,
// so after an edit the window can re-run just the checks that read the edited table:
// LNBs -> Satellites; satellites -> Satellites, Transponders, Services;
// transponders -> Transponders, Services; channels and timers -> Services; groups -> Groups.
class ListChecks {
public:
    explicit ListChecks(TDM_7xx& db, ListCheckInput input = {}) : db_(db), input_(std::move(input)) {}

    std::vector<ListFinding> CheckAll();
    std::vector<ListFinding> CheckLnbs();
    std::vector<ListFinding> CheckSatellites();
    std::vector<ListFinding> CheckTransponders();
    std::vector<ListFinding> CheckServices();
    std::vector<ListFinding> CheckGroups();
    std::vector<ListFinding> CheckFit();

private:
    void checkTimers(std::vector<ListFinding>& out);
    // The bytes of `name` the receiver cannot show, as a list for a finding; empty when it shows them all.
    QString unshowableIn(const QByteArray& name) const;

    TDM_7xx& db_;
    ListCheckInput input_;
};

} // namespace dm::ops
