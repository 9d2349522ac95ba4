/*
 * Jumps to the first row whose column text starts with the letters typed so far. One accumulated
 * search text and the time of the last key are kept between calls, and a key after a longer pause
 * than PauseMs starts the text afresh. The clock can be injected; otherwise a process-wide
 * monotonic timer is used.
 */
#include "gridview/IncrementalSearch.h"

#include <QElapsedTimer>

namespace grid {
namespace {

qint64 steadyMilliseconds()
{
    // Started on first use and shared by every instance, so readings are milliseconds since the
    // first search.
    static QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

} // namespace

IncrementalSearch::IncrementalSearch(Clock clock) : clock_(clock ? std::move(clock) : Clock(steadyMilliseconds)) {}

int IncrementalSearch::type(const QString& typed, int rowCount, const std::function<QString(int)>& textOfRow)
{
    const qint64 now = clock_();
    // Keys at 1000 ms and 2600 ms are 1600 ms apart, more than 1500, so the second key starts a
    // new search text.
    if (text_.isEmpty() || now - lastKeyAt_ > PauseMs)
        text_.clear();
    lastKeyAt_ = now;
    text_ += typed;
    for (int row = 0; row < rowCount; ++row)
        if (textOfRow(row).startsWith(text_, Qt::CaseInsensitive))
            return row;
    return -1;
}

void IncrementalSearch::reset()
{
    text_.clear();
}

} // namespace grid
