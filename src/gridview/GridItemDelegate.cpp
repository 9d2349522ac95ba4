/*
 * Draws and edits a DBGridEh's cells as its Qt item delegate. Style options take their font from
 * the grid's cellParams. When the grid does not hold the focus they lose the active state, so
 * selections show in inactive colours. paint() draws plain one-line text itself from the grid's
 * ShapedTexts cache and leaves every other case to the style. Lookup columns are edited in a combo
 * box whose item data are key values; setEditorData and setModelData read and write the row's key
 * field through the grid's TableModel.
 */
#include "gridview/GridItemDelegate.h"

#include "gridview/DBGridEh.h"
#include "gridview/FieldFormat.h"
#include "gridview/ShapedTexts.h"
#include "gridview/TableModel.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>
#include <QtMath>

namespace grid {
namespace {

// Fills a combo box with the rows of a lookup field's list, keyed by its key field.
void fillLookupList(QComboBox& box, const dm::FieldDef& def, bool translated)
{
    // The caller checks that lookupTable is set before filling; a list lacking either the key or
    // the result field leaves the box empty.
    const dm::MemTable* list = def.lookupTable;
    const int keyIndex = list->fieldIndex(def.lookupKey);
    const int textIndex = list->fieldIndex(def.lookupResult);
    if (keyIndex < 0 || textIndex < 0)
        return;
    const dm::FieldDef& textDef = list->fieldDefs()[textIndex];
    for (int pos = 0; pos < list->visibleCount(); ++pos) {
        const QString text = FieldFormat::toText(textDef, list->valueAt(pos, textIndex));
        // Each item's data is the row's key, so setEditorData can find it with findData and
        // setModelData can write currentData back as the key.
        box.addItem(translated ? QCoreApplication::translate("Caption", text.toUtf8().constData()) : text,
                    list->valueAt(pos, keyIndex));
    }
}

} // namespace

GridItemDelegate::GridItemDelegate(DBGridEh* grid) : QStyledItemDelegate(grid), grid_(grid) {}

void GridItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The grid's cell-parameter hook may give a cell its own font; the metrics are rebuilt so
    // measuring agrees with drawing.
    option->font = grid_->cellParams(index.row(), index.column(), option->font).font;
    option->fontMetrics = QFontMetrics(option->font);
    const QWidget* focus = QApplication::focusWidget();
    // With focus outside the grid the cell is drawn as inactive, which selects the palette's
    // Inactive colours in paint().
    if (focus != grid_ && !grid_->isAncestorOf(focus))
        option->state &= ~QStyle::State_Active;
}

namespace {

// The start of the baseline of a line `width` pixels wide placed in `box`.
QPointF linePosition(const QRect& box, Qt::Alignment alignment, const QFontMetricsF& metrics, qreal width)
{
    qreal x = box.left();
    // The right edge is inclusive, hence the +1: a box from x 10 to 109 and a width of 40 give x =
    // 109 + 1 - 40 = 70.
    if (alignment & Qt::AlignRight)
        x = box.right() + 1 - width;
    else if (alignment & Qt::AlignHCenter)
        x = box.left() + (box.width() - width) / 2;
    // Centred by default: box top 0, height 20 and a line height of 13.4 rounded up to 14 give top
    // = 0 + (20 - 14) / 2 = 3.
    int top = box.top() + (box.height() - qCeil(metrics.height())) / 2;
    if (alignment & Qt::AlignTop)
        top = box.top();
    else if (alignment & Qt::AlignBottom)
        top = box.bottom() + 1 - qCeil(metrics.height());
    return {x, top + metrics.ascent()};
}

} // namespace

