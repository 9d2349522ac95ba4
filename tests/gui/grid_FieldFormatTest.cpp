// Integers are the most common cell; the grid formats them itself.
#include "grid/FieldFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(FieldFormatTest, IntegersReadAsTheirDecimalDigits)
{
    const dm::FieldDef def;
    for (const int n : {0, 7, -7, 10, 11000, -2500, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()})
        EXPECT_EQ(grid::FieldFormat::toText(def, n), QString::number(n)) << n;
    EXPECT_EQ(grid::FieldFormat::toText(def, QVariant()), QString());
}

} // namespace
