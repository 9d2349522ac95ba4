#pragma once
// The names of the steps in the undo history, as the "Правка" menu shows them
// after "Отменить: " and "Повторить: ": a verb, what it acts on and the row's name
// ("удалить спутник Hot Bird 13E").

#include "ModificationTracker.h"

#include <QString>

namespace dm {
class MemTable;
class TDM_7xx;
}

namespace StepCaption {

// The name the user knows a row by: its Name, a transponder's frequency, else its number.
QString rowLabel(dm::MemTable& table);
// "спутник", "транспондер", "канал", … in the accusative, as the verbs take it.
QString tableNoun(dm::TDM_7xx& db, const dm::MemTable& table);
// `verb` + noun + the current row's label: "удалить канал Amos 1".
QString ofCurrentRow(dm::TDM_7xx& db, const QString& verb, dm::MemTable& table);
// The same for the row at record number `recNo` (1-based, hidden rows counted).
QString ofRowAt(dm::TDM_7xx& db, const QString& verb, dm::MemTable& table, int recNo);
// A change posted outside a command (a grid cell, a look-up or check box).
QString ofTableChange(dm::TDM_7xx& db, dm::MemTable& table, ModificationTracker::Change change);

} // namespace StepCaption
