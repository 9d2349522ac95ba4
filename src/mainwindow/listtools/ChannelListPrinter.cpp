/*
 * Prints the open channel list as one table per satellite, taking its rows from the CSV export so
 * paper and CSV show the same values. The constructor groups the rows into sections by satellite
 * code, in satellite-table order, with a section for channels without a known satellite placed
 * last. `print` measures the device, splits every section into page-sized runs and paints them one
 * by one. `sections_` holds pointers into `rows_`, so `rows_` must not change after construction.
 */
#include "mainwindow/listtools/ChannelListPrinter.h"

#include "mainwindow/Caption.h"

#include "datamodule/TDM_7xx.h"
#include "tableengine/Cp1251.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace {
using Csv = dm::ops::CsvExport;

// One table column; the shares add up to 100 (5+24+7+10+6+12+8+17+11), so the columns together
// fill the page width.
struct PrintColumn {
    Csv::Column column;
    const char* title;
    int share; // of the page width, in percent
    Qt::Alignment align;
};

// The satellite is the section heading, so it has no column.
const PrintColumn Columns[] = {
    {Csv::Number, QT_TRANSLATE_NOOP("Caption", "№"), 5, Qt::AlignRight},
    {Csv::Name, QT_TRANSLATE_NOOP("Caption", "Название"), 24, Qt::AlignLeft},
    {Csv::Type, QT_TRANSLATE_NOOP("Caption", "Тип"), 7, Qt::AlignLeft},
    {Csv::Frequency, QT_TRANSLATE_NOOP("Caption", "Частота"), 10, Qt::AlignRight},
    {Csv::Polarisation, QT_TRANSLATE_NOOP("Caption", "Пол."), 6, Qt::AlignCenter},
    {Csv::SymbolRate, QT_TRANSLATE_NOOP("Caption", "Симв. скор."), 12, Qt::AlignRight},
    {Csv::SvcId, "SvcId", 8, Qt::AlignRight},
    {Csv::Groups, QT_TRANSLATE_NOOP("Caption", "Фавориты"), 17, Qt::AlignLeft},
    {Csv::Flags, QT_TRANSLATE_NOOP("Caption", "Флаги"), 11, Qt::AlignLeft},
};
constexpr int FontPoints = 8;
// A row is the font height times this, e.g. a font 40 device pixels high gives rows of 52.
constexpr qreal RowSpacing = 1.3;
} // namespace

struct ChannelListPrinter::Metrics {
    QRect area;
    int row = 0;      // height of a table row
    int tableTop = 0; // where the column titles start
    int rowsPerPage = 0;
    QFont font;
    QFont bold;

    Metrics(QPainter& painter, const QPagedPaintDevice& device)
        : area(0, 0, device.width(), device.height()), font(QStringLiteral("Sans Serif"), FontPoints), bold(font)
    {
        font.setStyleHint(QFont::SansSerif);
        bold.setBold(true);
        painter.setFont(font);
        row = int(painter.fontMetrics().height() * RowSpacing);
        tableTop = 3 * row; // header line and a gap
        const int footer = 2 * row;
        // For example, a page 1000 high with 50-pixel rows: title band 150, footer 100, column
        // titles 50, so (1000-150-50-100)/50 = 14 rows; the floor of 1 keeps `paginate`'s step
        // from being zero on a tiny page.
        rowsPerPage = std::max(1, (area.height() - tableTop - row - footer) / row);
    }
};

// `rows_` is declared before `sections_`, so it is filled before the constructor body takes
// pointers into it.
ChannelListPrinter::ChannelListPrinter(dm::TDM_7xx& db, QString title) : title_(std::move(title)), rows_(Csv::Rows(db))
{
    std::unordered_map<int, size_t> sectionOf;
    dm::MemTable& satellites = db.SatelliteTable;
    const dm::Field code = db.satellite.code, name = db.satellite.name;
    for (const dm::RowId row : satellites.allRows()) {
        dm::MemTable::RowScope scope(satellites, row);
        // `try_emplace` keeps the first satellite with a given code; a later satellite with the
        // same code gets no section, and its channels join the first one.
        if (sectionOf.try_emplace(code.asInteger(), sections_.size()).second)
            sections_.push_back({dm::Cp1251::toUnicode(name.asString()), {}});
    }
    // The orphan section's index: rows whose satellite code matches no satellite row land here.
    const size_t orphans = sections_.size();
    sections_.push_back({Caption::tr("Без спутника"), {}});
    for (const Csv::Row& row : rows_) {
        const auto it = sectionOf.find(row.satelliteCode);
        sections_[it == sectionOf.end() ? orphans : it->second].rows.push_back(&row);
    }
    // Runs after all rows are placed, so satellites without channels and an empty orphan section
    // print no page; `sectionOf`'s indices go stale here but are not read again.
    std::erase_if(sections_, [](const Section& s) { return s.rows.empty(); });
}

