#pragma once
// A database and a file object side by side, opened and saved through the same
// steps as the editor, with a temporary folder for the files.

#include "datamodule/TDM_7xx.h"
#include "fdu/CFdu.h"

#include <QTemporaryDir>

namespace fdutest {

class FduHarness {
public:
    FduHarness();

    dm::TDM_7xx db;
    fdu::CFdu file{db};
    QTemporaryDir dir;

    QString path(const QString& name) const;
    // Writes `image` to a temporary file and opens it as the editor does.
    fdu::FileResult open(const QByteArray& image, const QString& name = QStringLiteral("in.fdu"));
    fdu::FileResult openPath(const QString& path);
    // Saves as the editor's Save As does; returns the file's bytes (empty on failure).
    QByteArray save(const QString& name = QStringLiteral("out.fdu"));
    fdu::FileResult saveAs(const QString& name);
    // Saves and opens the saved file again.
    QByteArray reopen();

    int rows(dm::MemTable& table) const { return table.totalCount(); }
};

} // namespace fdutest
