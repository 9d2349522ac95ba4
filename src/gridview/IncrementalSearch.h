#pragma once
#include <QString>

#include <functional>

namespace grid {

// Typing in a column jumps to the first row whose text there starts with what
// was typed; a pause starts a new search.
class IncrementalSearch {
public:
    static constexpr qint64 PauseMs = 1500;
    using Clock = std::function<qint64()>; // milliseconds, monotonic

    explicit IncrementalSearch(Clock clock = {});

    // Adds `typed` to the search text (after a pause: starts again) and returns the
    // first row in 0..rowCount-1 whose text starts with it, case-insensitively, or -1.
    int type(const QString& typed, int rowCount, const std::function<QString(int)>& textOfRow);
    void reset();
    const QString& text() const { return text_; }

private:
    Clock clock_;
    QString text_;
    qint64 lastKeyAt_ = 0;
};

} // namespace grid
