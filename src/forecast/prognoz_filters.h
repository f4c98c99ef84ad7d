#pragma once
// The forecast filter set: its fields, how SetFilters fills them from the filter panel for a
// forecast draw, and the test of every filter on one combination (the literal, per-combination
// form; the engine in prognoz_engine.h evaluates the same tests incrementally and must agree
// with these exactly).
//
// Filter numbers (they name the filters in the statistics): 01 even, 02 consecutive, 03 sum,
// 04 first/last, 05 hot/warm/cold codes, 06 differences codes, 07 Karnauh auto-filter,
// 08 first/last auto, 10..19 free ranges 0..9. There is no filter 09. A filter whose set is empty
// lets every combination pass.
#include "common/types.h"
#include "common/controls.h"

#include <QMap>
#include <QString>
#include <array>
#include <functional>

// The filter numbers in the order the tests run.
inline constexpr std::array<int, 18> PrognozFilterNumbers = {1,  2,  3,  4,  5,  6,  7,  8,  10,
                                                             11, 12, 13, 14, 15, 16, 17, 18, 19};

// The First/Last Auto percentages Filter1..3 as stored in the settings store (a missing value
// reads as 0).
struct FirstLastAutoPercents {
    int filter1 = 0;
    int filter2 = 0;
    int filter3 = 0;
};

// What the filters take from the analyses of the draw history. The integrator wires these to
// the real analyses (hot/warm/cold, Karnauh auto-filter, first/last statistics, the settings
// store); tests use fakes. An unset provider gives the neutral value: no numbers, no groups,
// percentages 0, minimum skip 0, empty sets, and a minimum-skip test that always passes.
struct FilterSources {
    struct HotWarmColdSets {
        iArray hot, warm, cold;
    };
    std::function<HotWarmColdSets(int tira)> hotWarmCold;         // hot/warm/cold numbers of a draw
    std::function<iArray2D(int tira, int groupSize)> karnauhAutoFilter; // CreateKarnauhAutoFilter
    std::function<FirstLastAutoPercents()> firstLastAutoPercents; // settings Filter1..3
    std::function<int(int percent)> firstLastMinSkip;             // GetFirstLastMinSkip
    std::function<iArray(int tira, int percent)> firstLastSizeAuto;     // GetFirstLastSizeAuto
    std::function<iArray(int tira, int percent)> firstLastDistanceAuto; // GetFirstLastDistanceAuto
    std::function<iArray(int tira)> drawBalls;                    // GetDrawBalls(tira, unsorted)
    // TestFirstLastMinSkip(tira, first, last, minSkip): False when one of the minSkip draws
    // before tira had exactly this first and last ball.
    std::function<bool(int tira, int first, int last, int minSkip)> testFirstLastMinSkip;
};

class TPrognozFilters {
public:
    iArray Even;      // allowed counts of even numbers
    iArray Sleepy;    // allowed consecutive counts
    iArray SumBalls;  // allowed sums
    iArray FirstBall; // allowed first (smallest) numbers
    iArray LastBall;  // allowed last (largest) numbers
    iArray2D HotColdWinCode; // rows [hot, warm, cold], -1 = any
    iArray Hot, Warm, Cold;  // the hot, warm and cold numbers of the forecast draw
    iArray2D DifferencesWinCode; // rows [zone 1, zone 2, zone 3], -1 = any
    iArray2D KarnauhAutoFilter;  // groups: a combination may share at most one number with each
    int FirstLastMinSkip = 0;    // 0 = off
    iArray FirstLastSize;        // allowed last - first
    iArray FirstLastDistance;    // allowed distances from the previous draw's (first, last)
    iArray FirstLastPreviousTira; // the balls of the draw before the forecast draw
    iArray DiffZone1, DiffZone2, DiffZone3;
    std::array<iArray, 10> AnyRange;    // free number sets 0..9
    std::array<iArray, 10> AnyRangeWin; // allowed counts of each set's members

    // Context the tests need besides the fields: the lottery's N (consecutive wrap-around and
    // differences), the forecast draw, and the minimum-skip test of the draw history.
    int LottoN = 0;
    int NextTira = 0;
    std::function<bool(int tira, int first, int last, int minSkip)> MinSkipTest;

    // Empties every field (all filters off).
    void Clear();

    // Fills every field from the panel values for the forecast draw nextTira. Check boxes read
    // "1" as checked; a control missing from `values` reads as its panel default. Returns the
    // texts rewritten in their normal form (control name -> new text), for the window to write
    // back: the text of every checked range/code filter, the first/last text when its box is
    // checked, and all ten Win texts always.
    QMap<QString, QString> SetFilters(const ControlValues &values, int nextTira, int lottoN,
                                      const FilterSources &sources);

    // One filter test by its number (1..8, 10..19); True = passes. Any other number passes.
    bool Test(int filterNo, const iArray &combi) const;
    // Every filter in order; the number of the first filter that rejects, or 0 when all pass.
    int FirstRejecting(const iArray &combi) const;
};

// ---- the tests, one per filter (the combination is an ascending array of K numbers)
bool TestEvenFilter(const iArray &combi, const iArray &even);                        // 01
bool TestSleepyFilter(const iArray &combi, const iArray &sleepy, int lottoN);        // 02
bool TestSumFilter(const iArray &combi, const iArray &sumBalls);                     // 03
bool TestFirstLastFilter(const iArray &combi, const iArray &firstBall, const iArray &lastBall); // 04
bool TestHotColdFilter(const iArray &combi, const iArray2D &codes, const iArray &hot,
                       const iArray &warm, const iArray &cold);                      // 05
bool TestDifferencesFilter(const iArray &combi, const iArray2D &codes, const iArray &zone1,
                           const iArray &zone2, const iArray &zone3, int lottoN);    // 06
bool TestKarnauhAutoFilter(const iArray &combi, const iArray2D &groups);             // 07
bool TestFirstLastAutoFilter(const iArray &combi, int minSkip, const iArray &sizes, int nextTira,
                             const iArray &previousTira, const iArray &distances,
                             const std::function<bool(int, int, int, int)> &minSkipTest); // 08
bool TestAnyRangeFilter(const iArray &combi, const iArray &range, const iArray &win); // 10..19
