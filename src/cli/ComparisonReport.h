#pragma once
// The comparison of two channel lists as text (one line per difference, grouped
// by kind) and as JSON, for `fdutool diff`.

#include "datamodule/operations/ListComparison.h"

#include <QByteArray>
#include <QString>

namespace cli {

struct ComparisonReport {
    // "== satellites", then "< NAME" (only in A), "> NAME" (only in B) and
    // "! NAME: what differs" lines; the same for transponders, TV and radio channels.
    static QString text(const dm::ops::ListComparison& comparison);
    static QByteArray json(const dm::ops::ListComparison& comparison);
    // "name, PIDs, number 3 -> 1" for one paired row.
    static QString differences(const dm::ops::ComparisonRow& row);
};

} // namespace cli
