#include "tableengine/Fenwick.h"

namespace dm {

int Fenwick::capacityFor(int size)
{
    // A power of two; growing past it rebuilds with the next one, so appends stay O(1) amortised.
    int cap = 16;
    while (cap < size + 1)
        cap *= 2;
    return cap;
}

void Fenwick::sumUp()
{
    const int cap = capacity();
    for (int i = 1; i <= cap; ++i) {
        const int parent = i + (i & -i);
        if (parent <= cap)
            tree_[std::size_t(parent)] += tree_[std::size_t(i)];
    }
}

void Fenwick::add(int index, int delta)
{
    for (int i = index + 1; i < int(tree_.size()); i += i & -i)
        tree_[i] += delta;
}

int Fenwick::prefix(int count) const
{
    int sum = 0;
    for (int i = count; i > 0; i -= i & -i)
        sum += tree_[i];
    return sum;
}

int Fenwick::findKth(int k) const
{
    const int cap = capacity();
    int pos = 0;
    int remaining = k + 1;
    int step = 1;
    while (step * 2 <= cap)
        step *= 2;
    for (; step > 0; step /= 2) {
        const int next = pos + step;
        if (next <= cap && tree_[next] < remaining) {
            pos = next;
            remaining -= tree_[next];
        }
    }
    return pos < cap ? pos : -1; // tree index pos + 1 holds the k-th one: array index pos
}

} // namespace dm
