#pragma once
// The names of the steps in the undo history, as the "Правка" menu shows them
// after "Отменить: " and "Повторить: ": a verb, what it acts on and the row's name
// ("удалить спутник Hot Bird 13E").

#include "mainwindow/history/ModificationTracker.h"
#include "mainwindow/settings/LanguageSettings.h"

#include <QString>

// A step's name in both of the window's languages, so that the steps made
// before a switch of language are shown in the new one.
class StepName {
public:
    StepName() = default;
    // Names and numbers out of the list read the same in both languages.
    StepName(const QString& same) : russian_(same), english_(same) {}
    // A caption written in Russian, with its English from the window's translation.
    static StepName tr(const char* russian);
    // A caption with a count as its %1, in the Russian form the count takes
    // (1 канал, 2 канала, 5 каналов), each form with its English.
    static StepName trCount(qsizetype count, const char* one, const char* few, const char* many);

    StepName& operator+=(const StepName& more);
    friend StepName operator+(StepName a, const StepName& b) { return a += b; }
    StepName arg(const QString& value) const;
    QString text(Language language) const { return language == Language::English ? english_ : russian_; }
    bool isEmpty() const { return russian_.isEmpty(); }

private:
    QString russian_;
    QString english_;
};

namespace dm {
class MemTable;
class TDM_7xx;
}

namespace StepCaption {

// The name the user knows a row by: its Name, a transponder's frequency, else its number.
QString rowLabel(dm::TDM_7xx& db, dm::MemTable& table);
// "спутник", "транспондер", "канал", … in the accusative, as the verbs take it.
StepName tableNoun(dm::TDM_7xx& db, const dm::MemTable& table);
// `verb` + noun + the current row's label: "удалить канал Amos 1".
StepName ofCurrentRow(dm::TDM_7xx& db, const StepName& verb, dm::MemTable& table);
// The same for the row at record number `recNo` (1-based, hidden rows counted).
StepName ofRowAt(dm::TDM_7xx& db, const StepName& verb, dm::MemTable& table, int recNo);
// A change posted outside a command (a grid cell, a look-up or check box).
StepName ofTableChange(dm::TDM_7xx& db, dm::MemTable& table, ModificationTracker::Change change);

} // namespace StepCaption
