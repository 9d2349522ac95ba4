// The conversions into the receiver's fields at the edges of their widths and units.
#include "scantables/FieldFit.h"

#include <gtest/gtest.h>

namespace {

// An empty out means the conversion must refuse the input.
struct Case {
    qint64 in;
    std::optional<int> out;
};

// Checks both sides of the contract: a value comes with an empty why, and a refusal comes with a
// non-empty reason.
void expectFits(scan::fit::Fitted (*convert)(qint64), std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        const scan::fit::Fitted got = convert(c.in);
        EXPECT_EQ(got.value, c.out);
        EXPECT_EQ(got.why.isEmpty(), c.out.has_value()) << got.why.toStdString();
    }
}

} // namespace

TEST(FieldFit, FrequencyKhzToWholeMhzWithinTheField)
{
    // kHz are rounded half up to MHz: 10'719'499 gives 10719 and 10'719'500 gives 10720. Results
    // outside 1000..65535 are refused, so 65'535'500 (rounds to 65536) and 12207 (12 MHz) fail.
    expectFits(&scan::fit::frequencyMhz, {{999'999, std::nullopt},
                                          {1'000'000, 1000},
                                          {10'719'499, 10719},
                                          {10'719'500, 10720},
                                          {65'535'499, 65535},
                                          {65'535'500, std::nullopt},
                                          {12207, std::nullopt},
                                          {0, std::nullopt}});
}

TEST(FieldFit, SymbolRateToWholeKsWithinTheField)
{
    // Same half-up rounding to ks, so 2'963'500 gives 2964. Only 100..65535 fit, so 201'500'000
    // (201500) is refused.
    expectFits(&scan::fit::symbolRateKs, {{99'999, std::nullopt},
                                          {100'000, 100},
                                          {27'500'000, 27500},
                                          {2'963'500, 2964},
                                          {65'535'499, 65535},
                                          {65'535'500, std::nullopt},
                                          {201'500'000, std::nullopt}});
}

TEST(FieldFit, PositionWithinHalfATurn)
{
    // Tenths of a degree pass unchanged within -1800..1800 inclusive.
    expectFits(&scan::fit::usalsTenths,
               {{-1801, std::nullopt}, {-1800, -1800}, {0, 0}, {130, 130}, {1800, 1800}, {1801, std::nullopt}});
}
