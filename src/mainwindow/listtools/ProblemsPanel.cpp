#include "mainwindow/listtools/ProblemsPanel.h"

#include "mainwindow/Caption.h"

#include "datamodule/TDM_7xx.h"
#include "fdu/CFdu.h"
#include "fdu/FileListChecks.h"
#include "fdu/SaveSizeEstimate.h"
#include "fdu/SkippedSections.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {
constexpr int TableRole = Qt::UserRole;
constexpr int CodeRole = Qt::UserRole + 1;

constexpr unsigned bit(int check)
{
    return 1u << check;
}

bool sameFindings(const std::vector<dm::ops::ListFinding>& a, const std::vector<dm::ops::ListFinding>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.kind == y.kind && x.table == y.table && x.code == y.code && x.message == y.message;
    });
}
} // namespace

// Hears one table and marks the checks that read it. A reset that left the
// table's rows as they were (a new filter or sort) marks none: the checks read
// every row whatever the filter, and filters are not saved.
class ProblemsPanel::TableWatch : public QObject {
public:
    TableWatch(ProblemsPanel& panel, dm::MemTable& table, unsigned checks)
        : panel_(panel), table_(table), checks_(checks)
    {
        const dm::TableNotifier& n = table_.notifier();
        const auto all = [this] {
            seen_.reset();
            panel_.markDirty(checks_);
        };
        connect(&n, &dm::TableNotifier::rowInserted, this, all);
        connect(&n, &dm::TableNotifier::rowRemoved, this, all);
        connect(&n, &dm::TableNotifier::rowPosted, this, all);
        connect(&n, &dm::TableNotifier::reset, this, [this] {
            // Most resets only show other rows (a filter); the rows held are compared in place.
            if (seen_ && table_.holdsStoredRowsOf(*seen_))
                return;
            seen_ = table_.snapshot();
            panel_.markDirty(checks_);
        });
    }

private:
    ProblemsPanel& panel_;
    dm::MemTable& table_;
    unsigned checks_;
    std::shared_ptr<const dm::MemTable::Snapshot> seen_; // the rows at the last reset; none after a row event
};

ProblemsPanel::ProblemsPanel(dm::TDM_7xx& db, const fdu::CFdu& file, QWidget* parent)
    : QDockWidget(Caption::tr("Проблемы"), parent), db_(db), file_(file),
      checking_(new QLabel(Caption::tr("проверяется…"))), list_(new QListWidget)
{
    setObjectName(QStringLiteral("ProblemsPanel"));
    checking_->setObjectName(QStringLiteral("ProblemsChecking"));
    checking_->hide();
    list_->setObjectName(QStringLiteral("ProblemsList"));
    list_->setWordWrap(true);
    list_->setAlternatingRowColors(true);
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(checking_);
    layout->addWidget(list_);
    setWidget(content);
    connect(list_, &QListWidget::itemActivated, this, &ProblemsPanel::activate);
    connect(&fitCheck_, &BackgroundFitCheck::finished, this, &ProblemsPanel::showFit);

    quick_.setSingleShot(true);
    quick_.setInterval(QuickDelayMs);
    connect(&quick_, &QTimer::timeout, this, [this] { runUnlessHeldBack(quick_, dirty_ & ~bit(Fit)); });
    fit_.setSingleShot(true);
    fit_.setInterval(FitDelayMs);
    connect(&fit_, &QTimer::timeout, this, [this] { runUnlessHeldBack(fit_, dirty_ & bit(Fit)); });

    // Which checks read which table (a satellite's LNB, a channel's satellite and
    // transponder, a timer's channel); every table is in the file, so any change may change its fit.
    const unsigned fit = bit(Fit);
    watches_.push_back(std::make_unique<TableWatch>(*this, db_.LnbTable, bit(Lnbs) | bit(Satellites) | fit));
    watches_.push_back(std::make_unique<TableWatch>(*this, db_.SatelliteTable,
                                                    bit(Satellites) | bit(Transponders) | bit(Services) | fit));
    watches_.push_back(std::make_unique<TableWatch>(*this, db_.TrTable, bit(Transponders) | bit(Services) | fit));
    watches_.push_back(std::make_unique<TableWatch>(*this, db_.ServiceTable, bit(Services) | fit));
    watches_.push_back(std::make_unique<TableWatch>(*this, db_.GroupFavTable, bit(Groups) | fit));
    watches_.push_back(std::make_unique<TableWatch>(*this, db_.FavTable, fit));
    watches_.push_back(std::make_unique<TableWatch>(*this, db_.AlarmTable, bit(Services) | fit));
    hide();
}

