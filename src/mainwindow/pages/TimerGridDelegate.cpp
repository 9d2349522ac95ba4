/*
 * Paints and edits the cells of the timer grid, choosing what to do by each column's field kind or
 * field name. Time and date fields get time and date editors. The channel name gets a lookup box
 * over the services, keyed by the timer's service index. The type gets a combo box filled from its
 * lookup table, with one picture per type. The end time is painted on the palette's Midlight
 * brush, and the type cell as a picture without text. setModelData writes only values that differ
 * from what is stored, so opening and closing an editor leaves the row as it was.
 */
#include "mainwindow/pages/TimerGridDelegate.h"

#include "gridview/DBGridEh.h"
#include "gridview/DBLookupComboboxEh.h"
#include "gridview/FieldFormat.h"
#include "gridview/TableModel.h"

#include "datamodule/DomainValues.h"
#include "datamodule/TableFields.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QPainter>
#include <QTimeEdit>

namespace {

// Side in pixels of the square type pictures. The shapes in typePicture are laid out inside it.
constexpr int PictureSize = 14;

QString timeFormat(const dm::FieldDef& def)
{
    // The editor's format follows how the field is shown: it has seconds only where FieldFormat
    // shows them.
    return grid::FieldFormat::timeShowsSeconds(def) ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm");
}

const QString DateFormat = QStringLiteral("dd.MM.yyyy");

} // namespace

TimerGridDelegate::TimerGridDelegate(grid::DBGridEh* grid, const dm::AlarmFields& timers, dm::DataSource* services)
    : grid::GridItemDelegate(grid), grid_(grid), timers_(timers), services_(services)
{
}

const QList<QByteArray>& TimerGridDelegate::serviceColumns()
{
    static const QList<QByteArray> columns = {"N", "Name", "SatName", "TpName"};
    return columns;
}

QPixmap TimerGridDelegate::typePicture(int type)
{
    // Types other than play and record get a null pixmap, so paint draws no picture and typeList
    // adds an empty icon.
    if (type != dm::PlayTimer && type != dm::RecordingTimer)
        return {};
    QPixmap picture(PictureSize, PictureSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (type == dm::PlayTimer) { // watch: a play triangle
        p.setBrush(QColor(0x2e, 0x8b, 0x57));
        const QPointF triangle[] = {{3, 2}, {12, 7}, {3, 12}};
        p.drawPolygon(triangle, 3);
    } else { // record: a red dot
        p.setBrush(QColor(0xd0, 0x20, 0x20));
        p.drawEllipse(QRectF(2, 2, 10, 10));
    }
    return picture;
}

QByteArray TimerGridDelegate::fieldOf(const QModelIndex& index) const
{
    return grid_->tableModel()->fieldNameOf(index.column());
}

void TimerGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    grid::GridItemDelegate::initStyleOption(option, index);
    if (fieldOf(index) == timers_.eTime.name())
        option->backgroundBrush = option->palette.brush(QPalette::Midlight);
}

void TimerGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (fieldOf(index) != timers_.alarmType.name()) {
        grid::GridItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Background, selection and focus are drawn with the text cleared. The picture is then centred
    // over them.
    cell.text.clear();
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    // The picture comes from the stored type number. An empty value draws only the background.
    const QVariant value = grid_->tableModel()->valueAt(index.row(), index.column());
    const QPixmap picture = value.isValid() ? typePicture(value.toInt()) : QPixmap();
    if (!picture.isNull())
        style->drawItemPixmap(painter, option.rect, Qt::AlignCenter, picture);
}

QWidget* TimerGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    const dm::FieldDef* def = grid_->tableModel()->fieldDefOf(index.column());
    if (!def)
        return grid::GridItemDelegate::createEditor(parent, option, index);
    if (def->kind == dm::FieldKind::Time) {
        auto* edit = new QTimeEdit(parent);
        edit->setDisplayFormat(timeFormat(*def));
        return edit;
    }
    if (def->kind == dm::FieldKind::Date) {
        auto* edit = new QDateEdit(parent);
        edit->setDisplayFormat(DateFormat);
        edit->setCalendarPopup(true);
        return edit;
    }
    if (def->name == timers_.svcName.name())
        return serviceList(parent);
    if (def->name == timers_.alarmType.name())
        return typeList(parent);
    return grid::GridItemDelegate::createEditor(parent, option, index);
}

