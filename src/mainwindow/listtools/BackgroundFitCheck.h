#pragma once
// Whether the list still fits its file costs a whole save in memory, too long for
// the window's thread. This runs it on a thread of its own, on a copy-on-write
// snapshot of the tables and a copy of the file's state, so the user goes on
// editing meanwhile. Only the newest check reports: a result that comes back after
// start() or cancel() was called again is dropped.

#include "datamodule/operations/ListChecks.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>

namespace dm {
class TDM_7xx;
}
namespace fdu {
class CFdu;
struct FileState;
class SectionPackCache;
}

class BackgroundFitCheck : public QObject {
    Q_OBJECT
public:
    // Works out the fit of `db` saved into a file with the state `file`; runs on the
    // worker thread. `cache` is the file object's cache of packed sections.
    using Estimator =
        std::function<dm::ops::SaveFit(const fdu::FileState& file, fdu::SectionPackCache& cache, dm::TDM_7xx& db)>;
    struct Result {
        dm::ops::SaveFit fit;
        QString error; // not empty: the list could not be checked
    };

    explicit BackgroundFitCheck(QObject* parent = nullptr);
    // Drops a check not yet begun and waits for the one running (a save in memory at most).
    ~BackgroundFitCheck() override;

    void setEstimator(Estimator estimator) { estimator_ = std::move(estimator); }
    // The same check on the caller's thread, on the live tables (the user asked for it).
    Result estimateHere(const fdu::CFdu& file, dm::TDM_7xx& db) const;
    // Checks the tables and the file object's state as they are now; any earlier check is dropped.
    void start(const dm::TDM_7xx& db, const fdu::CFdu& file);
    // Drops the check under way (the list changed, or another list was opened).
    void cancel();
    bool isRunning() const { return running_; }

signals:
    void finished(const BackgroundFitCheck::Result& result);

private:
    void deliver(quint64 generation, const Result& result);

    Estimator estimator_;
    QThreadPool pool_;
    quint64 generation_ = 0;
    bool running_ = false;
};
