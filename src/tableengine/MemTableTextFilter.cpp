// The find condition of a table: a test on one text field, on top of the filter text.
#include "tableengine/MemTableImpl.h"

namespace dm {

void MemTable::setTextFilter(const QByteArray& fieldName, TextTest test)
{
    d->requireActive();
    const int field = fieldIndex(fieldName);
    if (test && (field < 0 || d->defs[field].kind != FieldKind::Text))
        throw FilterError(d->name.toStdString() + ": no text field '" + fieldName.toStdString() + "' to search");
    d->requireBrowseOrPost();
    TableData& t = d->d;
    t.textFilterField = test ? field : -1;
    t.textTest = std::move(test);
    if (!d->filtered)
        return;
    d->beginReset();
    d->reevaluateAll();
    d->keepCurrentOrFirstVisible();
    d->endReset();
    d->scrolled();
}

bool MemTable::hasTextFilter() const
{
    return bool(d->d.textTest);
}

} // namespace dm
