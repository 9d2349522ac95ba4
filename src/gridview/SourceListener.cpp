/*
 * Turns any row-level change of a data source's table, and any rebinding, into one changed signal.
 * BoundTable hands each newly bound notifier to listenTo and reports rebinding through the second
 * callback.
 */
#include "gridview/SourceListener.h"

namespace grid {

SourceListener::SourceListener(QObject* parent)
    : QObject(parent),
      bound_([this](dm::TableNotifier& n, QObject* receiver) { listenTo(n, receiver); }, [this] { emit changed(); })
{
}

SourceListener::~SourceListener() = default;

void SourceListener::setDataSource(dm::DataSource* source)
{
    bound_.setDataSource(source);
}

void SourceListener::listenTo(dm::TableNotifier& n, QObject* receiver)
{
    const auto tell = [this] { emit changed(); };
    // Current-row moves are not connected: a control listing the whole table has nothing to redraw
    // when only the cursor moves.
    QObject::connect(&n, &dm::TableNotifier::rowInserted, receiver, tell);
    QObject::connect(&n, &dm::TableNotifier::rowRemoved, receiver, tell);
    QObject::connect(&n, &dm::TableNotifier::rowPosted, receiver, tell);
    QObject::connect(&n, &dm::TableNotifier::reset, receiver, tell);
}

} // namespace grid