// The edited timer is the current row, so the box shows and sets its channel.
QWidget* TimerGridDelegate::serviceList(QWidget* parent) const
{
    auto* box = new grid::DBLookupComboboxEh(parent);
    // The box is bound to the grid's data source and the timer's service index field. It lists
    // services_ with serviceColumns in a drop-down ServiceListWidth pixels wide.
    box->setDataSource(grid_->dataSource());
    box->setDataField(timers_.svcIdx.name());
    box->setListSource(services_);
    box->setDropDownColumns(serviceColumns(), ServiceListWidth);
    return box;
}

QWidget* TimerGridDelegate::typeList(QWidget* parent) const
{
    auto* box = new QComboBox(parent);
    const dm::FieldDef& names = timers_.alarmTypeName.def();
    // With no table or no lookup table the box stays empty. Its current index is then -1, so
    // setModelData writes nothing.
    if (!grid_->table() || !names.lookupTable)
        return box;
    const dm::MemTable& list = *names.lookupTable;
    const int code = list.fieldIndex(names.lookupKey);
    const int name = list.fieldIndex(names.lookupResult);
    // Each visible lookup row becomes one item: its picture, its name as FieldFormat shows it, and
    // the type code as item data. setEditorData and setModelData match against that data.
    for (int pos = 0; pos < list.visibleCount(); ++pos) {
        const int type = list.valueAt(pos, code).toInt();
        box->addItem(QIcon(typePicture(type)),
                     grid::FieldFormat::toText(list.fieldDefs()[size_t(name)], list.valueAt(pos, name)), type);
    }
    return box;
}

void TimerGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QVariant value = grid_->tableModel()->valueAt(index.row(), index.column());
    if (auto* time = qobject_cast<QTimeEdit*>(editor)) {
        time->setTime(value.toTime());
        return;
    }
    if (auto* date = qobject_cast<QDateEdit*>(editor)) {
        // An empty or invalid date opens the editor on today's date.
        date->setDate(value.toDate().isValid() ? value.toDate() : QDate::currentDate());
        return;
    }
    if (fieldOf(index) == timers_.alarmType.name()) {
        auto* box = static_cast<QComboBox*>(editor);
        // findData gives -1 when the stored type is not in the list, which leaves the box with no
        // current item.
        box->setCurrentIndex(box->findData(value.toInt()));
        return;
    }
    if (fieldOf(index) == timers_.svcName.name())
        return; // the box follows the timer's channel itself
    grid::GridItemDelegate::setEditorData(editor, index);
}

void TimerGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const dm::FieldDef* def = grid_->tableModel()->fieldDefOf(index.column());
    const QVariant stored = grid_->tableModel()->valueAt(index.row(), index.column());
    if (auto* time = qobject_cast<QTimeEdit*>(editor)) {
        // Written only when it differs as shown: the seconds the editor hides stay.
        const QString format = def ? timeFormat(*def) : QStringLiteral("HH:mm:ss");
        // For example, with HH:mm a stored 10:15:42 and an editor time of 10:15:00 both read
        // 10:15. Nothing is written, so the 42 seconds stay.
        if (time->time().toString(format) != stored.toTime().toString(format))
            model->setData(index, time->time());
        return;
    }
    if (auto* date = qobject_cast<QDateEdit*>(editor)) {
        // An empty stored date converts to a null date, so any date picked differs from it and is
        // written.
        if (date->date() != stored.toDate())
            model->setData(index, date->date());
        return;
    }
    auto* box = qobject_cast<QComboBox*>(editor);
    if (box && fieldOf(index) == timers_.alarmType.name()) {
        if (box->currentIndex() >= 0 && box->currentData() != stored)
            model->setData(index, box->currentData().toInt());
        return;
    }
    if (box && fieldOf(index) == timers_.svcName.name()) {
        // A pick from the list is written at once; a choice made otherwise is written here.
        dm::MemTable* table = grid_->table();
        // The stored service key is read from the table through the key field's index, not from
        // the name cell. With no table the key is invalid, so any pick differs from it.
        const int keyIndex = table ? timers_.svcIdx.index() : -1;
        const QVariant key = keyIndex >= 0 ? table->valueAt(index.row(), keyIndex) : QVariant();
        if (box->currentIndex() >= 0 && box->currentData() != key)
            grid_->tableModel()->setLookupKey(index.row(), index.column(), box->currentData());
        return;
    }
    grid::GridItemDelegate::setModelData(editor, model, index);
}