// A cell with nothing but one line of text: the style draws the cell without it, and
// the text is drawn here from the grid's shaped texts, laid out the first time the
// grid shows it. The style's own text drawing lays each text out four times on
// every paint, which was most of the cost of painting a grid.
void GridItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const auto decorated = QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator
                           | QStyleOptionViewItem::HasDecoration;
    const auto framed = QStyle::State_Editing | QStyle::State_HasFocus; // the style frames the text it lays out
    // Empty, multi-line, wrapped, checkable or decorated cells, and cells being edited or holding
    // the focus, are drawn wholly by the style.
    if (cell.text.isEmpty() || (cell.features & decorated) || (cell.state & framed)
        || cell.text.contains(QLatin1Char('\n'))) {
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        return;
    }
    const QString text = cell.text;
    // Without a selection or colour of its own a cell has no background to draw.
    if ((cell.state & QStyle::State_Selected) || cell.backgroundBrush.style() != Qt::NoBrush) {
        // With its text cleared the style draws only the selection or background brush, and the
        // text is drawn on top below.
        cell.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    }

    // The same horizontal inset the style uses for item text, so the hand-drawn text lines up with
    // cells the style draws.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect box = cell.rect.adjusted(margin, 0, -margin, 0);
    const Qt::Alignment alignment = QStyle::visualAlignment(cell.direction, cell.displayAlignment);
    const QFontMetricsF metrics(cell.font);
    ShapedTexts& texts = grid_->shapedTexts();
    QString shown = text;
    qreal width = texts.width(cell.font, text);
    // Only text wider than the box is elided, and the elided string is measured again so alignment
    // uses its real width.
    if (width > box.width()) {
        shown = metrics.elidedText(text, cell.textElideMode, box.width());
        width = texts.width(cell.font, shown);
    }
    QPalette::ColorGroup group = (cell.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    // An enabled cell in an inactive window or grid uses the Inactive colour group, matching what
    // initStyleOption set.
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setPen(
        cell.palette.color(group, (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    painter->setClipRect(cell.rect);
    painter->setFont(cell.font);
    const QPointF baseline = linePosition(box, alignment, metrics, width);
    // drawStaticText places the text by its top left, so the ascent is taken back off the computed
    // baseline.
    painter->drawStaticText(QPointF(baseline.x(), baseline.y() - metrics.ascent()), texts.layout(cell.font, shown));
    painter->restore();
}

bool GridItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                 const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QStyle* style = view->style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view);
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    // The whole text's advance plus the two side margins is compared with the style's text rect;
    // text that fits hides any tooltip already showing.
    if (cell.text.isEmpty() || cell.fontMetrics.horizontalAdvance(cell.text) + margins <= textRect.width()) {
        QToolTip::hideText();
        return false;
    }
    // Passing the cell's rect keeps the tooltip up only while the pointer stays inside this cell.
    QToolTip::showText(event->globalPos(), cell.text, view->viewport(), option.rect);
    return true;
}

QWidget* GridItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    const dm::FieldDef* def = grid_->tableModel()->fieldDefOf(index.column());
    // Only lookup fields that have a lookup table get a combo box; other lookups fall back to the
    // default editor.
    if (def && def->kind == dm::FieldKind::Lookup && def->lookupTable) {
        auto* box = new QComboBox(parent);
        const GridColumn* column = grid_->tableModel()->column(index.column());
        fillLookupList(*box, *def, column && column->translatedValues);
        return box;
    }
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // A text field's size caps what can be typed; a size of 0 or less leaves the line edit
    // unlimited.
    if (auto* line = qobject_cast<QLineEdit*>(editor); line && def && def->kind == dm::FieldKind::Text && def->size > 0)
        line->setMaxLength(def->size);
    return editor;
}

void GridItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        const dm::FieldDef* def = grid_->tableModel()->fieldDefOf(index.column());
        dm::MemTable* table = grid_->table();
        // The box is keyed by the row's key field, not by the shown lookup result; with no table,
        // definition or key field the key stays invalid.
        const int keyIndex = table && def ? table->fieldIndex(def->keyField) : -1;
        const QVariant key = keyIndex >= 0 ? table->valueAt(index.row(), keyIndex) : QVariant();
        // findData returns -1 for a key missing from the list, which leaves the box with no item
        // selected.
        box->setCurrentIndex(box->findData(key));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void GridItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // Without a chosen item nothing is written; the key goes through setLookupKey, which
        // checks that the column is editable.
        if (box->currentIndex() >= 0)
            grid_->tableModel()->setLookupKey(index.row(), index.column(), box->currentData());
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

} // namespace grid
