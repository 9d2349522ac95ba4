/*
 * Presents a data source's table to Qt item views as a flat table model. Columns come from the
 * grid's own GridColumn list or else from the schema table's visible fields, with a field index
 * and a cached ColumnLook per column. Row cells are built whole and cached in ShownRows. The
 * BoundTable member routes the table's insert, remove, post and reset notifications into the
 * model's matching begin and end calls. Edits from the view go through setData to writeField,
 * which moves the table's current row to the edited one and posts through TableEdit.
 */
#include "gridview/TableModel.h"

#include "gridview/FieldFormat.h"
#include "gridview/TableEdit.h"

#include <QCoreApplication>

namespace grid {
namespace {

bool isNumeric(dm::FieldKind kind)
{
    return kind == dm::FieldKind::Integer || kind == dm::FieldKind::AutoInc || kind == dm::FieldKind::Float;
}

int alignmentOf(const dm::FieldDef& def)
{
    // Centred fields and booleans, which show as a check box, are centred; numbers align right,
    // everything else left.
    if (def.centred || def.kind == dm::FieldKind::Boolean)
        return int(Qt::AlignCenter);
    return int((isNumeric(def.kind) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

} // namespace

TableModel::TableModel(QObject* parent)
    : QAbstractTableModel(parent),
      bound_([this](dm::TableNotifier& n, QObject* receiver) { listenTo(n, receiver); }, [this] { onRebound(); }),
      shown_([this](int row, std::vector<ShownCell>& cells) { return buildRow(row, cells); })
{
}

TableModel::~TableModel() = default;

void TableModel::setDataSource(dm::DataSource* source)
{
    bound_.setDataSource(source);
}

void TableModel::setColumns(std::vector<GridColumn> columns)
{
    // ownColumns_ is kept so later rebinds can rebuild from it; the row count is re-read inside
    // the reset because the whole model changes shape.
    ownColumns_ = std::move(columns);
    beginResetModel();
    rebuildColumns();
    rowCount_ = table() ? table()->visibleCount() : 0;
    endResetModel();
}

void TableModel::setEditable(bool on)
{
    editable_ = on;
}

// Columns come from the table the source belongs to even while it is unbound,
// so a detached grid keeps its columns (and their widths) and only loses rows.
void TableModel::rebuildColumns()
{
    dm::MemTable* schema = nullptr;
    // A source's data set, when it has one, is used as the schema in place of its bound table.
    if (dm::DataSource* s = dataSource())
        schema = s->dataSet() ? s->dataSet() : s->boundTable();
    schema_ = schema;
    columns_.clear();
    fieldIndexes_.clear();
    // Cached cells are laid out for the old columns, so they are dropped with them.
    shown_.clear();
    if (!ownColumns_.empty()) {
        for (const GridColumn& c : ownColumns_) {
            // A grid column naming a field the schema lacks keeps index -1. It still shows, titled
            // with its raw field name, but fieldDefOf gives nullptr for it and its cells stay
            // empty.
            const int fi = schema ? schema->fieldIndex(c.fieldName) : -1;
            GridColumn col = c;
            if (col.title.isEmpty())
                col.title = fi >= 0 ? schema->fieldDefs()[fi].title() : QString::fromLatin1(c.fieldName);
            columns_.push_back(col);
            fieldIndexes_.push_back(fi);
        }
    } else if (schema) {
        const auto& defs = schema->fieldDefs();
        for (int fi = 0; fi < int(defs.size()); ++fi) {
            // Hidden fields are skipped, so column numbers and schema field indexes can differ;
            // fieldIndexes_ maps one to the other.
            if (!defs[fi].visible)
                continue;
            GridColumn col;
            col.fieldName = defs[fi].name;
            col.title = defs[fi].title();
            columns_.push_back(col);
            fieldIndexes_.push_back(fi);
        }
    }
    // looks_ runs parallel to columns_; a column without a definition keeps the default look, and
    // data() returns nothing for it.
    looks_.clear();
    for (int c = 0; c < int(columns_.size()); ++c) {
        ColumnLook look;
        look.def = fieldDefOf(c);
        if (look.def) {
            look.boolean = look.def->kind == dm::FieldKind::Boolean;
            look.alignment = alignmentOf(*look.def);
        }
        looks_.push_back(look);
    }
}

void TableModel::onRebound()
{
    beginResetModel();
    shown_.clear(); // another table may hold other rows at the same places
    // Staleness of cached rows now follows the new table's change counter.
    shown_.countChangesOf(table());
    dm::MemTable* schema = nullptr;
    if (dm::DataSource* s = dataSource())
        schema = s->dataSet() ? s->dataSet() : s->boundTable();
    // The columns are rebuilt only when the schema table differs or there are none yet.
    if (schema != schema_ || columns_.empty())
        rebuildColumns();
    rowCount_ = table() ? table()->visibleCount() : 0;
    endResetModel();
    // Views learn where the current row is in the table just bound.
    emit tableCurrentChanged(currentRow());
}

int TableModel::fieldIndexOf(int column) const
{
    return column >= 0 && column < int(fieldIndexes_.size()) ? fieldIndexes_[column] : -1;
}

const dm::FieldDef* TableModel::fieldDefOf(int column) const
{
    const int fi = fieldIndexOf(column);
    // The index refers to the schema's definitions, so a null schema gives no definition even for
    // a valid index.
    return fi >= 0 && schema_ ? &schema_->fieldDefs()[fi] : nullptr;
}

QByteArray TableModel::fieldNameOf(int column) const
{
    return column >= 0 && column < int(columns_.size()) ? columns_[column].fieldName : QByteArray();
}

int TableModel::columnOfField(const QByteArray& fieldName) const
{
    for (int c = 0; c < int(columns_.size()); ++c)
        if (columns_[c].fieldName == fieldName)
            return c;
    return -1;
}

const GridColumn* TableModel::column(int column) const
{
    return column >= 0 && column < int(columns_.size()) ? &columns_[column] : nullptr;
}

int TableModel::widthInCharsOf(int column) const
{
    const dm::FieldDef* def = fieldDefOf(column);
    // A column with no field definition is sized as 10 characters.
    return def ? def->displayWidth : 10;
}

int TableModel::widthInPixelsOf(int column) const
{
    const GridColumn* c = this->column(column);
    return c ? c->width : 0;
}

bool TableModel::isRowValid(int row) const
{
    // A row must lie inside both the model's count and the table's visible count, so the smaller
    // of the two bounds it.
    return table() && row >= 0 && row < rowCount_ && row < table()->visibleCount();
}

dm::RowId TableModel::rowIdAt(int row) const
{
    return isRowValid(row) ? table()->visibleRowAt(row) : dm::NoRow;
}

int TableModel::rowOf(dm::RowId id) const
{
    // -1 when unbound, for NoRow, or whatever visiblePosOf gives for a row not shown.
    return table() && id != dm::NoRow ? table()->visiblePosOf(id) : -1;
}

int TableModel::currentRow() const
{
    return table() ? table()->currentVisiblePos() : -1;
}

QVariant TableModel::valueAt(int row, int column) const
{
    const int fi = fieldIndexOf(column);
    if (fi < 0 || !isRowValid(row))
        return {};
    return table()->valueAt(row, fi);
}

QString TableModel::textAt(int row, int column) const
{
    const ShownCell* cell = shownCell(row, column);
    return cell ? cell->text : QString();
}

const ShownCell* TableModel::shownCell(int row, int column) const
{
    // The model's row count is passed so the cache is sized to the rows the views know about.
    return shown_.cell(row, column, rowCount_);
}

// The row is found once and read with a row scope, so the position lookup and
// the table's calculation rules run per row, not per cell.
bool TableModel::buildRow(int row, std::vector<ShownCell>& cells) const
{
    if (!isRowValid(row))
        return false;
    dm::MemTable& t = *table();
    const dm::MemTable::RowScope scope(t, t.visibleRowAt(row));
    cells.resize(columns_.size());
    for (size_t c = 0; c < cells.size(); ++c) {
        const dm::FieldDef* def = looks_[c].def;
        const QVariant value = def ? t.field(fieldIndexes_[c]).value() : QVariant();
        cells[c].text = def ? FieldFormat::toText(*def, value) : QString();
        if (columns_[c].translatedValues)
            cells[c].text = QCoreApplication::translate("Caption", cells[c].text.toUtf8().constData());
        // For a boolean column: unset gives -1, false 0, true 1. Every non-boolean column gives
        // -1.
        cells[c].truth = looks_[c].boolean && value.isValid() ? (value.toBool() ? 1 : 0) : -1;
    }
    return true;
}

void TableModel::retranslate()
{
    // Translated titles and values change, so the cached cells are dropped and every header and
    // cell is signalled for re-reading.
    shown_.clear();
    if (!columns_.empty())
        emit headerDataChanged(Qt::Horizontal, 0, int(columns_.size()) - 1);
    if (rowCount_ > 0 && !columns_.empty())
        emit dataChanged(index(0, 0), index(rowCount_ - 1, int(columns_.size()) - 1));
}

int TableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rowCount_;
}

int TableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant TableModel::data(const QModelIndex& index, int role) const
{
    const int column = index.column();
    // Columns without a field definition answer no role at all, not even alignment.
    if (column < 0 || column >= int(looks_.size()) || !looks_[size_t(column)].def)
        return {};
    const ColumnLook& look = looks_[size_t(column)];
    if (role == Qt::TextAlignmentRole)
        return look.alignment;
    const bool boolean = look.boolean;
    // Booleans show only their check box, with no display text; other fields have no check state.
    if ((role == Qt::DisplayRole && boolean) || (role == Qt::CheckStateRole && !boolean))
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::CheckStateRole)
        return {};
    const ShownCell* cell = shownCell(index.row(), column);
    if (!cell)
        return {};
    if (!boolean)
        return cell->text;
    if (role == Qt::CheckStateRole)
        return cell->truth > 0 ? Qt::Checked : Qt::Unchecked;
    return cell->truth < 0 ? QVariant() : QVariant(cell->truth > 0); // the edit role: the value itself
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn* c = column(section);
    if (!c)
        return {};
    if (role == Qt::DisplayRole) // titles are captions, shown in the window's language
        return QCoreApplication::translate("Caption", c->title.toUtf8().constData());
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

bool TableModel::isColumnEditable(int column) const
{
    const GridColumn* c = this->column(column);
    const dm::FieldDef* def = fieldDefOf(column);
    if (!editable_ || !c || c->readOnly || !def)
        return false;
    if (def->kind == dm::FieldKind::Lookup)
        return def->lookupTable && schema_->fieldIndex(def->keyField) >= 0;
    // Calculated and auto-increment fields are never written from the grid.
    return def->kind != dm::FieldKind::Calculated && def->kind != dm::FieldKind::AutoInc;
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!isRowValid(index.row()) || !isColumnEditable(index.column()))
        return f;
    const dm::FieldDef* def = fieldDefOf(index.column());
    // Editable booleans are toggled by their check box; other fields open an editor.
    return f | (def->kind == dm::FieldKind::Boolean ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool TableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isRowValid(index.row()) || !isColumnEditable(index.column()))
        return false;
    const dm::FieldDef* def = fieldDefOf(index.column());
    const int fi = fieldIndexOf(index.column());
    if (def->kind == dm::FieldKind::Boolean) {
        if (role == Qt::CheckStateRole)
            return writeField(index.row(), fi, value.toInt() == Qt::Checked);
        if (role == Qt::EditRole)
            return writeField(index.row(), fi, value.toBool());
        return false;
    }
    if (role != Qt::EditRole)
        return false;
    // For a lookup the edited value is the key, as the combo box in the delegate supplies it.
    if (def->kind == dm::FieldKind::Lookup)
        return setLookupKey(index.row(), index.column(), value);
    // A field with a taker gets the raw typed text, bypassing the text rule and parsing; with
    // several takers for one field the first registered wins.
    for (const auto& [field, take] : typedTakers_)
        if (field == def->name)
            return handTyped(index.row(), take, value.toString());
    // Non-text values, for example from a spin box or date editor, are written as they are; only
    // strings are parsed.
    if (value.typeId() != QMetaType::QString)
        return writeField(index.row(), fi, value);
    QString error;
    // The text rule applies only to text fields; a non-empty answer is a refusal.
    if (def->kind == dm::FieldKind::Text && textRule_)
        error = textRule_(value.toString());
    if (!error.isEmpty()) {
        emit errorOccurred(error);
        return false;
    }
    const QVariant parsed = FieldFormat::fromText(*def, value.toString(), &error);
    // fromText signals a refusal with an invalid value and fills `error` with the reason.
    if (!parsed.isValid()) {
        emit errorOccurred(error);
        return false;
    }
    return writeField(index.row(), fi, parsed);
}

void TableModel::setTypedTaker(const QByteArray& field, TypedTaker take)
{
    typedTakers_.emplace_back(field, std::move(take));
}

bool TableModel::handTyped(int row, const TypedTaker& take, const QString& typed)
{
    dm::MemTable* t = table();
    try {
        // The taker gets only the text, so the table is first moved to the edited row; a move that
        // fails or throws ends the edit.
        if (t->currentRow() != rowIdAt(row) && !t->gotoVisiblePos(row))
            return false;
    } catch (const std::exception& e) {
        emit errorOccurred(QString::fromUtf8(e.what()));
        return false;
    }
    const QString notice = take(typed);
    // An empty answer means accepted. Otherwise the text goes out as a notice, not an error, and
    // the view's edit is reported as not taken.
    if (notice.isEmpty())
        return true;
    emit noticeOccurred(notice);
    return false;
}

bool TableModel::setLookupKey(int row, int column, const QVariant& key)
{
    const dm::FieldDef* def = fieldDefOf(column);
    if (!def || def->kind != dm::FieldKind::Lookup || !isColumnEditable(column) || !isRowValid(row))
        return false;
    // The shown lookup result depends on the key field, so the key is written there under the
    // schema's index for that field.
    return writeField(row, schema_->fieldIndex(def->keyField), key);
}

bool TableModel::writeField(int row, int fieldIndex, const QVariant& value)
{
    dm::MemTable* t = table();
    const dm::RowId id = rowIdAt(row);
    try {
        // postValue writes the current row, so the table moves to `row` unless it is already
        // there; a failing or throwing move stops the write.
        if (t->currentRow() != id && !t->gotoVisiblePos(row))
            return false;
    } catch (const std::exception& e) {
        emit errorOccurred(QString::fromUtf8(e.what()));
        return false;
    }
    QString error;
    if (TableEdit::postValue(*t, fieldIndex, value, &error))
        return true;
    emit errorOccurred(error);
    return false;
}

// ---- table notifications

void TableModel::listenTo(dm::TableNotifier& n, QObject* receiver)
{
    // Each insert and remove is paired with the model's begin and end calls, and rowCount_ changes
    // only between them, so views always see a count matching the rows.
    connect(&n, &dm::TableNotifier::rowAboutToBeInserted, receiver, [this](int pos) { beginInsertRows({}, pos, pos); });
    connect(&n, &dm::TableNotifier::rowInserted, receiver, [this] {
        ++rowCount_;
        endInsertRows();
    });
    connect(&n, &dm::TableNotifier::rowAboutToBeRemoved, receiver, [this](int pos) { beginRemoveRows({}, pos, pos); });
    connect(&n, &dm::TableNotifier::rowRemoved, receiver, [this] {
        --rowCount_;
        endRemoveRows();
    });
    connect(&n, &dm::TableNotifier::rowPosted, receiver, [this](int pos) {
        // Positions outside the model's rows, or a model without columns, signal nothing.
        if (pos >= 0 && pos < rowCount_ && !columns_.empty())
            emit dataChanged(index(pos, 0), index(pos, int(columns_.size()) - 1));
    });
    connect(&n, &dm::TableNotifier::aboutToReset, receiver, [this] { beginResetModel(); });
    connect(&n, &dm::TableNotifier::reset, receiver, [this] {
        // The count is re-read inside the reset, once the table holds its new rows.
        rowCount_ = table() ? table()->visibleCount() : 0;
        endResetModel();
    });
    connect(&n, &dm::TableNotifier::currentRowChanged, receiver, [this](int pos) { emit tableCurrentChanged(pos); });
}

} // namespace grid
