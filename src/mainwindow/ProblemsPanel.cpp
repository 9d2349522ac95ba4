/*
 * Runs the problems dock. A TableWatch on each table marks the checks that read it as bits of a
 * dirty mask. Two single-shot timers delay the quick checks and the fit check separately, and
 * runDirty recomputes only the marked checks into their own slots of found_. showFindings joins
 * the slots, refills the list only when the lines differ, hides the dock or brings it up, and
 * reports the count. Activating a line emits the table and code stored on it.
 */
#include "ProblemsPanel.h"

#include "Caption.h"

#include "CFdu.h"
#include "FileListChecks.h"
#include "SaveSizeEstimate.h"
#include "SkippedSections.h"
#include "TDM_7xx.h"

#include <QApplication>
#include <QListWidget>
#include <QStyle>

#include <algorithm>
#include <exception>

namespace {
constexpr int TableRole = Qt::UserRole;
constexpr int CodeRole = Qt::UserRole + 1;

constexpr unsigned bit(int check)
{
    // Each check's enum value is one bit of a mask; for example, bit(Fit) | bit(Groups) marks
    // those two checks.
    return 1u << check;
}

bool sameFindings(const std::vector<dm::ops::ListFinding>& a, const std::vector<dm::ops::ListFinding>& b)
{
    // The four-iterator form makes lists of different lengths unequal; messageRu is not compared.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.kind == y.kind && x.table == y.table && x.code == y.code && x.message == y.message;
    });
}
} // namespace

// Hears one table and marks the checks that read it. A reset that only changed
// the filter (same rows, other filter text) leaves the fit alone: filters are not saved.
class ProblemsPanel::TableWatch : public QObject {
public:
    TableWatch(ProblemsPanel& panel, dm::MemTable& table, unsigned checks)
        : panel_(panel), table_(table), checks_(checks)
    {
        remember();
        const dm::TableNotifier& n = table_.notifier();
        const auto all = [this] { changed(checks_); };
        connect(&n, &dm::TableNotifier::rowInserted, this, all);
        connect(&n, &dm::TableNotifier::rowRemoved, this, all);
        connect(&n, &dm::TableNotifier::rowPosted, this, all);
        connect(&n, &dm::TableNotifier::reset, this, [this] {
            // A reset counts as a refilter only when the row count is unchanged and the filter
            // text differs; any other reset marks every check of this table.
            const bool onlyRefiltered = table_.totalCount() == rows_ && table_.filter() != filter_;
            changed(onlyRefiltered ? checks_ & ~bit(Fit) : checks_);
        });
    }

private:
    void changed(unsigned checks)
    {
        // Remembered after each change, so the next reset is compared with the latest count and
        // filter.
        remember();
        panel_.markDirty(checks);
    }
    void remember()
    {
        rows_ = table_.totalCount();
        filter_ = table_.filter();
    }

    ProblemsPanel& panel_;
    dm::MemTable& table_;
    unsigned checks_;
    int rows_ = 0;
    QString filter_;
};

ProblemsPanel::ProblemsPanel(dm::TDM_7xx& db, const fdu::CFdu& file, QWidget* parent)
    : QDockWidget(Caption::tr("Проблемы"), parent), db_(db), file_(file), list_(new QListWidget(this))
{
    setObjectName(QStringLiteral("ProblemsPanel"));
    list_->setObjectName(QStringLiteral("ProblemsList"));
    list_->setWordWrap(true);
    list_->setAlternatingRowColors(true);
    setWidget(list_);
    connect(list_, &QListWidget::itemActivated, this, &ProblemsPanel::activate);

    quick_.setSingleShot(true);
    quick_.setInterval(QuickDelayMs);
    // The quick timer runs every dirty check except Fit and the fit timer runs only Fit, so
    // restarting one never delays the other.
    connect(&quick_, &QTimer::timeout, this, [this] { runUnlessHeldBack(quick_, dirty_ & ~bit(Fit)); });
    fit_.setSingleShot(true);
    fit_.setInterval(FitDelayMs);
    connect(&fit_, &QTimer::timeout, this, [this] { runUnlessHeldBack(fit_, dirty_ & bit(Fit)); });

    // Which checks read which table (a satellite's LNB, a channel's satellite and
    // transponder); every table is in the file, so any change may change its fit.
    const unsigned fit = bit(Fit);
    watches_.push_back(std::make_unique<TableWatch>(*this, db_.LnbTable, bit(Lnbs) | bit(Satellites) | fit));
    watches_.push_back(std::make_unique<TableWatch>(*this, db_.SatelliteTable,
                                                    bit(Satellites) | bit(Transponders) | bit(Services) | fit));
    watches_.push_back(std::make_unique<TableWatch>(*this, db_.TrTable, bit(Transponders) | bit(Services) | fit));
    watches_.push_back(std::make_unique<TableWatch>(*this, db_.ServiceTable, bit(Services) | fit));
    watches_.push_back(std::make_unique<TableWatch>(*this, db_.GroupFavTable, bit(Groups) | fit));
    watches_.push_back(std::make_unique<TableWatch>(*this, db_.FavTable, fit));
    watches_.push_back(std::make_unique<TableWatch>(*this, db_.AlarmTable, fit));
    hide();
}

