// The forecast filters: the counters of a combination, the seventeen tests on the worked cases,
// SetFilters from the panel values, clearing and the first/last boxes.
#include "common/combi_counters.h"
#include "forecast/prognoz_filters.h"
#include "forecast/prognoz_panel.h"

#include <gtest/gtest.h>

namespace {

TEST(CombiCounters, EvenConsecutiveFirstLast)
{
    struct Case {
        iArray combi;
        int n, even, sleepy;
    } cases[] = {
        {{1, 2, 3, 20, 36}, 36, 3, 3},  // 1-2, 2-3 and 36-1 around the circle
        {{5, 6, 7}, 36, 1, 2},          // a run of three counts 2
        {{36, 1, 17}, 36, 1, 1},        // unsorted input
        {{1, 35}, 36, 0, 0},            // 35 is not N
        {{2, 4, 6, 8, 10}, 36, 5, 0},
        {{}, 36, 0, 0},
        {{1}, 1, 0, 1},                 // holds both 1 and N
    };
    for (const Case &c : cases) {
        // Even numbers are counted directly; consecutive pairs include N followed by 1 around the
        // circle.
        EXPECT_EQ(CountEven(c.combi), c.even) << testing::PrintToString(c.combi);
        EXPECT_EQ(CountSleepy(c.combi, c.n), c.sleepy) << testing::PrintToString(c.combi);
    }
    // The first and last are the smallest and largest members, whatever the order; an empty
    // combination gives 0.
    EXPECT_EQ(CombiFirst({7, 3, 9}), 3);
    EXPECT_EQ(CombiLast({7, 3, 9}), 9);
    EXPECT_EQ(CombiFirst({}), 0);
}

TEST(CombiCounters, DifferencesAndZones)
{
    // 6 of 45: gaps 8 1 13 5 11 and the wrap-around 3 + 45 - 41 = 7; the largest (13) dropped.
    EXPECT_EQ(GetDifferences({3, 11, 12, 25, 30, 41}, 45, false), (iArray{1, 5, 7, 8, 11}));
    EXPECT_EQ(GetDifferences({3, 11, 12, 25, 30, 41}, 45, true), (iArray{1, 5, 7, 8, 11, 13}));
    EXPECT_EQ(GetDifferences({41, 3, 30, 11, 25, 12}, 45, false), (iArray{1, 5, 7, 8, 11}));
    // Two equal gaps stay; of two equal largest gaps only one goes.
    EXPECT_EQ(GetDifferences({1, 4, 7}, 9, false), (iArray{3, 3}));
    EXPECT_EQ(GetDifferences({1, 10, 19, 28}, 36, false), (iArray{9, 9, 9}));
    EXPECT_TRUE(GetDifferences({5}, 36, false).empty());
    // A number above N: the neighbour gaps as they are.
    EXPECT_EQ(GetDifferences({1, 9, 40}, 36, false), (iArray{8, 31}));

    // For 45, zone 1 is 1..3, zone 2 is 4..7 and zone 3 is 8..N.
    const DifferenceZones z = GetDifferenceZones(45);
    EXPECT_EQ(z.zone1, (iArray{1, 2, 3}));
    EXPECT_EQ(z.zone2, (iArray{4, 5, 6, 7}));
    ASSERT_EQ(z.zone3.size(), 38u);
    EXPECT_EQ(z.zone3.front(), 8);
    EXPECT_EQ(z.zone3.back(), 45);
    // Zone 3 still starts at 8 when N is only 6.
    EXPECT_EQ(GetDifferenceZones(6).zone3, iArray{8});
    // Gaps 1 | 5 7 | 8 11 fall 1, 2 and 2 into the three zones, giving the code 1 2 2.
    EXPECT_EQ(GetDifferencesWinCode({1, 5, 7, 8, 11}, z), (iArray{1, 2, 2}));
    EXPECT_TRUE(GetDifferencesWinCode({}, z).empty());
    iArray many(19, 1); // 20 of 80 with nineteen gaps of 1
    // Nineteen gaps in zone 1 do not fit one digit; that digit comes back as -1.
    EXPECT_EQ(GetDifferencesWinCode(many, GetDifferenceZones(80)), (iArray{-1, 0, 0}));
}

TEST(CombiCounters, FirstLastDistance)
{
    // The points (1, 30) and (4, 34) are 3 and 4 apart, so sqrt(9 + 16) = 5.
    EXPECT_EQ(FirstLastPointDistance(1, 30, 4, 34), 5);
    EXPECT_EQ(FirstLastDistanceOf({2, 9, 20}, {}), 20); // sqrt(4 + 400) = 20.1
    // The previous draw is taken as unsorted numbers: its first 5 and last 30 equal those of the
    // combination, so the distance is 0.
    EXPECT_EQ(FirstLastDistanceOf({5, 9, 30}, {30, 5, 12}), 0);
}

iArray Range(int lo, int hi)
{
    iArray a;
    for (int v = lo; v <= hi; ++v) a.push_back(v);
    return a;
}

// The worked cases of the filters, each as (filter set, combination, passes).
TEST(PrognozFilters, WorkedCases)
{
    TPrognozFilters f;
    f.LottoN = 36;
    // Each case applies its setter to a fresh filter set with LottoN 36 and asks Test for one
    // filter number.
    struct Case {
        const char *what;
        std::function<void(TPrognozFilters &)> set;
        int filterNo;
        iArray combi;
        bool passes;
    };
    const DifferenceZones z45 = GetDifferenceZones(45);
    const std::vector<Case> cases = {
        {"even 1..4, no even", [](TPrognozFilters &f) { f.Even = Range(1, 4); }, 1, {1, 3, 5, 7, 9}, false},
        {"even 1..4, five even", [](TPrognozFilters &f) { f.Even = Range(1, 4); }, 1, {2, 4, 6, 8, 10}, false},
        {"even 1..4, two even", [](TPrognozFilters &f) { f.Even = Range(1, 4); }, 1, {2, 4, 5, 7, 9}, true},
        {"even off", [](TPrognozFilters &) {}, 1, {1, 3, 5, 7, 9}, true},
        {"consecutive 0 1: 1 2 3 20 36 has three", [](TPrognozFilters &f) { f.Sleepy = {0, 1}; }, 2, {1, 2, 3, 20, 36}, false},
        {"consecutive 0 1: one pair", [](TPrognozFilters &f) { f.Sleepy = {0, 1}; }, 2, {1, 2, 9, 20, 30}, true},
        {"sum", [](TPrognozFilters &f) { f.SumBalls = Range(72, 107); }, 3, {10, 11, 12, 20, 30}, true},
        {"sum outside", [](TPrognozFilters &f) { f.SumBalls = Range(72, 107); }, 3, {1, 2, 3, 4, 5}, false},
        {"first only", [](TPrognozFilters &f) { f.FirstBall = Range(1, 10); }, 4, {10, 11, 12, 13, 14}, true},
        {"first only, 11", [](TPrognozFilters &f) { f.FirstBall = Range(1, 10); }, 4, {11, 12, 13, 14, 15}, false},
        {"last only", [](TPrognozFilters &f) { f.LastBall = Range(25, 36); }, 4, {1, 2, 3, 4, 24}, false},
        {"hot 2XX", [](TPrognozFilters &f) { f.HotColdWinCode = {{2, -1, -1}}; f.Hot = {1, 2, 3}; f.Cold = {10, 11, 12}; },
         5, {1, 2, 10, 11, 12}, true},
        {"hot 2XX, three hot", [](TPrognozFilters &f) { f.HotColdWinCode = {{2, -1, -1}}; f.Hot = {1, 2, 3}; },
         5, {1, 2, 3, 11, 12}, false},
        {"212 122 0XX: the second fits", [](TPrognozFilters &f) {
             // Code digits count hot, warm and cold members in that order; 1 3 4 5 6 has one hot,
             // two warm and two cold, matching 1 2 2.
             f.HotColdWinCode = {{2, 1, 2}, {1, 2, 2}, {0, -1, -1}};
             f.Hot = {1, 2}; f.Warm = {3, 4}; f.Cold = {5, 6}; }, 5, {1, 3, 4, 5, 6}, true},
        {"212 122 0XX: none fits", [](TPrognozFilters &f) {
             // 1 2 3 4 5 has two hot, two warm and one cold, 2 2 1, which no code matches.
             f.HotColdWinCode = {{2, 1, 2}, {1, 2, 2}, {0, -1, -1}};
             f.Hot = {1, 2}; f.Warm = {3, 4}; f.Cold = {5, 6}; }, 5, {1, 2, 3, 4, 5}, false},
        {"differences 211 rejects [1,2,2]", [&](TPrognozFilters &f) {
             // The gaps of this combination give 1 2 2, as worked in the differences test, so the
             // code 2 1 1 does not match.
             f.LottoN = 45; f.DifferencesWinCode = {{2, 1, 1}};
             f.DiffZone1 = z45.zone1; f.DiffZone2 = z45.zone2; f.DiffZone3 = z45.zone3; }, 6, {3, 11, 12, 25, 30, 41}, false},
        {"differences 122 accepts [1,2,2]", [&](TPrognozFilters &f) {
             f.LottoN = 45; f.DifferencesWinCode = {{1, 2, 2}};
             f.DiffZone1 = z45.zone1; f.DiffZone2 = z45.zone2; f.DiffZone3 = z45.zone3; }, 6, {3, 11, 12, 25, 30, 41}, true},
        {"Karnauh: one shared number", [](TPrognozFilters &f) { f.KarnauhAutoFilter = {{4, 9}, {5, 6, 7}}; }, 7, {4, 5, 10, 20, 30}, true},
        {"Karnauh: two shared", [](TPrognozFilters &f) { f.KarnauhAutoFilter = {{4, 9}, {5, 6, 7}}; }, 7, {4, 6, 7, 20, 30}, false},
        {"Karnauh: a repeated member counts twice", [](TPrognozFilters &f) { f.KarnauhAutoFilter = {{5, 5}}; }, 7, {5, 10, 20, 30, 31}, false},
        {"auto: all sub-filters off", [](TPrognozFilters &) {}, 8, {1, 2, 3, 4, 36}, true},
        {"auto: size", [](TPrognozFilters &f) { f.FirstLastSize = {35}; }, 8, {1, 2, 3, 4, 36}, true},
        {"auto: size outside", [](TPrognozFilters &f) { f.FirstLastSize = {34}; }, 8, {1, 2, 3, 4, 36}, false},
        {"auto: minimum skip", [](TPrognozFilters &f) {
             // A nonzero FirstLastMinSkip switches the skip test on; this test rejects exactly
             // first 1 with last 36.
             f.FirstLastMinSkip = 5;
             f.MinSkipTest = [](int, int first, int last, int) { return !(first == 1 && last == 36); }; }, 8, {1, 2, 3, 4, 36}, false},
        {"auto: distance from the previous draw", [](TPrognozFilters &f) {
             // The previous draw's first and last are 4 and 30; the combination's are 1 and 34, a
             // distance of 5, which is in the set.
             f.FirstLastPreviousTira = {4, 30, 17}; f.FirstLastDistance = {5}; }, 8, {1, 2, 3, 4, 34}, true},
        {"any range 1..9, Win 0 1: one", [](TPrognozFilters &f) { f.AnyRange[0] = Range(1, 9); f.AnyRangeWin[0] = {0, 1}; },
         10, {9, 10, 20, 30, 31}, true},
        {"any range 1..9, Win 0 1: two", [](TPrognozFilters &f) { f.AnyRange[0] = Range(1, 9); f.AnyRangeWin[0] = {0, 1}; },
         10, {1, 9, 20, 30, 31}, false},
        {"any range with an empty Win rejects all", [](TPrognozFilters &f) { f.AnyRange[9] = Range(1, 9); },
         19, {20, 21, 22, 23, 24}, false},
        {"no filter 09", [](TPrognozFilters &) {}, 9, {1, 2, 3, 4, 5}, true},
    };
    for (const Case &c : cases) {
        TPrognozFilters g;
        g.LottoN = 36;
        c.set(g);
        EXPECT_EQ(g.Test(c.filterNo, c.combi), c.passes) << c.what;
    }
}

TEST(PrognozFilters, FirstRejectingRunsInOrder)
{
    // FirstRejecting tries the filters in order and returns the number of the first that rejects,
    // or 0 when all pass.
    TPrognozFilters f;
    f.LottoN = 36;
    f.Even = {5};
    f.AnyRange[3] = {1};
    // 1 2 3 4 5 has two even numbers, not five, so filter 1 stops it before range 3 is reached.
    EXPECT_EQ(f.FirstRejecting({1, 2, 3, 4, 5}), 1);
    // Five even numbers pass filter 1; range 3 has an empty Win, so filter 13 rejects.
    EXPECT_EQ(f.FirstRejecting({2, 4, 6, 8, 10}), 13);
    // The combination holds no 1, a count of 0, which the Win {0} allows.
    f.AnyRangeWin[3] = {0};
    EXPECT_EQ(f.FirstRejecting({2, 4, 6, 8, 10}), 0);
}

// ---- SetFilters --------------------------------------------------------------------------------

struct Calls {
    // Records each history call with its arguments, in the order SetFilters makes them.
    QStringList log;
};

// Each source returns fixed values; all but the percents and the skip test log their call, and the
// skip test rejects any first ball of 1.
FilterSources FakeSources(Calls &calls)
{
    FilterSources s;
    s.hotWarmCold = [&calls](int tira) {
        calls.log << QStringLiteral("hwc %1").arg(tira);
        return FilterSources::HotWarmColdSets{{1, 2}, {3}, {4, 5}};
    };
    s.karnauhAutoFilter = [&calls](int tira, int size) {
        calls.log << QStringLiteral("karnauh %1 %2").arg(tira).arg(size);
        // Size 2 gives one group and any other size gives two, so the test can see the sizes
        // concatenated.
        return size == 2 ? iArray2D{{1, 2}} : iArray2D{{3, 4, 5}, {6, 7, 8}};
    };
    s.firstLastAutoPercents = [] { return FirstLastAutoPercents{25, 35, 40}; };
    s.firstLastMinSkip = [&calls](int percent) {
        calls.log << QStringLiteral("minskip %1").arg(percent);
        return 108;
    };
    s.firstLastSizeAuto = [&calls](int tira, int percent) {
        calls.log << QStringLiteral("size %1 %2").arg(tira).arg(percent);
        return iArray{20, 25};
    };
    s.firstLastDistanceAuto = [&calls](int tira, int percent) {
        calls.log << QStringLiteral("distance %1 %2").arg(tira).arg(percent);
        return iArray{3};
    };
    s.drawBalls = [&calls](int tira) {
        calls.log << QStringLiteral("balls %1").arg(tira);
        return iArray{9, 1, 30};
    };
    s.testFirstLastMinSkip = [](int, int first, int, int) { return first != 1; };
    return s;
}

TEST(PrognozFilters, SetFiltersFromPanelDefaults)
{
    ControlValues v;
    // The boxes are ticked without texts, so the sets come from the defaults, matching the panel's
    // default texts.
    for (const char *box : {"checkFilterEven", "checkFilterSleepy", "checkFilterSumBalls", "checkFilterFirstBall",
                            "checkFilterHotCold", "checkFilterDifferences"})
        v.Set(QString::fromLatin1(box), QStringLiteral("1"));
    Calls calls;
    TPrognozFilters f;
    const QMap<QString, QString> texts = f.SetFilters(v, 800, 36, FakeSources(calls));

    EXPECT_EQ(f.Even, Range(1, 4));
    EXPECT_EQ(f.Sleepy, (iArray{0, 1}));
    iArray sums = Range(72, 107);
    // The default sums are 72..107 plus the extra group 120..124.
    for (int s = 120; s <= 124; ++s) sums.push_back(s);
    EXPECT_EQ(f.SumBalls, sums);
    EXPECT_EQ(f.FirstBall, Range(1, 10));
    EXPECT_EQ(f.LastBall, Range(25, 36));
    EXPECT_EQ(f.HotColdWinCode, (iArray2D{{2, 1, 2}, {1, 2, 2}, {0, -1, -1}}));
    EXPECT_EQ(f.DifferencesWinCode, (iArray2D{{2, 1, 1}, {1, 2, 1}, {0, -1, -1}}));
    EXPECT_EQ(f.Hot, (iArray{1, 2}));
    EXPECT_EQ(f.Cold, (iArray{4, 5}));
    EXPECT_EQ(f.DiffZone3.back(), 36);
    // The Karnauh and automatic first/last boxes are off, so those stay empty and their sources
    // are never called.
    EXPECT_TRUE(f.KarnauhAutoFilter.empty());
    EXPECT_EQ(f.FirstLastMinSkip, 0);
    EXPECT_TRUE(f.FirstLastPreviousTira.empty());
    EXPECT_EQ(f.LottoN, 36);
    EXPECT_EQ(f.NextTira, 800);

    // The normal forms written back.
    EXPECT_EQ(texts.value(QStringLiteral("poleFilterChetnie")), QStringLiteral(" 1 ... 4"));
    EXPECT_EQ(texts.value(QStringLiteral("poleFilterSleepy")), QStringLiteral(" 0 1"));
    EXPECT_EQ(texts.value(QStringLiteral("poleFilterSumBalls")), QStringLiteral(" 72 ... 107 120 ... 124"));
    EXPECT_EQ(texts.value(QStringLiteral("poleFilterFirstBall")), QStringLiteral(" 1 ... 10 /  25 ... 36"));
    EXPECT_EQ(texts.value(QStringLiteral("poleFilterHotCold")), QStringLiteral("212  122  0XX  "));
    EXPECT_EQ(texts.value(QStringLiteral("poleFilterDifferences")), QStringLiteral("211  121  0XX  "));
    // The Win texts are normalised even with their boxes off; the range texts are not.
    EXPECT_TRUE(texts.contains(QStringLiteral("poleFilterAnyRange0Win")));
    EXPECT_FALSE(texts.contains(QStringLiteral("poleFilterAnyRange0")));
    // Hot/warm/cold are read always; nothing else from the history.
    EXPECT_EQ(calls.log, QStringList{QStringLiteral("hwc 800")});
}

TEST(PrognozFilters, SetFiltersBoxesOffGiveEmptySets)
{
    Calls calls;
    TPrognozFilters f;
    f.Even = {1};
    // No box is ticked, so the earlier Even value is cleared rather than kept.
    const QMap<QString, QString> texts = f.SetFilters(ControlValues(), 10, 36, FakeSources(calls));
    EXPECT_TRUE(f.Even.empty());
    EXPECT_TRUE(f.FirstBall.empty());
    EXPECT_TRUE(f.HotColdWinCode.empty());
    EXPECT_EQ(f.Hot, (iArray{1, 2})); // whatever the boxes say
    EXPECT_EQ(texts.size(), 10);      // the ten Win texts only
    // With every box off, each filter passes 1 2 3 4 5.
    for (int no : PrognozFilterNumbers) EXPECT_TRUE(f.Test(no, {1, 2, 3, 4, 5})) << no;
}

TEST(PrognozFilters, SetFiltersFirstLastGroups)
{
    struct Case {
        const char *text;
        iArray first, last;
    } cases[] = {
        {" 1 .. 10", Range(1, 10), {}},
        {"/ 25 .. 36", {}, Range(25, 36)},
        {" 1 2 / 30 / 5", {1, 2}, {30}},
        {"", {}, {}},
    };
    for (const Case &c : cases) {
        ControlValues v;
        v.Set(QStringLiteral("checkFilterFirstBall"), QStringLiteral("1"));
        v.Set(QStringLiteral("poleFilterFirstBall"), QString::fromLatin1(c.text));
        TPrognozFilters f;
        // Only the first/last box is ticked, and no history source is given.
        f.SetFilters(v, 10, 36, FilterSources{});
        EXPECT_EQ(f.FirstBall, c.first) << c.text;
        EXPECT_EQ(f.LastBall, c.last) << c.text;
    }
}

TEST(PrognozFilters, SetFiltersAutoKarnauhAndFreeRanges)
{
    ControlValues v;
    v.Set(QStringLiteral("checkFilterFirstLastAuto"), QStringLiteral("1"));
    v.Set(QStringLiteral("checkKarnauhAutoFilter2"), QStringLiteral("1"));
    v.Set(QStringLiteral("checkKarnauhAutoFilter3"), QStringLiteral("1"));
    v.Set(QStringLiteral("checkFilterAnyRange3"), QStringLiteral("1"));
    v.Set(QStringLiteral("poleFilterAnyRange3"), QStringLiteral("9 .. 1"));
    v.Set(QStringLiteral("poleFilterAnyRange3Win"), QStringLiteral(" 0  1"));
    v.Set(QStringLiteral("poleFilterAnyRange5Win"), QStringLiteral("2 .. 4"));
    Calls calls;
    TPrognozFilters f;
    const QMap<QString, QString> texts = f.SetFilters(v, 700, 36, FakeSources(calls));
    // The groups of size 2 come before those of size 3.
    EXPECT_EQ(f.KarnauhAutoFilter, (iArray2D{{1, 2}, {3, 4, 5}, {6, 7, 8}}));
    EXPECT_EQ(f.FirstLastMinSkip, 108);
    EXPECT_EQ(f.FirstLastSize, (iArray{20, 25}));
    EXPECT_EQ(f.FirstLastDistance, iArray{3});
    EXPECT_EQ(f.FirstLastPreviousTira, (iArray{9, 1, 30}));
    // The three percents 25, 35 and 40 go to the minimum skip, size and distance sources in turn,
    // and the previous draw is read at 700 - 1.
    EXPECT_EQ(calls.log, (QStringList{QStringLiteral("hwc 700"), QStringLiteral("karnauh 700 2"),
                                      QStringLiteral("karnauh 700 3"), QStringLiteral("minskip 25"),
                                      QStringLiteral("size 700 35"), QStringLiteral("distance 700 40"),
                                      QStringLiteral("balls 699")}));
    // The reversed text 9 .. 1 gives the ascending range 1..9.
    EXPECT_EQ(f.AnyRange[3], Range(1, 9));
    EXPECT_EQ(f.AnyRangeWin[3], (iArray{0, 1}));
    // Range 5 is not ticked, so its range stays empty while its Win text is still read.
    EXPECT_TRUE(f.AnyRange[5].empty());
    EXPECT_EQ(f.AnyRangeWin[5], Range(2, 4));
    EXPECT_EQ(texts.value(QStringLiteral("poleFilterAnyRange3")), QStringLiteral(" 1 ... 9"));
    EXPECT_EQ(texts.value(QStringLiteral("poleFilterAnyRange5Win")), QStringLiteral(" 2 ... 4"));
    // The minimum-skip test reaches filter 08 through the filter set.
    EXPECT_FALSE(f.Test(8, {1, 5, 10, 20, 25}));
}

// ---- the panel ---------------------------------------------------------------------------------

TEST(PrognozPanel, DescribesEveryFilterControl)
{
    const PanelDef &p = PrognozPanelDef();
    EXPECT_STREQ(p.name, "PanelPrognoz");
    QStringList names;
    for (const ControlDef &c : p.controls) names << QString::fromLatin1(c.name);
    // removeDuplicates returns how many names it removed, so 0 means every control name is unique.
    EXPECT_EQ(names.removeDuplicates(), 0);
    for (const auto &[name, value] : PrognozFiltersClearedValues()) EXPECT_TRUE(names.contains(name)) << name.toStdString();
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(names.contains(AnyRangeCheckName(i)));
        EXPECT_TRUE(names.contains(AnyRangeWinName(i)));
    }
    // Returns the named control, or a static placeholder after recording a failure, so a missing
    // name fails the test without undefined access.
    auto find = [&](const char *name) -> const ControlDef & {
        for (const ControlDef &c : p.controls)
            if (QLatin1String(c.name) == QLatin1String(name)) return c;
        static ControlDef none{"", CtlKind::Label};
        ADD_FAILURE() << name;
        return none;
    };
    EXPECT_STREQ(find("poleFilterHotCold").def, "212  122  0XX ");
    EXPECT_STREQ(find("poleFilterFirstBall").def, " 1 .. 10 / 25 .. 36");
    EXPECT_EQ(ControlCaption(find("checkFilterAnyRange7"), Lang::Rus), QStringLiteral("Произвольный ряд 7"));
    EXPECT_EQ(ControlCaption(find("checkFilterHotCold"), Lang::Eng), QStringLiteral("Hot / Warm / Cold"));
    EXPECT_EQ(find("seFiltersHistory").max, 9999);
}

TEST(PrognozPanel, ClearAndFirstLastBoxes)
{
    const auto cleared = PrognozFiltersClearedValues();
    // 9 + 10 + 6 + 10 + 10 = 45 cleared values.
    EXPECT_EQ(cleared.size(), 9 + 10 + 6 + 10 + 10);
    for (const auto &[name, value] : cleared)
        EXPECT_EQ(value, name.startsWith(QLatin1String("check")) ? QStringLiteral("0") : QString()) << name.toStdString();

    // Ticking either first/last box unticks the other one, so they are never both on.
    EXPECT_EQ(FirstLastBoxToUncheck(QStringLiteral("checkFilterFirstBall"), true), QStringLiteral("checkFilterFirstLastAuto"));
    EXPECT_EQ(FirstLastBoxToUncheck(QStringLiteral("checkFilterFirstLastAuto"), true), QStringLiteral("checkFilterFirstBall"));
    // Unticking, or ticking an unrelated box, unticks nothing.
    EXPECT_TRUE(FirstLastBoxToUncheck(QStringLiteral("checkFilterFirstBall"), false).isEmpty());
    EXPECT_TRUE(FirstLastBoxToUncheck(QStringLiteral("checkFilterEven"), true).isEmpty());
}

} // namespace
