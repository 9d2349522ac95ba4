#pragma once
#include "mainwindow/listtools/BackgroundFitCheck.h"
#include "mainwindow/settings/LanguageSettings.h"

#include "datamodule/operations/ListFinding.h"

#include <QDockWidget>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
namespace dm {
class TDM_7xx;
}
namespace fdu {
class CFdu;
}

// The dockable panel "ProblemsPanel": what the receiver would choke on in the open
// list, one line per problem ("ProblemsList"); a double click (or Return) on a
// line asks the window to show its record. Hidden while there is nothing to show.
//
// It follows the tables: an edit marks the checks that read the edited table, and
// a burst of edits costs one run of just those checks, QuickDelay after the last
// one. Whether the list still fits the file costs a whole save in memory, so that
// check waits for FitDelay of quiet, runs away from the window's thread (the panel
// says "проверяется…" meanwhile) and is dropped when the list changes before it
// ends; a change of filter alone does not start it.
class ProblemsPanel : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int QuickDelayMs = 300;
    static constexpr int FitDelayMs = 2000;

    ProblemsPanel(dm::TDM_7xx& db, const fdu::CFdu& file, QWidget* parent = nullptr);
    ~ProblemsPanel() override;

    const std::vector<dm::ops::ListFinding>& findings() const { return shown_; }
    QListWidget* list() const { return list_; }
    // Runs every check now (on demand), the fit check too, on the window's thread.
    void checkNow();
    // Starts the fit check now, away from the window's thread; the findings follow.
    void checkFit();
    bool isCheckingFit() const { return fitCheck_.isRunning(); }
    // The quiet times before the quick checks and before the fit check.
    void setDelays(int quickMs, int fitMs);
    void setFitEstimator(BackgroundFitCheck::Estimator estimator) { fitCheck_.setEstimator(std::move(estimator)); }
    // Lists the sections the load just made left out (the tables' checks follow their resets).
    void showSkippedSections();
    void setLanguage(Language language);
    // While this answers true (a row still being typed), the checks wait.
    void setHoldBack(std::function<bool()> holdBack) { holdBack_ = std::move(holdBack); }

signals:
    void countChanged(int count);
    // Problems appeared and the panel came up by itself (not asked for).
    void cameUpByItself();
    void findingActivated(const QByteArray& table, int code);

private:
    // The checks, in the order their findings are listed.
    enum Check { Sections, Lnbs, Satellites, Transponders, Services, Groups, Fit, CheckCount };
    class TableWatch;

    void markDirty(unsigned checks);
    // Asked for, the fit is worked out here and now; after an edit, away from the window's thread.
    enum class FitHere { No, Yes };
    void runDirty(unsigned checks, FitHere fitHere = FitHere::No);
    void runFitCheck(FitHere fitHere);
    void takeFit(const BackgroundFitCheck::Result& result); // the fit's findings, not yet shown
    void showFit(const BackgroundFitCheck::Result& result);
    void showChecking();
    void runUnlessHeldBack(QTimer& timer, unsigned checks);
    void showFindings();
    void comeUp();
    void fillList();
    void activate(QListWidgetItem* item);

    dm::TDM_7xx& db_;
    const fdu::CFdu& file_;
    QLabel* checking_;
    QListWidget* list_;
    QTimer quick_;
    QTimer fit_;
    unsigned dirty_ = 0;
    Language language_ = Language::Russian;
    std::array<std::vector<dm::ops::ListFinding>, CheckCount> found_;
    std::vector<dm::ops::ListFinding> shown_;
    std::vector<std::unique_ptr<TableWatch>> watches_;
    std::function<bool()> holdBack_;
    BackgroundFitCheck fitCheck_;
};
