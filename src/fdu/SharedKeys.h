#pragma once
// Rows refer to satellites, transponders, channels and groups by their key: two
// rows with one key would take each other's references. One walk finds them for
// the save and for a built document alike.

#include <optional>

namespace dm {
class Field;
}

namespace fdu {

struct SharedKey {
    int first = 0; // 0-based places in table order
    int second = 0;
    int value = 0;
};

// The first two rows of `key`'s table that hold one value of it, in table order.
std::optional<SharedKey> firstSharedKey(const dm::Field& key);

} // namespace fdu
