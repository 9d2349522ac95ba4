#pragma once
// A database and its file object for one command, and the one way a command
// reports a failed load or save: the result text on stderr, exit status 1.

#include "ToolCommand.h"

#include "CFdu.h"
#include "FileCommands.h"
#include "TDM_7xx.h"

namespace cli {

struct OpenedFile {
    dm::TDM_7xx db;
    fdu::CFdu file{db};
    fdu::FileResult open(const QString& path) { return fdu::openFile(file, db, path); }
};

inline int reportFailure(QTextStream& err, const fdu::FileResult& result)
{
    err << result.text << '\n';
    return ExitFailed;
}

} // namespace cli
