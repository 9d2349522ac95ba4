/*
 * Builds channel-list rows in the database tables for tests, each through one append, fill and
 * post sequence that returns the new row's Code, so later rows can refer to earlier ones. A
 * channel also gets one favourite row for each group whose bit is set in its mask, numbered per
 * group by the builder's own counter. The set, get and column helpers read or write rows by Code,
 * or across all rows, whatever the table's filter.
 */
#include "ListBuilder.h"

#include <QStringList>

namespace {

// The Code is read after post, so it is the value the table holds for the posted row.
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
        // Every transponder gets symbol rate 27500; only the other four fields vary.
        t["Sr"].setAsInteger(27500);
    });
}

int ListBuilder::channel(const QByteArray& name, int typCh, int transponder, int svcId, quint32 favMask)
{
    // The channel's satellite is copied from its transponder; an unknown transponder code gives an
    // invalid value, and the channel is stored with SatIdx -1.
    const QVariant satellite = get(db_.TrTable, transponder, "SatIdx");
    const int code = postNew(db_.ServiceTable, [&](dm::MemTable& t) {
        t["Name"].setAsString(name);
        t["TypCh"].setAsInteger(typCh);
        t["TpIdx"].setAsInteger(transponder);
        t["SatIdx"].setAsInteger(satellite.isValid() ? satellite.toInt() : -1);
        t["SvcId"].setAsInteger(svcId);
        t["FavIdx"].setAsInteger(int(favMask));
    });
    dm::MemTable& groups = db_.GroupFavTable;
    for (const dm::RowId row : groups.allRows()) {
        dm::MemTable::RowScope scope(groups, row);
        // Group N 1 maps to mask bit 0; with N 2 and favMask 0x3 the test (0x3 >> 1) & 1 is 1, so
        // a favourite is added. Groups whose N falls outside 1..16 are skipped.
        const int bit = groups["N"].asInteger() - 1;
        const int group = groups["Code"].asInteger();
        if (bit < 0 || bit >= 16 || !(favMask >> bit & 1u))
            continue;
        postNew(db_.FavTable, [&](dm::MemTable& t) {
            t["GroupFav_Code"].setAsInteger(group);
            t["Service_Code"].setAsInteger(code);
            t["TypCh"].setAsInteger(typCh);
            // Pre-increment: each favourite is numbered one more than the previous favourite this
            // builder made in the same group.
            t["N"].setAsInteger(++favouriteCount_[group]);
        });
    }
    return code;
}

int ListBuilder::group(const QByteArray& name)
{
    return postNew(db_.GroupFavTable, [&](dm::MemTable& t) { t["Name"].setAsString(name); });
}

void ListBuilder::set(dm::MemTable& table, int code, const char* field, const QVariant& value)
{
    // The filter is saved and cleared so that locateCode can find a hidden row. It is put back
    // even when no row has the code, and in that case nothing is written.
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
    // Walks every row, filtered or not, under a RowScope for each; the first match wins, and an
    // invalid QVariant means no row has the code.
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
        // Values are joined with single spaces in row order, such as "0 1 2"; an empty table gives
        // an empty string.
        values << table.field(field).value().toString();
    }
    return values.join(QLatin1Char(' '));
}
