#include "mainwindow/frame/MainStatusBar.h"

#include <QFontMetrics>
#include <QLabel>

namespace {
struct PanelDesign {
    const char* caption;
    int width; // 0: a value panel that takes what it needs
    bool framed;
};
constexpr PanelDesign Panels[MainStatusBar::PanelCount] = {
    {"Sat:", 25, false}, {"", 0, true}, {"Tp:", 30, false}, {"", 0, true}, {"Ch:", 30, false}, {"", 0, true},
};
}

MainStatusBar::MainStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("TBXStatusBar1"));
    setSizeGripEnabled(true);
    for (int i = 0; i < PanelCount; ++i) {
        auto* label = new QLabel(QString::fromLatin1(Panels[i].caption), this);
        label->setObjectName(QStringLiteral("TBXStatusPanel%1").arg(i));
        if (Panels[i].width > 0)
            label->setMinimumWidth(Panels[i].width);
        else
            label->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000")));
        label->setFrameShape(Panels[i].framed ? QFrame::StyledPanel : QFrame::NoFrame);
        addWidget(label);
        panels_[i] = label;
    }
    findMatches_ = new QLabel(this);
    findMatches_->setObjectName(QStringLiteral("FindMatchesPanel"));
    addPermanentWidget(findMatches_);
}

void MainStatusBar::showFindMatches(const QString& text)
{
    findMatches_->setText(text);
}

QString MainStatusBar::findMatches() const
{
    return findMatches_->text();
}

void MainStatusBar::setPanelText(int panel, const QString& text)
{
    if (panel >= 0 && panel < PanelCount)
        panels_[panel]->setText(text);
}

QString MainStatusBar::panelText(int panel) const
{
    return panel >= 0 && panel < PanelCount ? panels_[panel]->text() : QString();
}
