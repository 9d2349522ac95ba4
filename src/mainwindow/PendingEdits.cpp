// TfrmMain: what the user is still typing. Commands that write, export or drop
// the list first finish it: an open cell editor is written to its table, a row
// appended by Down that nothing changed is taken back, pending rows are posted.
#include "TfrmMain.h"

#include "Caption.h"
#include "GuardedCall.h"
#include "ProblemsPanel.h"
#include "grid/DBGridEh.h"

#include "ReceiverCharset.h"

namespace {
// What the receiver can show is one rule, shared with the problems panel's check of names.
QString receiverTextRefusal(const QString& typed)
{
    const QString bad = fdu::unshowableCharacters(typed);
    if (bad.isEmpty())
        return {};
    QStringList quoted;
    for (const char32_t c : bad.toUcs4())
        quoted << QStringLiteral("\"%1\"").arg(QString::fromUcs4(&c, 1));
    return Caption::tr("Приёмник не покажет %1. Уберите это из текста и нажмите Enter (Esc отменяет правку).")
        .arg(quoted.join(QStringLiteral(", ")));
}
} // namespace

void TfrmMain::wirePendingEdits()
{
    for (grid::DBGridEh* g : findChildren<grid::DBGridEh*>()) {
        g->setTextRule(receiverTextRefusal);
        // The change that appended the row becomes a step once the row is kept or taken back.
        connect(g, &grid::DBGridEh::appendSettled, this, [this] { guarded([this] { flushLooseChange(); }); });
    }
    ProblemsPanel1->setHoldBack([this] { return typingUnderway(); });
}

bool TfrmMain::finishTyping()
{
    for (grid::DBGridEh* g : findChildren<grid::DBGridEh*>())
        if (!g->commitOpenEditor())
            return false;
    settleAppendedRows();
    postPendingRows();
    return true;
}

void TfrmMain::settleAppendedRows()
{
    for (grid::DBGridEh* g : findChildren<grid::DBGridEh*>())
        g->settleAppend();
}

void TfrmMain::keepAppendedRows()
{
    for (grid::DBGridEh* g : findChildren<grid::DBGridEh*>())
        g->keepAppend();
}

bool TfrmMain::appendPending() const
{
    for (const grid::DBGridEh* g : findChildren<grid::DBGridEh*>())
        if (g->hasPendingAppend())
            return true;
    return false;
}

bool TfrmMain::typingUnderway() const
{
    for (const grid::DBGridEh* g : findChildren<grid::DBGridEh*>())
        if (g->hasPendingAppend() || g->isEditingCell())
            return true;
    return false;
}