ProblemsPanel::~ProblemsPanel() = default;

void ProblemsPanel::setDelays(int quickMs, int fitMs)
{
    quick_.setInterval(quickMs);
    fit_.setInterval(fitMs);
}

void ProblemsPanel::markDirty(unsigned checks)
{
    if (!checks)
        return;
    dirty_ |= checks;
    if (checks & ~bit(Fit))
        quick_.start();
    if (checks & bit(Fit)) {
        // A fit worked out for the list before this change would be stale.
        fitCheck_.cancel();
        showChecking();
        fit_.start();
    }
}

void ProblemsPanel::checkNow()
{
    quick_.stop();
    fit_.stop();
    fitCheck_.cancel();
    showChecking();
    runDirty((1u << CheckCount) - 1, FitHere::Yes);
}

void ProblemsPanel::checkFit()
{
    fit_.stop();
    dirty_ &= ~bit(Fit);
    runFitCheck(FitHere::No);
}

void ProblemsPanel::showSkippedSections()
{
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

void ProblemsPanel::runDirty(unsigned checks, FitHere fitHere)
{
    if (!checks)
        return;

    dirty_ &= ~checks;
    if (checks & bit(Sections))
        found_[Sections] = fdu::skippedSectionFindings(file_);
    dm::ops::ListChecks quick(db_, fdu::listCheckInputWithoutFit());
    using Run = std::vector<dm::ops::ListFinding> (dm::ops::ListChecks::*)();
    static constexpr Run runs[] = {&dm::ops::ListChecks::CheckLnbs, &dm::ops::ListChecks::CheckSatellites,
                                   &dm::ops::ListChecks::CheckTransponders, &dm::ops::ListChecks::CheckServices,
                                   &dm::ops::ListChecks::CheckGroups};
    try {
        for (int check = Lnbs; check < Fit; ++check)
            if (checks & bit(check))
                found_[size_t(check)] = (quick.*runs[check - Lnbs])();
        if (checks & bit(Fit))
            runFitCheck(fitHere);
    } catch (const std::exception& e) {
        takeFit({{}, QString::fromLocal8Bit(e.what())});
    }
    showFindings();
}

void ProblemsPanel::runFitCheck(FitHere fitHere)
{
    // Before the first file there is no length to fit into.
    if (file_.FileSize == 0)
        takeFit({});
    else if (fitHere == FitHere::Yes)
        takeFit(fitCheck_.estimateHere(file_, db_));
    else
        fitCheck_.start(db_, file_);
    showChecking();
}

void ProblemsPanel::showFit(const BackgroundFitCheck::Result& result)
{
    takeFit(result);
    showChecking();
    showFindings();
}

void ProblemsPanel::takeFit(const BackgroundFitCheck::Result& result)
{
    if (!result.error.isEmpty()) {
        found_[Fit] = {{dm::ops::FindingKind::ListTooLarge,
                        {},
                        -1,
                        QStringLiteral("The list could not be checked: %1").arg(result.error),
                        QStringLiteral("Список не удалось проверить: %1").arg(result.error)}};
    } else {
        dm::ops::ListCheckInput input;
        input.saveFit = result.fit;
        found_[Fit] = dm::ops::ListChecks(db_, std::move(input)).CheckFit();
    }
}

void ProblemsPanel::showChecking()
{
    checking_->setVisible(fitCheck_.isRunning());
}

void ProblemsPanel::showFindings()
{
    std::vector<dm::ops::ListFinding> findings;
    for (const auto& found : found_)
        findings.insert(findings.end(), found.begin(), found.end());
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
    if (!table.isEmpty())
        emit findingActivated(table, item->data(CodeRole).toInt());
}
