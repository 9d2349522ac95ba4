#pragma once
// Counts over a growing array of 0/1 flags: prefix sums and "position of the k-th
// one" in O(log n). MemTable keeps one for live rows and one for visible rows, so
// RecNo and visible positions never need a walk over the rows.

#include <vector>

namespace dm {

class Fenwick {
public:
    // Rebuilds over `flags` (O(n)), with room to grow to at least twice the size.
    void build(const std::vector<char>& flags);
    int capacity() const { return int(tree_.size()) - 1; }
    void add(int index, int delta);
    int prefix(int count) const;          // sum of flags[0 .. count)
    int findKth(int k) const;             // index of the (k+1)-th set flag; -1 if none
private:
    std::vector<int> tree_ = std::vector<int>(1, 0);
};

} // namespace dm
