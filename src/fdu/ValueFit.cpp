/*
 * Walks every data table of the module and turns the first stored number found outside its field's
 * range into a message for the user, or returns an empty string when there is none.
 * valuesOutOfRange does the search. rowWord picks the word that names a row of that table. The
 * row's Name, when the table has such a field, is added in quotes so the user can find the row.
 */
#include "fdu/ValueFit.h"

#include "fdu/FileMessage.h"

#include "datamodule/TDM_7xx.h"
#include "tableengine/Cp1251.h"
#include "tableengine/FieldValues.h"

namespace fdu {

namespace {

// What the message calls a row of each table.
const char* rowWord(const dm::TDM_7xx& db, const dm::MemTable& table)
{
    // Tables are told apart by address, so only the module's own tables get their own word; any
    // table not matched here falls through to Timer.
    if (&table == &db.SatelliteTable)
        return QT_TRANSLATE_NOOP("FileMessage", "Satellite");
    if (&table == &db.LnbTable)
        return QT_TRANSLATE_NOOP("FileMessage", "LNB");
    if (&table == &db.TrTable)
        return QT_TRANSLATE_NOOP("FileMessage", "Transponder");
    if (&table == &db.ServiceTable)
        return QT_TRANSLATE_NOOP("FileMessage", "Channel");
    if (&table == &db.GroupFavTable)
        return QT_TRANSLATE_NOOP("FileMessage", "Favourite group");
    if (&table == &db.FavTable)
        return QT_TRANSLATE_NOOP("FileMessage", "Favourite");
    return QT_TRANSLATE_NOOP("FileMessage", "Timer");
}

} // namespace

QString checkStoredValues(dm::TDM_7xx& db)
{
    for (dm::MemTable* table : db.dataTables()) {
        const std::vector<dm::ValueOutOfRange> found = dm::valuesOutOfRange(*table, 1);
        if (found.empty())
            continue;
        // Only the front finding is used, so the first table holding a bad value ends the walk
        // with one message.
        const dm::ValueOutOfRange& bad = found.front();
        QString name;
        if (const int nameIndex = table->fieldIndex("Name"); nameIndex >= 0) {
            dm::MemTable::RowScope scope(*table, bad.row);
            // The scope makes the bad row current, so the field read here is that row's; the
            // stored name is converted from CP1251 for the message.
            name = QStringLiteral(" \"%1\"").arg(dm::Cp1251::toUnicode(table->field(nameIndex).asString()));
        }
        return fileMessage(QT_TRANSLATE_NOOP("FileMessage", "%1 %2%3: %4 is %5, but the file holds %6 to %7 only"))
            .arg(fileMessage(rowWord(db, *table)))
            .arg(bad.position)
            .arg(name, QString::fromLatin1(bad.def->name), bad.value, dm::boundText(*bad.def, bad.def->minValue),
                 dm::boundText(*bad.def, bad.def->maxValue));
    }
    return {};
}

} // namespace fdu
