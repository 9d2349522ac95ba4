#pragma once
// Builds a small channel list row by row in any database, with favourites made
// from each channel's mask as the loader makes them.

#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/FavouriteEditing.h"

#include <QByteArray>

#include <optional>

class ListBuilder {
public:
    explicit ListBuilder(dm::TDM_7xx& db) : db_(db) {}

    enum { Radio = 0, Tv = 1 };

    int lnb();
    int satellite(const QByteArray& name, int lnbIndex = 0);
    int transponder(int satellite, int freq, int orgNetId = 1, int tsId = 1);
    // SatIdx from the transponder's satellite; a FavTable row for every mask bit
    // whose group (by N) exists.
    int channel(const QByteArray& name, int typCh, int transponder, int svcId, quint32 favMask = 0);
    // The channel's row alone: FavIdx as given and no favourites, SatIdx from
    // the transponder unless `satellite` is given.
    int channelRow(const QByteArray& name, int typCh, int transponder, int svcId, quint32 favMask,
                   std::optional<int> satellite = std::nullopt);
    int group(const QByteArray& name);
    // A favourite as the loader makes it: numbered by the group's counter.
    int favourite(int group, int channel);
    int timer(int days);

    // Sets one field of the row with `code`, whatever the filter (an invalid value clears it).
    void set(dm::MemTable& table, int code, const char* field, const QVariant& value);
    QVariant get(dm::MemTable& table, int code, const char* field);

    // "v v ..." of a field over all rows, in table order, the filter ignored.
    static QString column(dm::MemTable& table, const char* field);

private:
    dm::TDM_7xx& db_;
};
