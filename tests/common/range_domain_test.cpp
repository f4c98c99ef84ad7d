// Range fields read for a consumer that uses only a small domain of values: the meaning of a
// range of any length is kept, the text written back is its compact form.
#include "common/arrays.h"
#include "forecast/prognoz_filters.h"

#include <gtest/gtest.h>

namespace {
iArray Range(int a, int b)
{
    iArray r;
    for (int v = a; v <= b; ++v) r.push_back(v);
    return r;
}
iArray Plus(iArray a, int v)
{
    a.push_back(v);
    return a;
}
} // namespace

TEST(RangeDomain, LongRangesKeepTheirMeaning)
{
    struct Case {
        const char *text;
        RangeDomain domain;
        iArray value;
        const char *normal;
    } cases[] = {
        {" 1 .. 2000000000", {0, 630}, Plus(Range(1, 630), 631), " 1 ... 2000000000"},
        {"1 .. 1000", {0, 630}, Plus(Range(1, 630), 631), " 1 ... 1000"},
        {" 72 .. 107 120 .. 124", {0, 630}, Plus(Range(72, 107), 120) /* then 121.. */, nullptr},
        {"2000000000 .. 5", {0, 10}, Plus(Range(5, 10), 11), " 5 ... 2000000000"},
        // Every value outside: the smallest of them stays, so nothing is accepted.
        {"100000 .. 2000000000", {0, 630}, {100000}, " 100000 ... 2000000000"},
        {"0 .. 4", {0, 36}, Range(0, 4), " 0 ... 4"},
        {"", {0, 36}, {}, ""},
        {"9 .. 3  20 21", {0, 36}, {3, 4, 5, 6, 7, 8, 9, 20, 21}, " 3 ... 9 20 21"},
        {"1 .. 2147483647 .. 0", {0, 3}, Plus(Range(0, 3), 4), " 0 ... 2147483647"},
    };
    for (const Case &c : cases) {
        const Edited<iArray> e = ParseRangeEdit(QString::fromLatin1(c.text), c.domain);
        if (c.normal) {
            EXPECT_EQ(e.value, c.value) << c.text;
            EXPECT_EQ(e.text, QString::fromLatin1(c.normal)) << c.text;
        }
        // The text written back reads as the same value, and without a domain as the same text
        // the unbounded form writes for short ranges.
        EXPECT_EQ(ParseRangeEdit(e.text, c.domain).value, e.value) << c.text;
        EXPECT_EQ(ParseRangeEdit(e.text, c.domain).text, e.text) << c.text;
    }
    EXPECT_EQ(ParseRangeEdit(" 72 .. 107 120 .. 124", {0, 630}).text, ParseRangeEdit(" 72 .. 107 120 .. 124").text);
    // Signed forms and groups.
    const Edited<iArray> s = ParseRangeControl("-2000000000 .. 2", {0, 5});
    EXPECT_EQ(s.value, (iArray{-2000000000, 0, 1, 2}));
    EXPECT_EQ(s.text, QStringLiteral(" -2000000000 ... 2"));
    const Edited<iArray2D> g = ParseRangeGroupsEdit("1 .. 2000000000 / 30 .. 2147483647 / ", {0, 36});
    EXPECT_EQ(g.value, (iArray2D{Plus(Range(1, 36), 37), Plus(Range(30, 36), 37), {}}));
    EXPECT_EQ(g.text, QStringLiteral(" 1 ... 2000000000 /  30 ... 2147483647 / "));
}

TEST(RangeDomain, ForecastFiltersReadRangesWhole)
{
    // The sum filter of 5 of 36 over a range of two billion values accepts every combination;
    // one beyond every possible sum accepts none, as the field says.
    const iArray combis[] = {{1, 2, 3, 4, 5}, {32, 33, 34, 35, 36}, {3, 11, 17, 25, 30}};
    struct Case {
        const char *sums;
        bool accepts;
        const char *normal;
    } cases[] = {{"1 .. 2000000000", true, " 1 ... 2000000000"},
                 {"1 .. 1000", true, " 1 ... 1000"},
                 {"1000 .. 2000000000", false, " 1000 ... 2000000000"}};
    for (const Case &c : cases) {
        ControlValues v;
        v.Set("checkFilterSumBalls", "1");
        v.Set("poleFilterSumBalls", QString::fromLatin1(c.sums));
        v.Set("checkFilterEven", "1");
        v.Set("poleFilterChetnie", "0 .. 2000000000");
        v.Set("checkFilterFirstBall", "1");
        v.Set("poleFilterFirstBall", "0 .. 2000000000 / 1 .. 2147483647");
        TPrognozFilters f;
        const QMap<QString, QString> texts = f.SetFilters(v, 10, 36, FilterSources{});
        for (const iArray &combi : combis) {
            EXPECT_EQ(f.Test(3, combi), c.accepts) << c.sums;
            EXPECT_TRUE(f.Test(1, combi));
            EXPECT_TRUE(f.Test(4, combi));
        }
        EXPECT_EQ(texts.value("poleFilterSumBalls"), QString::fromLatin1(c.normal));
        EXPECT_EQ(texts.value("poleFilterChetnie"), QStringLiteral(" 0 ... 2000000000"));
        EXPECT_EQ(texts.value("poleFilterFirstBall"), QStringLiteral(" 0 ... 2000000000 /  1 ... 2147483647"));
        EXPECT_LE(f.SumBalls.size(), 36u * 37 / 2 + 2);
    }
}
