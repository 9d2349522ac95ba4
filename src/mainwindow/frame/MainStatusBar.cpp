/*
 * Builds the status bar as one permanent strip that holds six captioned or framed labels and a
 * stretching message label, with a separate find-count label beside it, and copies every
 * showMessage text into that strip. paintEvent draws the bar's background and the item frames
 * itself, in place of QStatusBar's own painting. showStepResult and followHistory work as a pair:
 * the first remembers a message and the history position it belongs to, and the second drops it
 * once the history moves back before that position. setPanelText and panelText ignore indexes
 * outside 0 to PanelCount-1.
 */
#include "mainwindow/frame/MainStatusBar.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace {
// How one panel is laid out: its fixed caption, a minimum width in pixels, and whether it gets a
// styled frame.
struct PanelDesign {
    const char* caption;
    int width; // 0: a value panel that takes what it needs
    bool framed;
};
// Captions alternate with empty framed value panels, so indexes 1, 3 and 5 are the ones that hold
// numbers.
constexpr PanelDesign Panels[MainStatusBar::PanelCount] = {
    {"Sat:", 25, false}, {"", 0, true}, {"Tp:", 30, false}, {"", 0, true}, {"Ch:", 30, false}, {"", 0, true},
};
}

MainStatusBar::MainStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("TBXStatusBar1"));
    setSizeGripEnabled(true);
    // QStatusBar hides its ordinary widgets while a message shows; the panels and
    // the message share one permanent widget instead, so the counts stay in view.
    auto* line = new QWidget(this);
    line->setObjectName(QStringLiteral("StatusLine"));
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < PanelCount; ++i) {
        auto* label = new QLabel(QString::fromLatin1(Panels[i].caption), line);
        label->setObjectName(QStringLiteral("TBXStatusPanel%1").arg(i));
        // A value panel (width 0) starts wide enough for six digits in the bar's font, so counts
        // up to 999999 fit at the minimum width.
        if (Panels[i].width > 0)
            label->setMinimumWidth(Panels[i].width);
        else
            label->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000")));
        label->setFrameShape(Panels[i].framed ? QFrame::StyledPanel : QFrame::NoFrame);
        layout->addWidget(label);
        panels_[i] = label;
    }
    message_ = new QLabel(line);
    message_->setObjectName(QStringLiteral("StatusMessage"));
    // A long message is cut at the bar's end rather than widening the window.
    message_->setMinimumWidth(0);
    message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(message_, 1);
    addPermanentWidget(line, 1);
    // Each message, including the empty text sent when it is cleared, is copied into the strip's
    // label.
    connect(this, &QStatusBar::messageChanged, message_, &QLabel::setText);

    findMatches_ = new QLabel(this);
    findMatches_->setObjectName(QStringLiteral("FindMatchesPanel"));
    addPermanentWidget(findMatches_);
}

void MainStatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    // Each panel framed as QStatusBar frames its items.
    std::array<QWidget*, PanelCount + 1> items{};
    std::copy(panels_.begin(), panels_.end(), items.begin());
    items.back() = findMatches_;
    for (QWidget* item : items) {
        if (!item->isVisible())
            continue;
        QStyleOption frame;
        // The item's rectangle is mapped into the bar and grown by 2 px left and right and 1 px
        // top and bottom.
        frame.rect = QRect(item->mapTo(this, QPoint(0, 0)), item->size()).adjusted(-2, -1, 2, 1);
        frame.palette = palette();
        frame.state = QStyle::State_None;
        style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &frame, &painter, item);
    }
}

void MainStatusBar::showFindMatches(const QString& text)
{
    findMatches_->setText(text);
}

QString MainStatusBar::findMatches() const
{
    return findMatches_->text();
}

void MainStatusBar::showStepResult(const QString& text, int milliseconds)
{
    showMessage(text, milliseconds);
    stepResult_ = text;
    // Example: a result shown at position 4 is cleared by followHistory(3) after an undo, but it
    // stays for positions 4 and 5.
    resultStep_ = historyPosition_;
}

void MainStatusBar::followHistory(int position)
{
    historyPosition_ = position;
    if (stepResult_.isEmpty() || position >= resultStep_)
        return;
    // The visible message is cleared only if it is still this result, so a newer message stays;
    // the remembered result is forgotten either way.
    if (currentMessage() == stepResult_)
        clearMessage();
    stepResult_.clear();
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
