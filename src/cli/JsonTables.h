#pragma once
// Which tables and fields the JSON form of a database holds, in their order.
// Shared by dump and build so the two stay each other's inverse.

#include <vector>

namespace dm {
class TDM_7xx;
class MemTable;
}

namespace cli {

struct JsonTable {
    const char* key; // key of the array in the document
    dm::MemTable& table;
    std::vector<const char*> fields; // keys of a row = field names, in output order
};

// In the order a build fills them (favourites and timers refer to services).
std::vector<JsonTable> jsonTables(dm::TDM_7xx& db);

} // namespace cli
