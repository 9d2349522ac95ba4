// A row keeps sized texts in its own room and texts without a size in a pool;
// either way a value reads back as written, edits leave nothing behind that makes
// equal rows look different, and a clone is independent of its source.
#include "tableengine/TableRow.h"

#include <gtest/gtest.h>

#include <vector>

using dm::RowPtr;
using dm::RowShape;
using dm::TableRow;

namespace {

// Cells: 0 a number, 1 text of at most 4 characters, 2 text without a size, 3 text of at most 8.
RowShape shape()
{
    return RowShape::of({-1, 4, 0, 8});
}

} // namespace

TEST(TableRow, TextsReadBackAsWritten)
{
    const RowShape s = shape();
    struct Case {
        int cell;
        QByteArray written;
        QByteArray read;
    };
    const Case cases[] = {
        {1, "abcd", "abcd"},
        {1, "ab", "ab"},
        {1, "", ""},
        {1, "abcdef", "abcd"}, // never past the field's room
        {2, "no limit on this one at all", "no limit on this one at all"},
        {3, "\xc0\xc1\xc2", "\xc0\xc1\xc2"},
    };
    for (const Case& c : cases) {
        RowPtr row(TableRow::create(s));
        row->setText(c.cell, c.written, s);
        EXPECT_TRUE(row->isSet(c.cell));
        EXPECT_EQ(row->textAt(c.cell), c.read) << c.written.constData();
    }
}

TEST(TableRow, FieldsKeepTheirOwnValues)
{
    const RowShape s = shape();
    RowPtr row(TableRow::create(s));
    row->cells[0] = 42;
    row->markSet(0);
    row->setText(1, "one", s);
    row->setText(2, "pooled", s);
    row->setText(3, "three", s);
    row->setText(2, "pooled again", s); // rebuilding the pool leaves the others alone
    row->setText(1, "1", s);
    EXPECT_EQ(row->cells[0], 42);
    EXPECT_EQ(row->textAt(1), "1");
    EXPECT_EQ(row->textAt(2), "pooled again");
    EXPECT_EQ(row->textAt(3), "three");
    EXPECT_TRUE(row->textAt(0).isEmpty());
}

TEST(TableRow, EqualValuesCompareEqualWhateverTheHistory)
{
    const RowShape s = shape();
    RowPtr fresh(TableRow::create(s));
    fresh->setText(3, "ab", s);
    fresh->setText(2, "x", s);

    RowPtr edited(TableRow::create(s));
    edited->setText(3, "abcdefgh", s); // a longer value first
    edited->setText(2, "a long pooled value", s);
    edited->setText(3, "ab", s);
    edited->setText(2, "x", s);
    EXPECT_TRUE(fresh->sameAs(*edited));

    edited->setText(3, "ac", s);
    EXPECT_FALSE(fresh->sameAs(*edited));
}

TEST(TableRow, CloneIsIndependent)
{
    const RowShape s = shape();
    RowPtr source(TableRow::create(s));
    source->id = 7;
    source->setText(1, "src", s);
    source->setText(2, "pool", s);
    RowPtr copy(source->clone());
    EXPECT_TRUE(copy->sameAs(*source));
    EXPECT_EQ(copy->id, 7u);

    copy->setText(1, "cp", s);
    copy->setText(2, "other", s);
    EXPECT_EQ(source->textAt(1), "src");
    EXPECT_EQ(source->textAt(2), "pool");
    EXPECT_EQ(copy->textAt(1), "cp");
    EXPECT_EQ(copy->textAt(2), "other");
}

// Rows made from one block live on their own: each may go before or after the
// maker is done and the others, and the block goes with the last (the sanitizer
// run catches a block freed too early or never).
TEST(RowBlock, RowsOutliveTheMakerInAnyOrder)
{
    const RowShape s = shape();
    struct Case {
        const char* what;
        int capacity;
        int taken;
        bool dropOneBeforeDone;
    };
    const Case cases[] = {
        {"every room taken", 3, 3, false},
        {"rooms left over", 8, 2, false},
        {"a row gone before the maker is done", 4, 3, true},
        {"nothing taken", 4, 0, false},
    };
    for (const Case& c : cases) {
        dm::RowBlock* block = dm::RowBlock::create(s, c.capacity);
        std::vector<RowPtr> rows;
        for (int i = 0; i < c.taken; ++i) {
            rows.emplace_back(block->take(s));
            ASSERT_TRUE(rows.back()) << c.what;
            rows.back()->setText(1, QByteArray::number(i), s);
        }
        if (c.taken == c.capacity) {
            EXPECT_EQ(block->take(s), nullptr) << c.what;
        }
        if (c.dropOneBeforeDone)
            rows.erase(rows.begin());
        block->done();
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i]->textAt(1), QByteArray::number(int(i) + (c.dropOneBeforeDone ? 1 : 0))) << c.what;
        RowPtr copy(rows.empty() ? nullptr : rows.front()->clone()); // a clone has its own allocation
        rows.clear();
        if (copy) {
            EXPECT_FALSE(copy->textAt(1).isEmpty()) << c.what;
        }
    }
}
