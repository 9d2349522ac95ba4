/*
 * Reads and writes one column of a MemTable's active row, converting between the stored QVariant
 * and the type a caller asks for. Every getter goes through value(), which normalises calculated
 * fields; every setter hands its value straight to write(), except setAsString, which parses text
 * for fields that are not text. Times and dates convert to numbers as milliseconds, days from
 * DateZero, or fractions of a day.
 */
#include "MemTableImpl.h"

#include <cmath>

namespace dm {

namespace {
// Turns a time into a fraction of a day: 6:00:00 is 21,600,000 ms, so asFloat gives 0.25.
constexpr double MsecsPerDay = 24.0 * 60 * 60 * 1000;
// Day 2 is two days after this date, so a date two days later gives 2 from both asInteger and
// asFloat.
const QDate DateZero(1899, 12, 30);   // day 0 of date-time values counted in days
} // namespace

const FieldDef& Field::def() const { return table_->d->defs[index_]; }
const QByteArray& Field::name() const { return def().name; }

QVariant Field::value() const
{
    MemTable::Impl& t = *table_->d;
    const QVariant v = t.read(t.activeRow(), index_);
    const FieldDef& f = def();
    // Only calculated fields are converted: a text result becomes a QByteArray and an integer
    // result an int; a null value stays null.
    if (!v.isValid() || f.kind != FieldKind::Calculated)
        return v;
    if (f.calcKind == FieldKind::Text)
        return v.typeId() == QMetaType::QByteArray ? v : QVariant(v.toByteArray());
    if (f.calcKind == FieldKind::Integer)
        return v.toInt();
    return v;
}

bool Field::isNull() const { return !value().isValid(); }

int Field::asInteger() const
{
    const QVariant v = value();
    switch (v.typeId()) {
    case QMetaType::UnknownType: return 0;
    // Doubles round half away from zero (2.5 gives 3); a time gives whole milliseconds since
    // midnight, not the day fraction asFloat returns.
    case QMetaType::Double: return int(std::lround(v.toDouble()));
    case QMetaType::QTime: return v.toTime().msecsSinceStartOfDay();
    case QMetaType::QDate: return int(DateZero.daysTo(v.toDate()));
    default: return v.toInt();
    }
}

double Field::asFloat() const
{
    const QVariant v = value();
    switch (v.typeId()) {
    case QMetaType::UnknownType: return 0.0;
    case QMetaType::QTime: return v.toTime().msecsSinceStartOfDay() / MsecsPerDay;
    case QMetaType::QDate: return double(DateZero.daysTo(v.toDate()));
    default: return v.toDouble();
    }
}

bool Field::asBoolean() const
{
    const QVariant v = value();
    // A byte string counts as true only when it reads "true" in any letter case, so "1" or "yes"
    // gives false.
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
    // Booleans, times and dates use forms setAsString parses back: "True", H:mm:ss and dd.MM.yyyy.
    case QMetaType::Bool: return v.toBool() ? "True" : "False";
    case QMetaType::Double: return QByteArray::number(v.toDouble(), 'g', 15);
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
    // A null or non-time value reads as midnight, whereas asDate returns an invalid QDate.
    return QTime(0, 0);
}

QDate Field::asDate() const
{
    const QVariant v = value();
    return v.typeId() == QMetaType::QDate ? v.toDate() : QDate();
}

void Field::setAsInteger(int v) { table_->d->write(index_, v); }
void Field::setAsFloat(double v) { table_->d->write(index_, v); }
void Field::setAsBoolean(bool v) { table_->d->write(index_, v); }
void Field::setAsString(const QByteArray& v)
{
    const FieldKind k = def().kind;
    // Text fields, stored or calculated, take the bytes exactly as given, untrimmed and unchecked.
    if (k == FieldKind::Text || (k == FieldKind::Calculated && def().calcKind == FieldKind::Text)) {
        table_->d->write(index_, v);
        return;
    }
    // Text into a number, flag or time field: parse it the way the grid editors do.
    QVariant parsed;
    bool ok = false;
    const QString s = QString::fromLatin1(v).trimmed();
    switch (k) {
    case FieldKind::Boolean:
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s == QLatin1String("1"))
            parsed = true, ok = true;
        else if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || s == QLatin1String("0"))
            parsed = false, ok = true;
        break;
    case FieldKind::Float: parsed = s.toDouble(&ok); break;
    case FieldKind::Time: {
        // The format follows the colons: "7:05" is read as H:mm and "7:05:30" as H:mm:ss.
        const QTime t = QTime::fromString(s, s.count(u':') == 2 ? QStringLiteral("H:mm:ss") : QStringLiteral("H:mm"));
        ok = t.isValid();
        parsed = t;
        break;
    }
    case FieldKind::Date: {
        const QDate dt = QDate::fromString(s, QStringLiteral("dd.MM.yyyy"));
        ok = dt.isValid();
        parsed = dt;
        break;
    }
    // Integer and every kind not listed above are parsed as an int.
    default: parsed = s.toInt(&ok); break;
    }
    // Checked after parsing, so empty or all-space text clears the field even though its parse
    // failed.
    if (s.isEmpty()) {
        clear();
        return;
    }
    // The field keeps its old value when the text does not parse.
    if (!ok)
        throw TableError("'" + v.toStdString() + "' is not a valid value for field " + def().name.toStdString());
    table_->d->write(index_, parsed);
}
void Field::setAsTime(const QTime& v) { table_->d->write(index_, v); }
void Field::setAsDate(const QDate& v) { table_->d->write(index_, v); }
void Field::setValue(const QVariant& v) { table_->d->write(index_, v); }
void Field::clear() { table_->d->write(index_, QVariant()); }

} // namespace dm
