// TfrmMain: the find field. It narrows the channel grids to the names that
// contain its text, on top of the tab, satellite and transponder filters. Every
// new filter text drops the find condition (so bulk deletes and saves see all the
// rows the filter lets through); the navigation handlers put it back.
#include "mainwindow/Caption.h"
#include "mainwindow/TfrmMain.h"

#include "mainwindow/FindField.h"
#include "mainwindow/MainStatusBar.h"

#include "datamodule/Cp1251.h"
#include "datamodule/TDM_7xx.h"

#include <QLineEdit>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

void TfrmMain::buildFindField()
{
    findField = new FindField;
    QWidget* pages = takeCentralWidget();
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ChannelArea"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(findField);
    layout->addWidget(pages, 1);
    setCentralWidget(central);

    auto* focusFind = new QShortcut(QKeySequence::Find, this);
    focusFind->setObjectName(QStringLiteral("FindShortcut"));
    connect(focusFind, &QShortcut::activated, this, [this] { findField->focusForTyping(); });
    connectHandler(findField, &FindField::textChanged, &TfrmMain::FindEditChange);
}

QString TfrmMain::findText() const
{
    return findField ? findField->text() : QString();
}

void TfrmMain::setFindText(const QString& text)
{
    findField->setTextQuietly(text);
}

void TfrmMain::FindEditChange()
{
    applyFind();
}

void TfrmMain::applyFind()
{
    const int tab = nav_.tab();
    const QString needle = findText().toCaseFolded();
    dm::MemTable& services = dm_.ServiceTable;
    if (!needle.isEmpty() && (tab == dm::TvTab || tab == dm::RadioTab)) {
        services.setTextFilter(dm_.service.name.name(), [needle](const QByteArray& name) {
            return dm::Cp1251::toUnicode(name).toCaseFolded().contains(needle);
        });
    } else if (services.hasTextFilter()) {
        services.setTextFilter(dm_.service.name.name(), {});
    }
    updateFindCount();
}

void TfrmMain::updateFindCount()
{
    if (!TBXStatusBar1)
        return;
    if (dm_.ServiceTable.hasTextFilter())
        TBXStatusBar1->showFindMatches(Caption::tr("Найдено: %1").arg(dm_.ServiceTable.recordCount()));
    else
        TBXStatusBar1->showFindMatches(QString());
}
