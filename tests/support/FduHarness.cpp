/*
 * Runs the editor's open and save calls on the harness's database and file object, with every file
 * name resolved inside its temporary folder.
 */
#include "FduHarness.h"

#include "FduBuilder.h"
#include "fdu/DatabaseFile.h"

namespace fdutest {

FduHarness::FduHarness() = default;

QString FduHarness::path(const QString& name) const
{
    return dir.filePath(name);
}

fdu::FileResult FduHarness::open(const QByteArray& image, const QString& name)
{
    return openPath(writeFile(dir.path(), name, image));
}

fdu::FileResult FduHarness::openPath(const QString& p)
{
    return fdu::openFile(file, db, p);
}

fdu::FileResult FduHarness::saveAs(const QString& name)
{
    return fdu::saveFileAs(file, db, path(name));
}

// The file is read back only after saveAs reports success.
QByteArray FduHarness::save(const QString& name)
{
    return saveAs(name).ok() ? readFile(path(name)) : QByteArray();
}

// Returns the saved bytes even if reopening fails, because the open result is dropped.
QByteArray FduHarness::reopen()
{
    const QByteArray saved = save(QStringLiteral("reopen.fdu"));
    openPath(path(QStringLiteral("reopen.fdu")));
    return saved;
}

} // namespace fdutest
