/*
 * Turns the service table into CSV text. Rows first builds maps by Code for satellites,
 * transponders, polarisation names and kind names, plus group names by mask bit, then walks every
 * service row once, resolving each reference through these maps and leaving a cell empty when
 * nothing is found. Export writes the header and each row through appendLine, which guards text
 * cells against formula use, quotes where needed and emits UTF-8 with CRLF line ends.
 */
#include "datamodule/operations/CsvExport.h"

#include "tableengine/Cp1251.h"

#include <QStringList>

#include <array>
#include <optional>
#include <unordered_map>

namespace dm::ops {

namespace {

// One slot per favourite group, one group per bit of a service's mask.
constexpr int GroupBits = FavouriteGroupCount;

struct Transponder {
    int freq = 0;
    int polar = 0;
    int sr = 0;
};

// A spreadsheet runs a cell that begins with one of these as a formula. Names
// come from lists passed between users, so a text cell that looks like one is
// made plain text with a leading apostrophe; numbers are left as they are.
QString inert(const QString& text)
{
    static const QString starts = QStringLiteral("=+-@\t\r");
    // "=SUM(A1)" becomes "'=SUM(A1)"; empty text is left empty.
    return !text.isEmpty() && starts.contains(text.front()) ? QLatin1Char('\'') + text : text;
}

bool isNumber(CsvExport::Column column)
{
    using C = CsvExport;
    // Numeric columns skip the apostrophe, so a stored "-5" stays a number in the sheet.
    return column == C::Number || column == C::Frequency || column == C::SymbolRate || column == C::SvcId;
}

QString field(const QString& value)
{
    // Text without comma, quote, CR or LF is written bare; He said "hi", x becomes "He said
    // ""hi"", x".
    if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\r'))
        && !value.contains(QLatin1Char('\n')))
        return value;
    QString quoted = value;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void appendLine(QByteArray& out, const QStringList& values)
{
    QStringList fields;
    for (qsizetype i = 0; i < values.size(); ++i)
        fields << field(isNumber(CsvExport::Column(i)) ? values[i] : inert(values[i]));
    out += fields.join(QLatin1Char(',')).toUtf8();
    out += "\r\n";
}

// Code -> Name of a table or look-up list, first row wins.
std::unordered_map<int, QString> namesByCode(const Field& code, const Field& name)
{
    MemTable& table = *code.table();
    std::unordered_map<int, QString> names;
    for (const RowId row : table.allRows()) {
        MemTable::RowScope scope(table, row);
        // try_emplace keeps the first row with a given Code, as the look-up maps need.
        names.try_emplace(code.asInteger(), Cp1251::toUnicode(name.asString()));
    }
    return names;
}

std::unordered_map<int, Transponder> transpondersByCode(const TransponderFields& f)
{
    MemTable& table = *f.code.table();
    std::unordered_map<int, Transponder> transponders;
    const Field &code = f.code, &freq = f.freq, &polar = f.polar, &sr = f.sr;
    for (const RowId row : table.allRows()) {
        MemTable::RowScope scope(table, row);
        transponders.try_emplace(code.asInteger(), Transponder{freq.asInteger(), polar.asInteger(), sr.asInteger()});
    }
    return transponders;
}

// Group names by the mask bit they own (bit N - 1).
std::array<std::optional<QString>, GroupBits> groupsByBit(const GroupFavFields& f)
{
    MemTable& table = *f.code.table();
    std::array<std::optional<QString>, GroupBits> groups;
    const Field &n = f.n, &name = f.name;
    for (const RowId row : table.allRows()) {
        MemTable::RowScope scope(table, row);
        // Group N owns bit N-1; an N outside 1 to GroupBits is skipped, and of two groups with one
        // N the first keeps the bit.
        const int bit = n.asInteger() - 1;
        if (bit >= 0 && bit < GroupBits && !groups[size_t(bit)])
            groups[size_t(bit)] = Cp1251::toUnicode(name.asString());
    }
    return groups;
}

template <class Map>
const typename Map::mapped_type* lookup(const Map& map, int key)
{
    const auto it = map.find(key);
    // A null result lets the caller leave the cell empty.
    return it == map.end() ? nullptr : &it->second;
}

} // namespace

QStringList CsvExport::Header()
{
    return {QStringLiteral("N"),           QStringLiteral("Name"),      QStringLiteral("Type"),
            QStringLiteral("Satellite"),   QStringLiteral("Frequency"), QStringLiteral("Polarisation"),
            QStringLiteral("Symbol rate"), QStringLiteral("SvcId"),     QStringLiteral("Favourite groups"),
            QStringLiteral("Flags")};
}

std::vector<CsvExport::Row> CsvExport::Rows(TDM_7xx& db)
{
    const auto satellites = namesByCode(db.satellite.code, db.satellite.name);
    const auto transponders = transpondersByCode(db.transponder);
    // the look-up lists by the names of their definition
    const auto polarNames = namesByCode(db.PolarName.field("Code"), db.PolarName.field("Name"));
    const auto kindNames = namesByCode(db.ChMode.field("Code"), db.ChMode.field("Name"));
    const auto groups = groupsByBit(db.groupFav);

    MemTable& t = db.ServiceTable;
    const ServiceFields& f = db.service;
    const Field &name = f.name, &typCh = f.typCh, &sat = f.satIdx, &tp = f.tpIdx, &svcId = f.svcId, &favIdx = f.favIdx;
    const std::pair<Field, QString> flags[] = {{f.isSkip, QStringLiteral("Skip")},
                                               {f.isLock, QStringLiteral("Lock")},
                                               {f.isCas, QStringLiteral("Cas")},
                                               {f.isAc3, QStringLiteral("Ac3")}};
    std::vector<Row> rows;
    rows.reserve(size_t(t.totalCount()));
    // One running count per kind, indexed by the kind value.
    int numbers[2] = {0, 0};
    for (const RowId row : t.allRows()) {
        MemTable::RowScope scope(t, row);
        // A null kind becomes -1, so the channel counts as untyped.
        const int type = typCh.isNull() ? -1 : typCh.asInteger();
        const bool typed = type == TvChannel || type == RadioChannel;
        const Transponder* transponder = lookup(transponders, tp.asInteger());
        const QString* satellite = lookup(satellites, sat.asInteger());
        // Polarisation is looked up only through a transponder that was found.
        const QString* polar = transponder ? lookup(polarNames, transponder->polar) : nullptr;
        const QString* kind = typed ? lookup(kindNames, type) : nullptr;

        QStringList memberOf;
        // Only set bits that have a named group are listed, in bit order.
        for (int bit = 0; bit < GroupBits; ++bit)
            if ((quint32(favIdx.asInteger()) >> bit & 1u) && groups[size_t(bit)])
                memberOf << *groups[size_t(bit)];
        QStringList flagNames;
        for (const auto& [flag, caption] : flags)
            if (flag.asBoolean())
                flagNames << caption;

        rows.push_back({sat.asInteger(),
                        {typed ? QString::number(++numbers[type]) : QString(), Cp1251::toUnicode(name.asString()),
                         kind ? *kind : QString(), satellite ? *satellite : QString(),
                         transponder ? QString::number(transponder->freq) : QString(), polar ? *polar : QString(),
                         transponder ? QString::number(transponder->sr) : QString(), QString::number(svcId.asInteger()),
                         memberOf.join(QStringLiteral("; ")), flagNames.join(QStringLiteral("; "))}});
    }
    return rows;
}

QByteArray CsvExport::Export(TDM_7xx& db)
{
    QByteArray out;
    appendLine(out, Header());
    // Export writes the very rows Rows builds, after the header.
    for (const Row& row : Rows(db))
        appendLine(out, row.fields);
    return out;
}

} // namespace dm::ops
