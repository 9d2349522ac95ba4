#pragma once
#include "datamodule/operations/CsvExport.h"

#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPainter;
namespace dm {
class TDM_7xx;
}

// The channel list on paper (a printer or a PDF writer): a table per satellite,
// in the order of the satellite list, each starting on a new page; every page
// has a header with the document title and the satellite, and "n / N" at the
// foot. Channels whose satellite is gone come last under a heading of their own.
// The rows are those of the CSV export, so both agree.
class ChannelListPrinter {
public:
    struct Section {
        QString satellite;
        std::vector<const dm::ops::CsvExport::Row*> rows;
    };
    struct Page {
        int section = 0;
        int firstRow = 0;
        int rowCount = 0;
    };

    ChannelListPrinter(dm::TDM_7xx& db, QString title);

    // Paints every page; false when the device cannot be painted on.
    bool print(QPagedPaintDevice& device) const;

    const std::vector<Section>& sections() const { return sections_; }
    // Every section on as many pages as its rows need; an empty list gets one page.
    static std::vector<Page> paginate(const std::vector<Section>& sections, int rowsPerPage);

private:
    struct Metrics;
    void paintPage(QPainter& painter, const Metrics& m, const Page& page, int number, int count) const;

    QString title_;
    std::vector<dm::ops::CsvExport::Row> rows_;
    std::vector<Section> sections_;
};
