#pragma once
#include "mainwindow/history/StepCaption.h"

#include <QString>

namespace scan {
struct ImportPlan;
}

// What taking a satellite of a list would do, as the dialog shows it.
QString importPreviewText(const scan::ImportPlan& plan);
// "добавить 93 транспондера Hot Bird 13.0E", the step's name in the undo history.
StepName importStepName(const scan::ImportPlan& plan);