ProblemsPanel::~ProblemsPanel() = default;

void ProblemsPanel::markDirty(unsigned checks)
{
    // Bits accumulate until a run clears them; restarting a single-shot timer on each change folds
    // a burst of edits into one run after the delay.
    dirty_ |= checks;
    if (checks & ~bit(Fit))
        quick_.start();
    if (checks & bit(Fit))
        fit_.start();
}

void ProblemsPanel::checkNow()
{
    quick_.stop();
    fit_.stop();
    // A mask with every bit from 0 to CheckCount - 1 set, so all checks run at once, including
    // Sections.
    runDirty((1u << CheckCount) - 1);
}

void ProblemsPanel::showSkippedSections()
{
    // Runs at once rather than through a timer, and only the Sections slot is recomputed.
    runDirty(bit(Sections));
}

void ProblemsPanel::runUnlessHeldBack(QTimer& timer, unsigned checks)
{
    // A row still being typed is not a problem yet; look again a little later.
    if (holdBack_ && holdBack_())
        timer.start();
    else
        runDirty(checks);
}

void ProblemsPanel::runDirty(unsigned checks)
{
    // A zero mask, as when a timer fires after checkNow has cleared everything, leaves the list
    // untouched.
    if (!checks)
        return;

    // The bits are cleared before the checks run, so a check that throws is not marked dirty
    // again.
    dirty_ &= ~checks;
    if (checks & bit(Sections))
        found_[Sections] = fdu::skippedSectionFindings(file_);
    dm::ops::ListChecks quick(db_, fdu::listCheckInputWithoutFit());
    using Run = std::vector<dm::ops::ListFinding> (dm::ops::ListChecks::*)();
    static constexpr Run runs[] = {&dm::ops::ListChecks::CheckLnbs, &dm::ops::ListChecks::CheckSatellites,
                                   &dm::ops::ListChecks::CheckTransponders, &dm::ops::ListChecks::CheckServices,
                                   &dm::ops::ListChecks::CheckGroups};
    try {
        // Relies on the checks from Lnbs up to Fit being consecutive and in the same order as
        // runs[], indexed by check - Lnbs.
        for (int check = Lnbs; check < Fit; ++check)
            if (checks & bit(check))
                found_[size_t(check)] = (quick.*runs[check - Lnbs])();
        if (checks & bit(Fit)) {
            // Before the first file there is no length to fit into.
            found_[Fit].clear();
            // A FileSize of zero leaves the fit slot empty.
            if (file_.FileSize > 0) {
                dm::ops::ListCheckInput input;
                input.saveFit = fdu::estimateSaveFit(file_, db_);
                found_[Fit] = dm::ops::ListChecks(db_, std::move(input)).CheckFit();
            }
        }
    } catch (const std::exception& e) {
        // Any exception replaces only the fit slot, with one finding that has no table, so
        // activating it emits nothing; slots filled before the throw keep their new results.
        found_[Fit] = {{dm::ops::FindingKind::ListTooLarge,
                        {},
                        -1,
                        QStringLiteral("The list could not be checked: %1").arg(QString::fromLocal8Bit(e.what())),
                        QStringLiteral("Список не удалось проверить: %1").arg(QString::fromLocal8Bit(e.what()))}};
    }
    showFindings();
}

void ProblemsPanel::showFindings()
{
    std::vector<dm::ops::ListFinding> findings;
    for (const auto& found : found_)
        findings.insert(findings.end(), found.begin(), found.end());
    // Read before shown_ is replaced, so the dock can tell when problems appear where there were
    // none.
    const bool hadAny = !shown_.empty();
    // The same lines again keep the user's selection and scroll position.
    if (!sameFindings(findings, shown_) || list_->count() != int(findings.size())) {
        shown_ = std::move(findings);
        fillList();
    }

    // Comes up when problems appear; a user who closes it keeps it closed until
    // the list has been clean once.
    if (shown_.empty())
        hide();
    else if (!hadAny && isHidden())
        comeUp();
    emit countChanged(int(shown_.size()));
}

// Shows itself without taking the keyboard from where the user is typing.
void ProblemsPanel::comeUp()
{
    QWidget* focus = QApplication::focusWidget();
    // The panel is shown without activating it; if focus moves anyway, the lines below return it
    // to the widget that had it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    emit cameUpByItself();
    if (focus && QApplication::focusWidget() != focus)
        focus->setFocus(Qt::OtherFocusReason);
}

void ProblemsPanel::fillList()
{
    list_->clear();
    const QIcon icon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const dm::ops::ListFinding& finding : shown_) {
        // The language picks between the two message texts; setLanguage refills the list with the
        // other one.
        auto* item = new QListWidgetItem(icon, language_ == Language::English ? finding.message : finding.messageRu);
        item->setData(TableRole, finding.table);
        item->setData(CodeRole, finding.code);
        list_->addItem(item);
    }
}

void ProblemsPanel::setLanguage(Language language)
{
    language_ = language;
    fillList();
}

void ProblemsPanel::activate(QListWidgetItem* item)
{
    const QByteArray table = item->data(TableRole).toByteArray();
    // An empty table marks a finding without a record, such as the one made when a check throws.
    if (!table.isEmpty())
        emit findingActivated(table, item->data(CodeRole).toInt());
}
