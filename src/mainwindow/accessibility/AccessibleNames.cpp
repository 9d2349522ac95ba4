#include "mainwindow/accessibility/AccessibleNames.h"

#include "gridview/DBGridEh.h"
#include "mainwindow/Caption.h"

#include <QAbstractButton>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>

namespace {
struct GridName {
    const char* objectName;
    const char* caption;
};
constexpr GridName GridNames[] = {
    {"SatDBGrid", QT_TRANSLATE_NOOP("Caption", "Спутники")},
    {"LNBDBGrid", "LNB"},
    {"TpDBGrid", QT_TRANSLATE_NOOP("Caption", "Транспондеры")},
    {"SVC_TVGridEh", QT_TRANSLATE_NOOP("Caption", "ТВ каналы")},
    {"SVC_Rd_Grid", QT_TRANSLATE_NOOP("Caption", "Радио каналы")},
    {"DBGridEh6", QT_TRANSLATE_NOOP("Caption", "Группы фаворитов")},
    {"DBGridEh9", QT_TRANSLATE_NOOP("Caption", "Фавориты ТВ")},
    {"DBGridEh7", QT_TRANSLATE_NOOP("Caption", "Фавориты радио")},
    {"DBGridEh1", QT_TRANSLATE_NOOP("Caption", "Таймеры событий")},
};
} // namespace

namespace AccessibleNames {

void apply(QMainWindow& window)
{
    for (const GridName& name : GridNames)
        if (auto* g = window.findChild<grid::DBGridEh*>(QLatin1String(name.objectName)))
            g->setAccessibleName(Caption::tr(name.caption));
    // A box or number is named after its label (a combo box would say its value).
    for (auto* label : window.findChildren<QLabel*>())
        if (label->buddy())
            label->buddy()->setAccessibleName(label->text().trimmed());
    // A toolbar too narrow for its controls shows the rest behind an unnamed button.
    for (auto* more : window.findChildren<QAbstractButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(Caption::tr("Ещё"));
    // The panels' own title buttons are named once, in English, by the toolkit.
    for (auto* panel : window.findChildren<QDockWidget*>()) {
        const QString title = panel->windowTitle().remove(QLatin1Char(':')).trimmed();
        for (auto* button : panel->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
            if (button->objectName() == QLatin1String("qt_dockwidget_closebutton"))
                button->setAccessibleName(Caption::tr("Закрыть панель «%1»").arg(title));
            else if (button->objectName() == QLatin1String("qt_dockwidget_floatbutton"))
                button->setAccessibleName(Caption::tr("Открепить панель «%1»").arg(title));
        }
    }
}

} // namespace AccessibleNames
