// The combinations calculator: the worked examples, the impossible combinations and the
// thousands separator of the locale.
#include "tools/Calculator.h"

#include <gtest/gtest.h>

namespace {

TEST(Calculator, OddsOfExactMatch)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case {
        int K, N, M;
        const char *shown; // after "Number of Combinations = "
    } cases[] = {
        {5, 36, 5, "376,992"}, {5, 36, 4, "2,432"}, {5, 36, 3, "81"}, {6, 45, 6, "8,145,060"}, {6, 49, 3, "57"},
        {5, 5, 5, "1"},
        {7, 12, 1, ""},  // N - K = 5 < K - M = 6: the prefix alone
        {5, 4, 1, ""},   // N < K
        {3, 36, 5, ""},  // K < M
        // 19 digits: 18 significant ones, then zeros (C(80, 20) = 3535316142212174320).
        {20, 80, 20, "3,535,316,142,212,174,320"},
        {20, 80, 10, "254"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.K) + " of " + std::to_string(c.N) + ", " + std::to_string(c.M));
        EXPECT_EQ(CalculatorText({c.K, c.N, c.M}, Lang::Eng, english).toStdString(),
                  "Number of Combinations = " + std::string(c.shown));
    }
    EXPECT_EQ(CalculatorText({5, 36, 5}, Lang::Rus, english), "Число комбинаций = 376,992");
    EXPECT_EQ(CalculatorText({6, 45, 6}, Lang::Eng, QLocale(QLocale::German, QLocale::Germany)),
              "Number of Combinations = 8.145.060");
    // The C locale still groups, with its comma.
    EXPECT_EQ(CalculatorText({6, 45, 6}, Lang::Eng, QLocale::c()), "Number of Combinations = 8,145,060");
}

TEST(Calculator, RoundingToEighteenDigits)
{
    const QLocale c = QLocale::c();
    EXPECT_EQ(FormatCombinationOdds(2.5L, c), "2");   // halves to even
    EXPECT_EQ(FormatCombinationOdds(3.5L, c), "4");
    EXPECT_EQ(FormatCombinationOdds(999.4L, c), "999");
    EXPECT_EQ(FormatCombinationOdds(1234567890123456789.0L, c), "1,234,567,890,123,456,790");
    EXPECT_EQ(FormatCombinationOdds(-1.0L, c), "");
}

} // namespace
