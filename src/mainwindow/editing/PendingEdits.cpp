/*
 * Gives every grid found under the window at construction the receiver text rule and forwards
 * their appendSettled signals. The other methods search the window's grids again each time they
 * run. finishTyping keeps the order: commit open editors, settle appended rows, then post every
 * data table still in insert or edit state.
 */
#include "mainwindow/editing/PendingEdits.h"

#include "gridview/DBGridEh.h"
#include "mainwindow/Caption.h"
#include "mainwindow/editing/ReceiverTextRule.h"

#include "datamodule/TDM_7xx.h"

namespace {
QString receiverTextRefusal(const QString& typed)
{
    const QString bad = ReceiverTextRule::unshowableQuoted(typed);
    if (bad.isEmpty())
        return {};
    // An empty refusal lets the typed text through; otherwise it names each bad character, for
    // example two as "x", "y".
    return Caption::tr("Приёмник не покажет %1. Уберите это из текста и нажмите Enter (Esc отменяет правку).").arg(bad);
}
} // namespace

PendingEdits::PendingEdits(dm::TDM_7xx& db, QWidget& window) : QObject(&window), db_(db), window_(window)
{
    for (grid::DBGridEh* g : window_.findChildren<grid::DBGridEh*>()) {
        g->setTextRule(receiverTextRefusal);
        connect(g, &grid::DBGridEh::appendSettled, this, &PendingEdits::appendSettled);
    }
}

bool PendingEdits::finishTyping()
{
    // Stops at the first grid whose editor refuses its value; later grids are not committed and
    // nothing is settled or posted.
    for (grid::DBGridEh* g : window_.findChildren<grid::DBGridEh*>())
        if (!g->commitOpenEditor())
            return false;
    settleAppendedRows();
    postPendingRows();
    return true;
}

void PendingEdits::settleAppendedRows()
{
    for (grid::DBGridEh* g : window_.findChildren<grid::DBGridEh*>())
        g->settleAppend();
}

void PendingEdits::keepAppendedRows()
{
    for (grid::DBGridEh* g : window_.findChildren<grid::DBGridEh*>())
        g->keepAppend();
}

bool PendingEdits::appendPending() const
{
    for (const grid::DBGridEh* g : window_.findChildren<grid::DBGridEh*>())
        if (g->hasPendingAppend())
            return true;
    return false;
}

bool PendingEdits::typingUnderway() const
{
    for (const grid::DBGridEh* g : window_.findChildren<grid::DBGridEh*>())
        if (g->hasPendingAppend() || g->isEditingCell())
            return true;
    return false;
}

void PendingEdits::postPendingRows()
{
    // Tables in any other state are left alone.
    for (dm::MemTable* table : db_.dataTables()) {
        const auto state = table->state();
        if (state == dm::MemTable::State::Insert || state == dm::MemTable::State::Edit)
            table->post();
    }
}
