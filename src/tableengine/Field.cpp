/*
 * Reads and writes one cell of the table's current row through the table's implementation. value()
 * brings calculated results to the kind their definition declares, and the as* getters turn
 * whatever type was read into the one asked for. Every setter hands its value to the table's write
 * for this field's index. Numbers for dates and times count days from DateZero, and a time of day
 * counts as a fraction of a day.
 */
#include "tableengine/MemTableImpl.h"

#include <cmath>

namespace dm {

namespace {
constexpr double MsecsPerDay = 24.0 * 60 * 60 * 1000;
const QDate DateZero(1899, 12, 30); // day 0 of date-time values counted in days
} // namespace

const FieldDef& Field::def() const
{
    return table_->d->defs[index_];
}
const QByteArray& Field::name() const
{
    return def().name;
}

QVariant Field::value() const
{
    MemTable::Impl& t = *table_->d;
    const QVariant v = t.read(t.activeRow(), index_);
    const FieldDef& f = def();
    // An unset cell, or a field that is not calculated, is returned as read. Calculated Text and
    // Integer results are coerced to the kind calcKind names.
    if (!v.isValid() || f.kind != FieldKind::Calculated)
        return v;
    if (f.calcKind == FieldKind::Text)
        return v.typeId() == QMetaType::QByteArray ? v : QVariant(v.toByteArray());
    if (f.calcKind == FieldKind::Integer)
        return v.toInt();
    return v;
}

bool Field::isNull() const
{
    return !value().isValid();
}

int Field::asInteger() const
{
    // Stored whole numbers are read straight from the row: this runs for every
    // cell drawn and every row a command walks.
    const MemTable::Impl& t = *table_->d;
    const FieldKind kind = def().kind;
    if (kind == FieldKind::Integer || kind == FieldKind::AutoInc || kind == FieldKind::Boolean) {
        // Reads the raw cell through its storage slot. A missing current row, a field without a
        // slot (s < 0) or an unset cell gives 0. A Boolean gives 1 for any non-zero cell.
        const int s = t.slotOfField[size_t(index_)];
        const TableRow* row = t.activeRow();
        return row && s >= 0 && row->isSet(s)
                   ? (kind == FieldKind::Boolean ? int(row->cells[s] != 0) : int(row->cells[s]))
                   : 0;
    }
    const QVariant v = value();
    switch (v.typeId()) {
    case QMetaType::UnknownType: return 0;
    // lround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    case QMetaType::Double: return int(std::lround(v.toDouble()));
    // A time becomes milliseconds since midnight, so 00:00:01 gives 1000. asFloat gives the same
    // time as a fraction of a day.
    case QMetaType::QTime: return v.toTime().msecsSinceStartOfDay();
    // A date becomes a count of days from DateZero: 31.12.1899 gives 1.
    case QMetaType::QDate: return int(DateZero.daysTo(v.toDate()));
    default: return v.toInt();
    }
}

double Field::asFloat() const
{
    const QVariant v = value();
    switch (v.typeId()) {
    case QMetaType::UnknownType: return 0.0;
    // A time becomes a fraction of a day: 12:00:00 gives 43200000 / 86400000 = 0.5.
    case QMetaType::QTime: return v.toTime().msecsSinceStartOfDay() / MsecsPerDay;
    case QMetaType::QDate: return double(DateZero.daysTo(v.toDate()));
    default: return v.toDouble();
    }
}

bool Field::asBoolean() const
{
    const QVariant v = value();
    // Text counts as true only when it reads "true" in any letter case. "1" or "yes" gives false.
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray().compare("true", Qt::CaseInsensitive) == 0;
    return v.isValid() && v.toBool();
}

QByteArray Field::asString() const
{
    const QVariant v = value();
    switch (v.typeId()) {
    case QMetaType::UnknownType: return {};
    case QMetaType::QByteArray: return v.toByteArray();
    case QMetaType::Bool: return v.toBool() ? "True" : "False";
    case QMetaType::Double: return QByteArray::number(v.toDouble(), 'g', 15);
    // Times and dates use the formats that parseFieldText reads back.
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("H:mm:ss")).toLatin1();
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
    default: return v.toString().toLatin1();
    }
}

QTime Field::asTime() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::QTime)
        return v.toTime();
    // Any value that is not a time, an unset cell included, gives midnight rather than an invalid
    // time. asDate gives an invalid date in that case.
    return QTime(0, 0);
}

QDate Field::asDate() const
{
    const QVariant v = value();
    return v.typeId() == QMetaType::QDate ? v.toDate() : QDate();
}

void Field::setAsInteger(int v)
{
    table_->d->write(index_, v);
}
void Field::setAsFloat(double v)
{
    table_->d->write(index_, v);
}
void Field::setAsBoolean(bool v)
{
    table_->d->write(index_, v);
}
void Field::setAsString(const QByteArray& v)
{
    table_->d->write(index_, v);
}
void Field::setAsTime(const QTime& v)
{
    table_->d->write(index_, v);
}
void Field::setAsDate(const QDate& v)
{
    table_->d->write(index_, v);
}
void Field::setValue(const QVariant& v)
{
    table_->d->write(index_, v);
}
void Field::clear()
{
    // Writes an invalid QVariant, which is the value isNull tests for.
    table_->d->write(index_, QVariant());
}

} // namespace dm
