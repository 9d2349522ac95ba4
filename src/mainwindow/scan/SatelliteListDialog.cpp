/*
 * A dialog listing satellites from the installed scan tables, or from one file the user opens,
 * with a word filter and a preview of the import into db_. An installed table is read only when
 * its row is first selected, and the satellite or error is kept in its entry, so each table is
 * read at most once. Rows in satelliteList and items of entries_ share indices, which currentEntry
 * relies on. Accepting stores the selected satellite in chosen_.
 */
#include "mainwindow/scan/SatelliteListDialog.h"

#include "mainwindow/Caption.h"
#include "mainwindow/scan/ImportPreview.h"

#include "scantables/SourceFile.h"
#include "scantables/TransponderImport.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

SatelliteListDialog::SatelliteListDialog(dm::TDM_7xx& db, const QString& tablesFolder, QWidget* parent)
    : QDialog(parent), db_(db)
{
    setObjectName(QStringLiteral("SatelliteListDialog"));
    setWindowTitle(Caption::tr("Добавить спутник из списка"));
    resize(DesignedWidth, DesignedHeight);

    sourceLabel = new QLabel(this);
    sourceLabel->setObjectName(QStringLiteral("SourceLabel"));
    sourceLabel->setWordWrap(true);
    filterEdit = new QLineEdit(this);
    filterEdit->setObjectName(QStringLiteral("FilterEdit"));
    filterEdit->setPlaceholderText(Caption::tr("Имя или позиция спутника"));
    filterEdit->setClearButtonEnabled(true);
    satelliteList = new QListWidget(this);
    satelliteList->setObjectName(QStringLiteral("SatelliteList"));
    preview = new QPlainTextEdit(this);
    preview->setObjectName(QStringLiteral("PreviewText"));
    preview->setReadOnly(true);

    auto* buttons = new QDialogButtonBox(this);
    openFileButton = buttons->addButton(Caption::tr("Открыть файл…"), QDialogButtonBox::ActionRole);
    openFileButton->setObjectName(QStringLiteral("OpenFileButton"));
    takeButton = buttons->addButton(Caption::tr("Добавить"), QDialogButtonBox::AcceptRole);
    takeButton->setObjectName(QStringLiteral("TakeButton"));
    // Only showPreview enables it, and only when the plan can be taken.
    takeButton->setEnabled(false);
    buttons->addButton(QDialogButtonBox::Cancel)->setText(Caption::tr("Отмена"));

    auto* lists = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(filterEdit);
    left->addWidget(satelliteList);
    lists->addLayout(left, 2);
    lists->addWidget(preview, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sourceLabel);
    layout->addLayout(lists, 1);
    layout->addWidget(buttons);

    connect(filterEdit, &QLineEdit::textChanged, this, &SatelliteListDialog::applyFilter);
    connect(satelliteList, &QListWidget::currentRowChanged, this, &SatelliteListDialog::showPreview);
    connect(openFileButton, &QPushButton::clicked, this, &SatelliteListDialog::askSourceFile);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // Checked again here because an entry whose table failed to read has no satellite.
        if (const Entry* entry = currentEntry(); entry && entry->satellite) {
            chosen_ = entry->satellite;
            accept();
        }
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    for (const scan::InstalledTable& table : scan::installedTables(tablesFolder))
        entries_.push_back({table.name, table.path, std::nullopt, {}});
    // With no tables, the label names the package that provides them, the folder searched, and the
    // file formats that can be opened instead.
    if (entries_.empty())
        sourceLabel->setText(Caption::tr("Списки спутников не установлены: их даёт пакет %1 (папка %2). "
                                         "Можно открыть свой файл dvbv5 или satellites.xml.")
                                 .arg(QLatin1String(scan::ScanTablesPackage), QDir::toNativeSeparators(tablesFolder)));
    else
        sourceLabel->setText(Caption::tr("Спутники из %1").arg(QDir::toNativeSeparators(tablesFolder)));
    showEntries();
}

void SatelliteListDialog::showEntries()
{
    // Rows are re-added in entries_ order, so row i is always entries_[i].
    satelliteList->clear();
    for (const Entry& entry : entries_)
        satelliteList->addItem(entry.label);
    // The filter is applied again so typed text also hides the new rows.
    applyFilter(filterEdit->text());
    preview->clear();
    // Clearing the list leaves no row selected, so the preview and the take button are reset to
    // match.
    takeButton->setEnabled(false);
}

// Every typed word must be in the row's name or position, in any case.
void SatelliteListDialog::applyFilter(const QString& text)
{
    // For "hot bird", a row is shown only if it contains both "hot" and "bird". Empty text shows
    // every row, because all_of over no words is true.
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    for (int i = 0; i < satelliteList->count(); ++i) {
        QListWidgetItem* item = satelliteList->item(i);
        const bool shown = std::all_of(words.begin(), words.end(),
                                       [&](const QString& w) { return item->text().contains(w, Qt::CaseInsensitive); });
        item->setHidden(!shown);
    }
}

SatelliteListDialog::Entry* SatelliteListDialog::currentEntry()
{
    const int row = satelliteList->currentRow();
    // currentRow is -1 without a selection, which gives nullptr.
    return row >= 0 && size_t(row) < entries_.size() ? &entries_[size_t(row)] : nullptr;
}

void SatelliteListDialog::showPreview()
{
    Entry* entry = currentEntry();
    // Disabled first, so every early return leaves it off.
    takeButton->setEnabled(false);
    if (!entry) {
        preview->clear();
        return;
    }
    // The first read's result is cached in the entry; only the first satellite of the table's file
    // is taken.
    if (!entry->satellite && entry->error.isEmpty()) {
        scan::ScanFile file = scan::readSourceFile(entry->path);
        if (file.ok())
            entry->satellite = std::move(file.satellites.front());
        else
            entry->error = file.error;
    }
    if (!entry->satellite) {
        preview->setPlainText(entry->error);
        return;
    }
    // Planned at each selection, so the preview reflects the list as it stands now.
    const scan::ImportPlan plan = scan::planImport(db_, *entry->satellite);
    preview->setPlainText(importPreviewText(plan));
    takeButton->setEnabled(plan.canTake());
}

void SatelliteListDialog::askSourceFile()
{
    const QString path = QFileDialog::getOpenFileName(this, Caption::tr("Открыть файл…"));
    // A cancelled file dialog gives an empty path, which changes nothing.
    if (!path.isEmpty())
        openSourceFile(path);
}

void SatelliteListDialog::openSourceFile(const QString& path)
{
    scan::ScanFile file = scan::readSourceFile(path);
    // A failed read keeps the current entries; only the label shows the error.
    if (!file.ok()) {
        sourceLabel->setText(file.error);
        return;
    }
    entries_.clear();
    for (scan::ScanSatellite& satellite : file.satellites) {
        QString label = satellite.name;
        // The position goes into the label when known, so the filter matches it too.
        if (satellite.positionTenths)
            label += QStringLiteral("  (%1)").arg(scan::positionText(*satellite.positionTenths));
        // The satellite is moved in, so these entries never need the lazy read.
        entries_.push_back({label, path, std::move(satellite), {}});
    }
    sourceLabel->setText(Caption::tr("Спутники из %1").arg(QDir::toNativeSeparators(path)));
    showEntries();
}
