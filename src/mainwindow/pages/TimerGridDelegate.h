#pragma once
#include "gridview/GridItemDelegate.h"

#include <QPixmap>

namespace dm {
class DataSource;
struct AlarmFields;
}

// The cells of the timer grid: times and dates edited with time and date
// editors, the channel picked from a list of every service with its number,
// satellite and transponder, the type drawn as a picture, and the end time,
// which follows start and duration, on a light background.
class TimerGridDelegate : public grid::GridItemDelegate {
    Q_OBJECT
public:
    // `timers`: the fields of the grid's timer table; `services`: the data source of
    // the service table the channel is picked from.
    TimerGridDelegate(grid::DBGridEh* grid, const dm::AlarmFields& timers, dm::DataSource* services);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The picture of a timer type: 0 "Play", 1 "Recording"; null for any other value.
    static QPixmap typePicture(int type);

    // Columns of the service drop-down, and its width in pixels.
    static const QList<QByteArray>& serviceColumns();
    static constexpr int ServiceListWidth = 500;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QByteArray fieldOf(const QModelIndex& index) const;
    QWidget* serviceList(QWidget* parent) const;
    QWidget* typeList(QWidget* parent) const;

    grid::DBGridEh* grid_;
    const dm::AlarmFields& timers_;
    dm::DataSource* services_;
};
