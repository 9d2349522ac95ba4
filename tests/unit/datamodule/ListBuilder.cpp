/*
 * Builds channel-list rows for the data-module tests with one append, fill and post sequence per
 * row, each returning the posted row's Code so later rows can refer to it. channel adds the
 * service row through channelRow, then one favourite through favourite for each group whose bit is
 * set in the mask. Favourite numbers come from the database's own FavCount, so rows built here and
 * later commands share one numbering. set, get and column work across all rows, whatever the
 * current filter.
 */
#include "ListBuilder.h"

#include <QStringList>

namespace {

// The Code is read after post, so it is the value the table gave the posted row.
template <class Fill>
int postNew(dm::MemTable& table, Fill&& fill)
{
    table.append();
    fill(table);
    table.post();
    return table.field("Code").asInteger();
}

} // namespace

int ListBuilder::lnb()
{
    return postNew(db_.LnbTable, [](dm::MemTable&) {});
}

int ListBuilder::satellite(const QByteArray& name, int lnbIndex)
{
    return postNew(db_.SatelliteTable, [&](dm::MemTable& t) {
        t["Name"].setAsString(name);
        t["Lnb_Index"].setAsInteger(lnbIndex);
    });
}

int ListBuilder::transponder(int satellite, int freq, int orgNetId, int tsId)
{
    return postNew(db_.TrTable, [&](dm::MemTable& t) {
        t["SatIdx"].setAsInteger(satellite);
        t["Freq"].setAsInteger(freq);
        t["OrgNetId"].setAsInteger(orgNetId);
        t["TsId"].setAsInteger(tsId);
        // Every transponder built gets symbol rate 27500.
        t["Sr"].setAsInteger(27500);
    });
}

int ListBuilder::channelRow(const QByteArray& name, int typCh, int transponder, int svcId, quint32 favMask,
                            std::optional<int> satellite)
{
    // With no satellite given, it is taken from the transponder, and an unknown transponder gives
    // -1; a given satellite is stored as it is, even if it is not the transponder's.
    if (!satellite) {
        const QVariant ofTransponder = get(db_.TrTable, transponder, "SatIdx");
        satellite = ofTransponder.isValid() ? ofTransponder.toInt() : -1;
    }
    return postNew(db_.ServiceTable, [&](dm::MemTable& t) {
        t["Name"].setAsString(name);
        t["TypCh"].setAsInteger(typCh);
        t["TpIdx"].setAsInteger(transponder);
        t["SatIdx"].setAsInteger(*satellite);
        t["SvcId"].setAsInteger(svcId);
        t["FavIdx"].setAsInteger(int(favMask));
    });
}

int ListBuilder::channel(const QByteArray& name, int typCh, int transponder, int svcId, quint32 favMask)
{
    const int code = channelRow(name, typCh, transponder, svcId, favMask);
    dm::MemTable& groups = db_.GroupFavTable;
    for (const dm::RowId row : groups.allRows()) {
        dm::MemTable::RowScope scope(groups, row);
        // Group N 1 uses bit 0 and N 16 uses bit 15; with N 3 and favMask 0x4 the test (0x4 >> 2)
        // & 1 is 1. Any N outside 1..16 is skipped.
        const int bit = groups["N"].asInteger() - 1;
        const int group = groups["Code"].asInteger();
        if (bit < 0 || bit >= 16 || !(favMask >> bit & 1u))
            continue;
        favourite(group, code);
    }
    return code;
}

int ListBuilder::favourite(int group, int channel)
{
    // TypCh is copied from the service; an unknown channel code gives an invalid QVariant, whose
    // toInt is 0.
    const int typCh = get(db_.ServiceTable, channel, "TypCh").toInt();
    // The group's counter is incremented before use, so a counter at 0 numbers the group's first
    // favourite 1.
    const auto number = int(++db_.FavCount.at(size_t(group)));
    return postNew(db_.FavTable, [&](dm::MemTable& t) {
        t["GroupFav_Code"].setAsInteger(group);
        t["Service_Code"].setAsInteger(channel);
        t["TypCh"].setAsInteger(typCh);
        t["N"].setAsInteger(number);
    });
}

int ListBuilder::timer(int days)
{
    // Only alarmDays is set; every other field keeps what the table gives a new row.
    return postNew(db_.AlarmTable, [&](dm::MemTable& t) { t["alarmDays"].setAsInteger(days); });
}

int ListBuilder::group(const QByteArray& name)
{
    return postNew(db_.GroupFavTable, [&](dm::MemTable& t) { t["Name"].setAsString(name); });
}

void ListBuilder::set(dm::MemTable& table, int code, const char* field, const QVariant& value)
{
    // The filter is saved and cleared so locateCode can reach a hidden row, then restored even
    // when no row matches, in which case nothing is written.
    const QString filter = table.filter();
    table.setFilter(QString());
    if (table.locateCode(code)) {
        table.edit();
        // An invalid QVariant clears the field instead of writing a value.
        if (value.isValid())
            table.field(field).setValue(value);
        else
            table.field(field).clear();
        table.post();
    }
    table.setFilter(filter);
}

QVariant ListBuilder::get(dm::MemTable& table, int code, const char* field)
{
    const int index = table.fieldIndex(field);
    // Every row is checked, filtered or not, and the first match wins; no match gives an invalid
    // QVariant.
    for (const dm::RowId row : table.allRows()) {
        dm::MemTable::RowScope scope(table, row);
        if (table["Code"].asInteger() == code)
            return table.field(index).value();
    }
    return {};
}

QString ListBuilder::column(dm::MemTable& table, const char* field)
{
    QStringList values;
    for (const dm::RowId row : table.allRows()) {
        dm::MemTable::RowScope scope(table, row);
        // Values are joined with single spaces in row order; an empty table gives an empty string.
        values << table.field(field).value().toString();
    }
    return values.join(QLatin1Char(' '));
}
