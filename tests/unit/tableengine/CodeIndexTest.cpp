// The index behind locate-by-Code and the Code look-ups: every row holding a Code
// is found, whatever the Code (dense, far away, negative, shared by rows), and
// removal takes out exactly the row named.
#include "tableengine/CodeIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using dm::CodeIndex;
using dm::RowId;

namespace {

std::vector<RowId> rowsOf(const CodeIndex& index, int code)
{
    std::vector<RowId> rows;
    index.forEach(code, [&](RowId id) { rows.push_back(id); });
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

TEST(CodeIndex, FindsEveryRowOfACode)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, RowId>> added;
        int code;
        std::vector<RowId> expected;
    };
    const Case cases[] = {
        {"dense codes", {{0, 1}, {1, 2}, {2, 3}}, 1, {2}},
        {"no row with the code", {{0, 1}, {1, 2}}, 5, {}},
        {"negative code", {{0, 1}, {-7, 2}}, -7, {2}},
        {"code far beyond the rows", {{0, 1}, {2000000000, 2}}, 2000000000, {2}},
        {"code shared by rows", {{3, 1}, {3, 2}, {3, 9}}, 3, {1, 2, 9}},
        {"shared code far away", {{900000, 4}, {900000, 5}}, 900000, {4, 5}},
    };
    for (const Case& c : cases) {
        CodeIndex index;
        for (const auto& [code, id] : c.added)
            index.add(code, id);
        EXPECT_EQ(rowsOf(index, c.code), c.expected) << c.what;
        const RowId found = index.find(c.code);
        if (c.expected.empty())
            EXPECT_EQ(found, dm::NoRow) << c.what;
        else
            EXPECT_NE(std::find(c.expected.begin(), c.expected.end(), found), c.expected.end()) << c.what;
    }
}

TEST(CodeIndex, RemoveTakesOutOnlyTheNamedRow)
{
    CodeIndex index;
    index.add(4, 10);
    index.add(4, 11); // a second row with the same code
    index.add(-1, 12);
    index.add(4, 13);

    index.remove(4, 10); // the first one added
    EXPECT_EQ(rowsOf(index, 4), (std::vector<RowId>{11, 13}));
    index.remove(4, 99); // not there: nothing changes
    EXPECT_EQ(rowsOf(index, 4), (std::vector<RowId>{11, 13}));
    index.remove(-1, 12);
    EXPECT_TRUE(rowsOf(index, -1).empty());

    // A row added back after a removal is found again.
    index.add(4, 10);
    EXPECT_EQ(rowsOf(index, 4), (std::vector<RowId>{10, 11, 13}));
}

TEST(CodeIndex, ManyRowsGivenCodesOneAfterAnother)
{
    CodeIndex index;
    constexpr int Rows = 20000;
    for (int code = 0; code < Rows; ++code)
        index.add(code, RowId(code + 1));
    for (int code = 0; code < Rows; code += 997)
        EXPECT_EQ(index.find(code), RowId(code + 1));
    for (int code = 0; code < Rows; code += 2)
        index.remove(code, RowId(code + 1));
    EXPECT_EQ(index.find(0), dm::NoRow);
    EXPECT_EQ(index.find(1), RowId(2));
    EXPECT_EQ(index.find(Rows - 1), RowId(Rows));
}
