/*
 * Runs one byte image through a fresh editor, saves it, and reopens the saved bytes in a second
 * fresh editor. It records the first load's result and section report, and puts the first broken
 * expectation into Passage::fault as text. Editor pairs a database with a CFdu bound to it. Its
 * open and save go either through the in-memory image calls or through files in a temporary folder
 * made on first use. Each check returns as soon as it sets fault, so fault names at most one
 * problem.
 */
#include "EditorPassage.h"

#include "datamodule/TDM_7xx.h"
#include "fdu/DatabaseFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace robustness {

namespace {

// True when no data table of db holds a row, and also when dataTables() lists none; this is how a
// refused load is checked for leftovers.
bool tablesEmpty(dm::TDM_7xx& db)
{
    for (dm::MemTable* table : db.dataTables())
        if (table->totalCount() != 0)
            return false;
    return true;
}

class Editor {
public:
    explicit Editor(Through through) : through_(through) {}

    // On disk the image is first written to in.fdu. If the open fails or the write is short, the
    // loader is not called and ResultCreateFailed comes back with a message naming the path.
    fdu::FileResult open(const QByteArray& image)
    {
        if (through_ == Through::Memory)
            return fdu::openFileImage(file, db, image);
        const QString path = dir().filePath(QStringLiteral("in.fdu"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(image) != image.size())
            return {fdu::ResultCreateFailed, QStringLiteral("test could not write %1").arg(path)};
        f.close();
        return fdu::openFile(file, db, path);
    }

    // On disk the list is saved as out.fdu and that file is read back into image. When the save
    // fails or the file cannot be opened, image is left as the caller passed it.
    fdu::FileResult save(QByteArray& image)
    {
        if (through_ == Through::Memory)
            return fdu::saveFileImage(file, db, image);
        const QString path = dir().filePath(QStringLiteral("out.fdu"));
        const fdu::FileResult result = fdu::saveFileAs(file, db, path);
        QFile f(path);
        if (result.ok() && f.open(QIODevice::ReadOnly))
            image = f.readAll();
        return result;
    }

    dm::TDM_7xx db;
    // Declared after db, so db is fully constructed before file is built on it.
    fdu::CFdu file{db};

private:
    // Creates the temporary folder on first call, so Memory runs never make one; the folder and
    // its files go away with the Editor.
    const QTemporaryDir& dir()
    {
        if (!dir_)
            dir_ = std::make_unique<QTemporaryDir>();
        return *dir_;
    }

    Through through_;
    std::unique_ptr<QTemporaryDir> dir_; // made only when files are used
};

} // namespace

// Returns the first top-level (Depth 1) report entry that starts at fileOffset, or null. The
// pointer points into report and holds only while report is unchanged.
const fdu::SectionReport* Passage::sectionAt(uint64_t fileOffset) const
{
    for (const fdu::SectionReport& s : report)
        if (s.FileOffset == fileOffset && s.Depth == 1)
            return &s;
    return nullptr;
}

Passage passEditor(const QByteArray& image, Through through)
{
    Passage p;
    Editor first(through);
    p.load = first.open(image);
    p.report = first.file.LoadReport;
    // A refused load must carry a message and leave every table empty. The message is checked
    // first, so a silent refusal that also left rows is reported only as the missing message.
    if (!p.load.ok()) {
        if (p.load.text.isEmpty())
            p.fault = QStringLiteral("refused without a message");
        else if (!tablesEmpty(first.db))
            p.fault = QStringLiteral("refused, but rows were left in the tables");
        return p;
    }
    QByteArray saved;
    p.save = first.save(saved);
    if (!p.save.ok()) {
        if (p.save.text.isEmpty())
            p.fault = QStringLiteral("save refused without a message");
        return p;
    }
    // The saved image must have exactly the FileSize that the first editor holds after the save.
    if (uint64_t(saved.size()) != first.file.FileSize) {
        p.fault = QStringLiteral("saved %1 bytes instead of %2").arg(saved.size()).arg(first.file.FileSize);
        return p;
    }
    // A second Editor with its own database reopens the saved bytes, so nothing carries over from
    // the first load; only the service counts of the two are compared.
    Editor second(through);
    const fdu::FileResult reloaded = second.open(saved);
    if (!reloaded.ok())
        p.fault = QStringLiteral("the saved file does not load: ") + reloaded.text;
    else if (second.db.ServiceTable.totalCount() != first.db.ServiceTable.totalCount())
        p.fault = QStringLiteral("the saved file loads with %1 of %2 services")
                      .arg(second.db.ServiceTable.totalCount())
                      .arg(first.db.ServiceTable.totalCount());
    return p;
}

} // namespace robustness
