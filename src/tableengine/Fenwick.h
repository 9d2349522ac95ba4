#pragma once
// Counts over a growing array of 0/1 flags: prefix sums and "position of the k-th
// one" in O(log n). MemTable keeps one for live rows and one for visible rows, so
// RecNo and visible positions never need a walk over the rows.

#include <cstddef>
#include <vector>

namespace dm {

class Fenwick {
public:
    // Rebuilds over `size` flags, flagAt(i) giving flag i (O(n)), with room for at
    // least one more.
    template <class FlagAt>
    void build(int size, FlagAt&& flagAt)
    {
        tree_.assign(std::size_t(capacityFor(size)) + 1, 0);
        for (int i = 0; i < size; ++i)
            tree_[std::size_t(i) + 1] = flagAt(i) ? 1 : 0;
        sumUp();
    }
    int capacity() const { return int(tree_.size()) - 1; }
    void add(int index, int delta);
    int prefix(int count) const; // sum of flags[0 .. count)
    int findKth(int k) const;    // index of the (k+1)-th set flag; -1 if none
private:
    static int capacityFor(int size);
    void sumUp(); // turns single flags into the tree's partial sums
    std::vector<int> tree_ = std::vector<int>(1, 0);
};

} // namespace dm
