#pragma once
// A database and its file object for one command, and the one way a command
// reports a failed load or save: the result text on stderr, exit status 1.

#include "cli/ToolCommand.h"

#include "datamodule/TDM_7xx.h"
#include "fdu/CFdu.h"
#include "fdu/DatabaseFile.h"
#include "fdu/SaveOmissions.h"
#include "fdu/SkippedSections.h"
#include "fdu/WriteTarget.h"

#include <QFileInfo>

namespace cli {

// A refusal names the file, in the window's words: "Cannot open file demo.fdu: Invalid FDU format".
inline fdu::FileResult namingTheFile(fdu::FileResult result, const QString& path)
{
    if (!result.ok() && !result.text.contains(path))
        result.text = QStringLiteral("Cannot open file %1: %2").arg(path, result.text);
    return result;
}

struct OpenedFile {
    dm::TDM_7xx db;
    fdu::CFdu file{db};
    fdu::FileResult open(const QString& path) { return namingTheFile(fdu::openFile(file, db, path), path); }
    // Opens and, when sections were left out, says so on `err`: the list goes
    // on without them, and whatever is written from it lacks them.
    fdu::FileResult openWarning(const QString& path, QTextStream& err)
    {
        const fdu::FileResult result = open(path);
        if (const QString warning = fdu::skippedSectionsWarning(fdu::skippedSections(file));
            result.ok() && !warning.isEmpty())
            err << "warning: " << warning << '\n';
        return result;
    }
};

// Saves as the editor's Save As does and says on `err` what the file leaves out
// of the list, the one way every command that writes a list saves it.
inline fdu::FileResult saveListAs(fdu::CFdu& file, dm::TDM_7xx& db, const QString& path, QTextStream& err)
{
    const QString leftOut = fdu::saveOmissionsWarning(db);
    const fdu::FileResult result = fdu::saveFileAs(file, db, path);
    if (result.ok() && !leftOut.isEmpty())
        err << "warning: " << leftOut << '\n';
    return result;
}

// One file however it is named, or the same path for a file not written yet: an
// output that must not replace one of the command's inputs.
inline bool samePath(const QString& a, const QString& b)
{
    return fdu::sameFile(a, b) || QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

inline int reportFailure(QTextStream& err, const QString& text)
{
    err << text << '\n';
    return ExitFailed;
}

inline int reportFailure(QTextStream& err, const fdu::FileResult& result)
{
    return reportFailure(err, result.text);
}

// The end of a command that saves: a failure, or success with what the save
// went without (a backup whose place is one of the command's inputs).
inline int reportSave(QTextStream& err, const fdu::FileResult& result)
{
    if (!result.ok())
        return reportFailure(err, result);
    if (!result.notice.isEmpty())
        err << "warning: " << result.notice << '\n';
    return ExitOk;
}

} // namespace cli
