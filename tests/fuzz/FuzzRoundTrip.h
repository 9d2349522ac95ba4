#pragma once
// What every fuzz target checks once a list is in the tables: the editor's save
// either refuses with a message or writes an image that loads again with the
// rows it was saved with. A violation aborts, so libFuzzer keeps the input.

#include <vector>

namespace dm {
class TDM_7xx;
}
namespace fdu {
class CFdu;
struct FileResult;
}

namespace fuzz {

[[noreturn]] void fail(const char* what);
// The number of rows of each data table, in the database's order.
std::vector<int> tableRows(dm::TDM_7xx& db);
// A refused load names its refusal and leaves the list open before it as it
// was (`before`: tableRows of that list).
void checkRefusal(const fdu::FileResult& result, dm::TDM_7xx& db, const std::vector<int>& before);
void checkSavedListComesBack(fdu::CFdu& file, dm::TDM_7xx& db);

} // namespace fuzz
