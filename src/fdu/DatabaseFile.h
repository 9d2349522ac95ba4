#pragma once
// The table side of the window's open and save commands, so the editor and
// fdutool run exactly the same steps around CFdu::Load and CFdu::Save.

#include "fdu/CFdu.h"

namespace dm {
class TDM_7xx;
}

namespace fdu {

// Clear filters, detach the views, empty the tables, reset, load, attach again. A
// file the loader refuses (or a load that throws) puts back the list open before
// and the file object's state, with the filters cleared.
FileResult openFile(CFdu& file, dm::TDM_7xx& db, const QString& path);
// Post pending edits, detach, reset, save to file.FilePath, attach. The filters stay:
// the writers walk every row.
FileResult saveFile(CFdu& file, dm::TDM_7xx& db);
// The same steps on an image in memory, for callers that have no file on disk.
FileResult openFileImage(CFdu& file, dm::TDM_7xx& db, const QByteArray& image);
FileResult saveFileImage(CFdu& file, dm::TDM_7xx& db, QByteArray& image);
// FilePath := path, then saveFile.
FileResult saveFileAs(CFdu& file, dm::TDM_7xx& db, const QString& path);

} // namespace fdu
