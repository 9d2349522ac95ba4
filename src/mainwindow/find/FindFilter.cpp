/*
 * Turns the find field's text into a case-insensitive "contains" filter on the service table's
 * name column, but only on the TV and radio tabs, and shows the match count in the status bar.
 * Every edit of the field runs FindEditChange and then applyFind. setFindText puts text back
 * without filtering, so a caller that needs the grids narrowed must call applyFind itself.
 */
#include "mainwindow/find/FindFilter.h"

#include "mainwindow/Caption.h"
#include "mainwindow/find/FindField.h"
#include "mainwindow/frame/MainStatusBar.h"

#include "datamodule/Navigation.h"
#include "datamodule/TDM_7xx.h"
#include "tableengine/Cp1251.h"

FindFilter::FindFilter(dm::TDM_7xx& db, const dm::Navigation& nav, const Controls& controls, ShellServices& shell,
                       QObject* parent)
    : QObject(parent), dm_(db), nav_(nav), c_(controls)
{
    connectGuarded(shell.guard(), c_.findField, &FindField::textChanged, this, &FindFilter::FindEditChange);
}

QString FindFilter::findText() const
{
    // A missing field reads as empty text, which means no find condition.
    return c_.findField ? c_.findField->text() : QString();
}

void FindFilter::setFindText(const QString& text)
{
    c_.findField->setTextQuietly(text);
}

void FindFilter::FindEditChange()
{
    applyFind();
}

void FindFilter::applyFind()
{
    const int tab = nav_.tab();
    // Both sides are case-folded, so "bbc" matches a name such as "BBC One".
    const QString needle = findText().toCaseFolded();
    dm::MemTable& services = dm_.ServiceTable;
    if (!needle.isEmpty() && (tab == dm::TvTab || tab == dm::RadioTab)) {
        // Names are stored as CP1251 bytes, so each row's name is decoded every time it is tested.
        services.setTextFilter(dm_.service.name.name(), [needle](const QByteArray& name) {
            return dm::Cp1251::toUnicode(name).toCaseFolded().contains(needle);
        });
    } else if (services.hasTextFilter()) {
        services.setTextFilter(dm_.service.name.name(), {});
    }
    updateFindCount();
}

void FindFilter::updateFindCount()
{
    if (!c_.TBXStatusBar1)
        return;
    // With a filter set, recordCount gives the rows that pass it. An empty string clears the count
    // from the status bar.
    if (dm_.ServiceTable.hasTextFilter())
        c_.TBXStatusBar1->showFindMatches(Caption::tr("Найдено: %1").arg(dm_.ServiceTable.recordCount()));
    else
        c_.TBXStatusBar1->showFindMatches(QString());
}
