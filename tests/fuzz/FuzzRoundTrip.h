#pragma once
// What every fuzz target checks once a list is in the tables: the editor's save
// either refuses with a message or writes an image that loads again with the
// rows it was saved with. A violation aborts, so libFuzzer keeps the input.

namespace dm {
class TDM_7xx;
}
namespace fdu {
class CFdu;
struct FileResult;
}

namespace fuzz {

[[noreturn]] void fail(const char* what);
void checkRefusal(const fdu::FileResult& result, dm::TDM_7xx& db);
void checkSavedListComesBack(fdu::CFdu& file, dm::TDM_7xx& db);

} // namespace fuzz