std::vector<ChannelListPrinter::Page> ChannelListPrinter::paginate(const std::vector<Section>& sections,
                                                                   int rowsPerPage)
{
    std::vector<Page> pages;
    for (size_t s = 0; s < sections.size(); ++s)
        for (size_t first = 0; first < sections[s].rows.size(); first += size_t(rowsPerPage))
            pages.push_back({int(s), int(first), int(std::min(sections[s].rows.size() - first, size_t(rowsPerPage)))});
    if (pages.empty())
        pages.push_back({-1, 0, 0});
    return pages;
}

bool ChannelListPrinter::print(QPagedPaintDevice& device) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const Metrics m(painter, device);
    const std::vector<Page> pages = paginate(sections_, m.rowsPerPage);
    for (size_t i = 0; i < pages.size(); ++i) {
        // A new page only between pages, so the first and the last are not blank.
        if (i > 0)
            device.newPage();
        paintPage(painter, m, pages[i], int(i) + 1, int(pages.size()));
    }
    return painter.end();
}

void ChannelListPrinter::paintPage(QPainter& painter, const Metrics& m, const Page& page, int number, int count) const
{
    const QRect& area = m.area;
    const int pad = m.row / 4;
    // A section of -1 leaves the satellite heading empty.
    const QString satellite = page.section >= 0 ? sections_[size_t(page.section)].satellite : QString();

    painter.setFont(m.bold);
    const QRect header(area.left(), area.top(), area.width(), m.row);
    painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, title_);
    painter.drawText(header, Qt::AlignRight | Qt::AlignVCenter, satellite);
    painter.drawLine(area.left(), header.bottom() + pad, area.right(), header.bottom() + pad);

    // Column titles on a grey band, then the rows with a hairline under each.
    int y = area.top() + m.tableTop;
    painter.fillRect(QRect(area.left(), y, area.width(), m.row), QColor(225, 225, 225));
    // Each cell's width is a whole-number share of the area, e.g. 24% of 1000 is 240, padded on
    // both sides. Rounding down may leave a few pixels free at the right. Text is elided with the
    // painter's current font, so the font must be set before each call.
    auto cells = [&](int top, const std::function<QString(const PrintColumn&)>& text) {
        int x = area.left();
        for (const PrintColumn& c : Columns) {
            const int width = area.width() * c.share / 100;
            const QRect cell(x + pad, top, width - 2 * pad, m.row);
            painter.drawText(cell, int(c.align | Qt::AlignVCenter),
                             painter.fontMetrics().elidedText(text(c), Qt::ElideRight, cell.width()));
            x += width;
        }
    };
    cells(y, [](const PrintColumn& c) { return Caption::tr(c.title); });
    painter.setFont(m.font);
    // Width 0 is a cosmetic pen: one device pixel whatever the resolution.
    painter.setPen(QPen(Qt::black, 0));
    if (page.section >= 0) {
        const Section& section = sections_[size_t(page.section)];
        for (int r = 0; r < page.rowCount; ++r) {
            y += m.row;
            const Csv::Row& row = *section.rows[size_t(page.firstRow + r)];
            cells(y, [&row](const PrintColumn& c) { return row.fields.value(c.column); });
            painter.drawLine(area.left(), y + m.row, area.right(), y + m.row);
        }
    }

    // The page number sits in the area's last row, whatever the number of table rows.
    const QRect footer(area.left(), area.bottom() - m.row, area.width(), m.row);
    painter.drawText(footer, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("%1 / %2").arg(number).arg(count));
}
