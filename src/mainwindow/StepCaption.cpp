/*
 * Builds the captions of undo steps from a verb, a noun and a label. The noun comes from comparing
 * the table's address with the data module's tables, and the label is read from the table's
 * current row. ofRowAt makes another row current for the lookup, and ofTableChange picks the verb
 * from the kind of change.
 */
#include "StepCaption.h"
#include "Caption.h"

#include "Cp1251.h"
#include "TDM_7xx.h"

namespace StepCaption {

QString rowLabel(dm::MemTable& table)
{
    // Name counts only when it is a text field; a name that is blank after trimming falls through
    // to the number fields.
    if (table.fieldIndex("Name") >= 0 && table.field("Name").def().kind == dm::FieldKind::Text) {
        const QString name = dm::Cp1251::toUnicode(table["Name"].asString()).trimmed();
        if (!name.isEmpty())
            return name;
    }
    // A table without a current row reads 0 here, which names nothing.
    for (const char* number : {"Freq", "N"}) {
        if (table.fieldIndex(number) >= 0) {
            const int value = table[number].asInteger();
            return value != 0 ? QString::number(value) : QString();
        }
    }
    return QString();
}

QString tableNoun(dm::TDM_7xx& db, const dm::MemTable& table)
{
    if (&table == &db.SatelliteTable)
        return Caption::tr("спутник");
    if (&table == &db.LnbTable)
        return QStringLiteral("LNB");
    if (&table == &db.TrTable)
        return Caption::tr("транспондер");
    if (&table == &db.ServiceTable)
        return Caption::tr("канал");
    if (&table == &db.GroupFavTable)
        return Caption::tr("группу фаворитов");
    if (&table == &db.FavTable)
        return Caption::tr("фаворит");
    if (&table == &db.AlarmTable)
        return Caption::tr("таймер");
    return QString();
}

QString ofCurrentRow(dm::TDM_7xx& db, const QString& verb, dm::MemTable& table)
{
    const QString label = rowLabel(table);
    const QString caption = verb + QLatin1Char(' ') + tableNoun(db, table);
    return label.isEmpty() ? caption : caption + QLatin1Char(' ') + label;
}

QString ofRowAt(dm::TDM_7xx& db, const QString& verb, dm::MemTable& table, int recNo)
{
    const std::vector<dm::RowId> rows = table.allRows();
    if (recNo < 1 || recNo > int(rows.size()))
        return ofCurrentRow(db, verb, table);
    // The scope keeps the row at recNo current while the caption is built; recNo 3 reads rows[2].
    const dm::MemTable::RowScope scope(table, rows[size_t(recNo) - 1]);
    return ofCurrentRow(db, verb, table);
}

QString ofTableChange(dm::TDM_7xx& db, dm::MemTable& table, ModificationTracker::Change change)
{
    if (change == ModificationTracker::Change::Delete)
        return ofCurrentRow(db, Caption::tr("удалить"), table);
    // A row being inserted is captioned without its label: the verb and the noun only.
    if (table.state() == dm::MemTable::State::Insert)
        return Caption::tr("добавить ") + tableNoun(db, table);
    return ofCurrentRow(db, Caption::tr("изменить"), table);
}

} // namespace StepCaption
