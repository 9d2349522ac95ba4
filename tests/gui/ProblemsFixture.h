#pragma once
// The problems panel as the tests see it: its lines, its findings, its count in
// the status bar, and a double click on a line.

#include "EditingFixture.h"

#include "PlantedProblemsList.h"
#include "mainwindow/listtools/ProblemsPanel.h"

#include <QListWidget>
#include <QToolButton>

namespace problems {

inline QByteArray plantedJson()
{
    return plantedProblemsJson();
}

// One channel on one transponder of one satellite, in a file of 64 KiB: no problem.
inline QByteArray cleanSmallJson()
{
    return fdutest::testData(QStringLiteral("clean_small_list.json"));
}

inline QStringList shownLines(const ProblemsPanel& panel)
{
    QStringList lines;
    for (int i = 0; i < panel.list()->count(); ++i)
        lines << panel.list()->item(i)->text();
    return lines;
}

inline std::vector<dm::ops::FindingKind> kinds(const ProblemsPanel& panel)
{
    std::vector<dm::ops::FindingKind> found;
    for (const dm::ops::ListFinding& f : panel.findings())
        found.push_back(f.kind);
    return found;
}

// Waits for the debounced checks to settle on `count` findings.
inline bool waitForCount(const ProblemsPanel& panel, size_t count, int timeoutMs = 6000)
{
    return QTest::qWaitFor([&] { return panel.findings().size() == count; }, timeoutMs);
}

inline void doubleClickLine(ProblemsPanel& panel, int line)
{
    QListWidget* list = panel.list();
    QCoreApplication::processEvents(); // lets a panel just shown lay out its lines
    const QPoint at = list->visualItemRect(list->item(line)).center();
    // A widget's double click arrives alone; the view wants the press before it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace problems
