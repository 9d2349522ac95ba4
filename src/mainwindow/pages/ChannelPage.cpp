/*
 * Builds one channel tab from three rows. The first toolbar holds the channel number spin edit and
 * the sound mode and type boxes, each after its label. The second toolbar holds four flag check
 * boxes. The grid sits below and takes the spare height. Every object name comes from Names, so a
 * TV page and a radio page built from this one class stay distinct. Each flag box is named from
 * the prefix plus its field name.
 */
#include "mainwindow/pages/ChannelPage.h"
#include "mainwindow/Caption.h"

#include "gridview/DBCheckBoxEh.h"
#include "gridview/DBGridEh.h"
#include "gridview/DBLookupComboboxEh.h"
#include "mainwindow/frame/SpinEditItem.h"

#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

// A function-local static, built on the first call. Its order must match captions below, index by
// index.
const std::array<QByteArray, 4>& ChannelPage::flagFields()
{
    static const std::array<QByteArray, 4> fields = {"IsAc3", "IsSkip", "IsCas", "IsLock"};
    return fields;
}

ChannelPage::ChannelPage(const Names& names, QWidget* parent)
    : QWidget(parent), grid(new grid::DBGridEh), spinEdit(new SpinEditItem(names.spinEdit)),
      soundMode(new grid::DBLookupComboboxEh), typCh(new grid::DBLookupComboboxEh)
{
    setObjectName(names.page);
    grid->setObjectName(names.grid);
    soundMode->setObjectName(names.soundMode);
    typCh->setObjectName(names.typCh);
    // Channel numbers run from 1 to 3000, and the box starts at 1.
    spinEdit->setRange(1, 3000);
    spinEdit->setValue(1);

    auto* firstRow = new QToolBar;
    firstRow->setObjectName(names.page + QStringLiteral("_Toolbar1"));
    // Each label is its box's buddy: a screen reader names the box after it.
    const auto addLabelled = [firstRow](const QString& label, QWidget* box) {
        auto* caption = new QLabel(label);
        caption->setBuddy(box);
        firstRow->addWidget(caption);
        firstRow->addWidget(box);
    };
    addLabelled(Caption::tr(" Номер канала"), spinEdit);
    firstRow->addSeparator();
    addLabelled(QStringLiteral("Sound Mode "), soundMode);
    firstRow->addSeparator();
    // QT_TRANSLATE_NOOP only marks the text for translation, so the label shows it untranslated.
    addLabelled(QStringLiteral(QT_TRANSLATE_NOOP("Caption", "Typ Ch ")), typCh);

    auto* secondRow = new QToolBar;
    secondRow->setObjectName(names.page + QStringLiteral("_Toolbar2"));
    static const char* captions[4] = {"Ac3", "Skip", "Cas", "Lock"};
    for (size_t i = 0; i < flags.size(); ++i) {
        flags[i] = new grid::DBCheckBoxEh(QString::fromLatin1(captions[i]));
        flags[i]->setObjectName(names.flagPrefix + QString::fromLatin1(flagFields()[i]));
        secondRow->addWidget(flags[i]);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(firstRow);
    layout->addWidget(secondRow);
    layout->addWidget(grid, 1);
}
