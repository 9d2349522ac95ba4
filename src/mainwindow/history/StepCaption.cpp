/*
 * Builds the undo-history captions, each held in Russian and English so either can be shown later.
 * `tr` looks up the English for a Russian caption in a translation loaded once per process, and
 * `trCount` first picks the Russian plural form for a count. The `StepCaption` functions match a
 * table by its address within the database to pick a noun and the fields that label its current
 * row. They then join verb, noun and label. `ofRowAt` and `ofTableChange` choose which row and
 * which verb before handing over to `ofCurrentRow`.
 */
#include "mainwindow/history/StepCaption.h"

#include "datamodule/TDM_7xx.h"
#include "tableengine/Cp1251.h"

#include <QTranslator>

StepName StepName::tr(const char* russian)
{
    // Function-local statics load the translation once; `loaded` is fixed after the first call, so
    // a failed load warns again on every call.
    static QTranslator english;
    static const bool loaded = english.load(QStringLiteral(":/i18n/channel-editor_en.qm"));
    if (!loaded)
        qWarning("The English translation is missing");
    StepName name;
    name.russian_ = QString::fromUtf8(russian);
    // Missing entries come back empty, so a caption without English shows its Russian text in both
    // languages.
    name.english_ = english.translate("Caption", russian);
    if (name.english_.isEmpty())
        name.english_ = name.russian_;
    return name;
}

StepName StepName::trCount(qsizetype count, const char* one, const char* few, const char* many)
{
    // Worked cases: 21 ends in 1 but not 11, so `one`; 11 and 13 fall to `many`; 22 gives `few`; 0
    // and 5 give `many`.
    const qsizetype lastTwo = count % 100;
    const qsizetype last = count % 10;
    const char* form = many;
    if (last == 1 && lastTwo != 11)
        form = one;
    else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        form = few;
    // The chosen form must carry a %1 placeholder, which both languages fill with the same digits.
    return tr(form).arg(QString::number(count));
}

StepName& StepName::operator+=(const StepName& more)
{
    russian_ += more.russian_;
    english_ += more.english_;
    return *this;
}

StepName StepName::arg(const QString& value) const
{
    StepName name;
    name.russian_ = russian_.arg(value);
    name.english_ = english_.arg(value);
    return name;
}

namespace StepCaption {

namespace {

// The fields a row's label comes from: a name, and a number for when the name is empty.
struct LabelFields {
    const dm::Field* name = nullptr;
    const dm::Field* number = nullptr;
};

// A table not listed here gets two null fields, so `rowLabel` returns an empty label for it.
LabelFields labelFieldsOf(dm::TDM_7xx& db, const dm::MemTable& table)
{
    if (&table == &db.SatelliteTable)
        return {&db.satellite.name, &db.satellite.n};
    if (&table == &db.LnbTable)
        return {nullptr, &db.lnb.freq};
    if (&table == &db.TrTable)
        return {nullptr, &db.transponder.freq};
    if (&table == &db.ServiceTable)
        return {&db.service.name, &db.service.n};
    if (&table == &db.GroupFavTable)
        return {&db.groupFav.name, &db.groupFav.n};
    if (&table == &db.FavTable)
        return {nullptr, &db.fav.n};
    return {};
}

} // namespace

QString rowLabel(dm::TDM_7xx& db, dm::MemTable& table)
{
    const LabelFields fields = labelFieldsOf(db, table);
    if (fields.name) {
        // A name of only spaces counts as empty and falls through to the number.
        const QString name = dm::Cp1251::toUnicode(fields.name->asString()).trimmed();
        if (!name.isEmpty())
            return name;
    }
    // A table without a current row reads 0 here, which names nothing.
    const int number = fields.number ? fields.number->asInteger() : 0;
    return number != 0 ? QString::number(number) : QString();
}

StepName tableNoun(dm::TDM_7xx& db, const dm::MemTable& table)
{
    // Tables are matched by identity, not by content or name.
    if (&table == &db.SatelliteTable)
        return StepName::tr(QT_TRANSLATE_NOOP("Caption", "спутник"));
    // The same text in both languages, through the single-string constructor.
    if (&table == &db.LnbTable)
        return QStringLiteral("LNB");
    if (&table == &db.TrTable)
        return StepName::tr(QT_TRANSLATE_NOOP("Caption", "транспондер"));
    if (&table == &db.ServiceTable)
        return StepName::tr(QT_TRANSLATE_NOOP("Caption", "канал"));
    if (&table == &db.GroupFavTable)
        return StepName::tr(QT_TRANSLATE_NOOP("Caption", "группу фаворитов"));
    if (&table == &db.FavTable)
        return StepName::tr(QT_TRANSLATE_NOOP("Caption", "фаворит"));
    if (&table == &db.AlarmTable)
        return StepName::tr(QT_TRANSLATE_NOOP("Caption", "таймер"));
    return StepName();
}

StepName ofCurrentRow(dm::TDM_7xx& db, const StepName& verb, dm::MemTable& table)
{
    const QString label = rowLabel(db, table);
    const StepName caption = verb + QStringLiteral(" ") + tableNoun(db, table);
    // Leaving out the separator when the label is empty avoids a trailing space.
    return label.isEmpty() ? caption : caption + QStringLiteral(" ") + label;
}

StepName ofRowAt(dm::TDM_7xx& db, const StepName& verb, dm::MemTable& table, int recNo)
{
    const std::vector<dm::RowId> rows = table.allRows();
    // Record numbers run from 1, so `recNo` 1 picks `rows[0]`; anything outside 1..size captions
    // the current row instead.
    if (recNo < 1 || recNo > int(rows.size()))
        return ofCurrentRow(db, verb, table);
    const dm::MemTable::RowScope scope(table, rows[size_t(recNo) - 1]);
    // The caption is read while `scope` is alive, that is, for the row it was given.
    return ofCurrentRow(db, verb, table);
}

StepName ofTableChange(dm::TDM_7xx& db, dm::MemTable& table, ModificationTracker::Change change)
{
    // The caption is built before the delete takes effect, so it can still name the row.
    if (change == ModificationTracker::Change::Delete)
        return ofCurrentRow(db, StepName::tr(QT_TRANSLATE_NOOP("Caption", "удалить")), table);
    if (table.state() == dm::MemTable::State::Insert)
        return StepName::tr(QT_TRANSLATE_NOOP("Caption", "добавить ")) + tableNoun(db, table);
    return ofCurrentRow(db, StepName::tr(QT_TRANSLATE_NOOP("Caption", "изменить")), table);
}

} // namespace StepCaption
