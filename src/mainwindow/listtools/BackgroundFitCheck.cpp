#include "mainwindow/listtools/BackgroundFitCheck.h"

#include "datamodule/ListSnapshot.h"
#include "datamodule/TDM_7xx.h"
#include "fdu/CFdu.h"
#include "fdu/SaveSizeEstimate.h"

#include <exception>
#include <memory>

namespace {

// A failure comes back as the result's error, not as an exception.
BackgroundFitCheck::Result guardedEstimate(const std::function<dm::ops::SaveFit()>& estimate)
{
    BackgroundFitCheck::Result result;
    try {
        result.fit = estimate();
    } catch (const std::exception& e) {
        result.error = QString::fromLocal8Bit(e.what());
    } catch (...) {
        result.error = QStringLiteral("unknown error");
    }
    return result;
}

// Runs on the worker: the tables come back into a database of the worker's own,
// so nothing the window's thread touches is written here.
BackgroundFitCheck::Result estimate(const BackgroundFitCheck::Estimator& estimator, const dm::ListSnapshot& tables,
                                    const fdu::FileState& fileState, fdu::SectionPackCache& cache)
{
    return guardedEstimate([&] {
        dm::TDM_7xx db;
        tables.restoreInto(db);
        return estimator(fileState, cache, db);
    });
}

} // namespace

BackgroundFitCheck::Result BackgroundFitCheck::estimateHere(const fdu::CFdu& file, dm::TDM_7xx& db) const
{
    return guardedEstimate([&] { return estimator_(file.state(), file.packCache(), db); });
}

BackgroundFitCheck::BackgroundFitCheck(QObject* parent) : QObject(parent), estimator_(&fdu::estimateSaveFit)
{
    pool_.setMaxThreadCount(1);
}

BackgroundFitCheck::~BackgroundFitCheck()
{
    pool_.clear();
    pool_.waitForDone();
}

void BackgroundFitCheck::start(const dm::TDM_7xx& db, const fdu::CFdu& file)
{
    cancel();
    running_ = true;
    const quint64 generation = generation_;
    auto tables = dm::ListSnapshot::capture(db);
    auto fileState = std::make_shared<const fdu::FileState>(file.state());
    pool_.start([this, generation, tables = std::move(tables), fileState = std::move(fileState),
                 cache = file.sharedPackCache(), estimator = estimator_] {
        const Result result = estimate(estimator, *tables, *fileState, *cache);
        // The destructor waits for this job, so the object is still there; the call
        // runs on the window's thread, unless the object is gone by then.
        QMetaObject::invokeMethod(
            this, [this, generation, result] { deliver(generation, result); }, Qt::QueuedConnection);
    });
}

void BackgroundFitCheck::cancel()
{
    ++generation_;
    running_ = false;
    pool_.clear();
}

void BackgroundFitCheck::deliver(quint64 generation, const Result& result)
{
    if (generation != generation_)
        return;
    running_ = false;
    emit finished(result);
}
