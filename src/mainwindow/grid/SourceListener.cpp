/*
 * Defines TableWatch on a BoundTable built from a hook that connects a notifier's insert, remove,
 * post and reset signals, with receiver as context, to emitting changed; a rebinding also emits
 * changed.
 */
#include "TableWatch.h"

namespace grid {

TableWatch::TableWatch(QObject* parent)
    : QObject(parent),
      bound_([this](dm::TableNotifier& n, QObject* receiver) { listenTo(n, receiver); }, [this] { emit changed(); })
{
}

TableWatch::~TableWatch() = default;

void TableWatch::setDataSource(dm::DataSource* source)
{
    bound_.setDataSource(source);
}

void TableWatch::listenTo(dm::TableNotifier& n, QObject* receiver)
{
    // All four signals lead to the same changed signal, which does not say which kind of change it
    // was.
    const auto tell = [this] { emit changed(); };
    QObject::connect(&n, &dm::TableNotifier::rowInserted, receiver, tell);
    QObject::connect(&n, &dm::TableNotifier::rowRemoved, receiver, tell);
    QObject::connect(&n, &dm::TableNotifier::rowPosted, receiver, tell);
    QObject::connect(&n, &dm::TableNotifier::reset, receiver, tell);
}

} // namespace grid
