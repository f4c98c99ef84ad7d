/*
 * Reads the forecast panel's values into the filter fields and tests a combination against each
 * filter number. SetFilters clears everything, parses each checked box's edit into ranges or codes
 * limited to values a combination can meet, fills hot/warm/cold sets, Karnauh groups and
 * first/last data from the FilterSources providers, and returns the edits in normal form. Test
 * sends a filter number to the free test functions, and FirstRejecting walks PrognozFilterNumbers
 * in order. Most filters accept every combination when their field is empty.
 */
#include "forecast/prognoz_filters.h"

#include "common/arrays.h"
#include "common/combi_counters.h"
#include "forecast/prognoz_panel.h"

#include <algorithm>

namespace {

bool Contains(const iArray &set, int v) { return std::find(set.begin(), set.end(), v) != set.end(); }

// A control's value as text: the given one, or the panel default when absent.
QString TextOf(const ControlValues &values, const char *name)
{
    const QString n = QString::fromLatin1(name);
    if (values.Has(n)) return values.Text(n);
    for (const ControlDef &c : PrognozPanelDef().controls)
        if (n == QLatin1String(c.name)) return QString::fromUtf8(c.def);
    return {};
}

// Only "1" or "true" (any case, surrounding spaces ignored) counts as checked; any other text,
// including an empty one, is unchecked.
bool CheckedOf(const ControlValues &values, const char *name)
{
    const QString t = TextOf(values, name).trimmed();
    return t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// Each entry of `values` found in `set` counts once, so a repeated value counts each time; the
// search is linear in both arrays.
int CountIn(const iArray &values, const iArray &set)
{
    int n = 0;
    for (int v : values)
        if (Contains(set, v)) ++n;
    return n;
}

} // namespace

void TPrognozFilters::Clear()
{
    *this = TPrognozFilters();
}

QMap<QString, QString> TPrognozFilters::SetFilters(const ControlValues &values, int nextTira,
                                                   int lottoN, const FilterSources &sources)
{
    using namespace PrognozCtl;
    // Starts from empty fields so that every unchecked filter stays empty and accepts everything;
    // this also resets MinSkipTest and LottoN before they are set again.
    Clear();
    LottoN = lottoN;
    NextTira = nextTira;
    QMap<QString, QString> rewritten;

    // Each field is read whole; only the values a combination can meet are filled in: counts of
    // balls 0..N, balls 0..N, sums 0..N(N+1)/2 (a range of any length keeps its meaning).
    const int n = qMax(lottoN, 0);
    // For N = 49: counts and balls run 0..49, sums 0..1225; a negative N gives the single value 0
    // for each.
    const RangeDomain counts{0, n}, balls{0, n}, sums{0, n * (n + 1) / 2};
    auto rangeIfChecked = [&](const char *box, const char *edit, iArray &field, RangeDomain domain) {
        if (!CheckedOf(values, box)) return;
        const Edited<iArray> e = ParseRangeEdit(TextOf(values, edit), domain);
        field = e.value;
        rewritten.insert(QString::fromLatin1(edit), e.text);
    };
    auto codesIfChecked = [&](const char *box, const char *edit, iArray2D &field) {
        if (!CheckedOf(values, box)) return;
        const Edited<iArray2D> e = ParseCodesEdit(TextOf(values, edit));
        field = e.value;
        rewritten.insert(QString::fromLatin1(edit), e.text);
    };

    rangeIfChecked(CheckEven, EditEven, Even, counts);
    rangeIfChecked(CheckSleepy, EditSleepy, Sleepy, counts);
    rangeIfChecked(CheckSum, EditSum, SumBalls, sums);

    if (CheckedOf(values, CheckFirstBall)) {
        const Edited<iArray2D> g = ParseRangeGroupsEdit(TextOf(values, EditFirstBall), balls);
        rewritten.insert(QString::fromLatin1(EditFirstBall), g.text);
        // The first group is the allowed first balls, the second the allowed last balls; with one
        // group LastBall stays empty and any last ball passes, and further groups are ignored.
        if (!g.value.empty()) FirstBall = g.value[0];
        if (g.value.size() >= 2) LastBall = g.value[1];
    }

    codesIfChecked(CheckHotCold, EditHotCold, HotColdWinCode);
    // Filled whenever the provider exists, even with the box unchecked; the filter still passes
    // everything then, because its codes stay empty.
    if (sources.hotWarmCold) {
        FilterSources::HotWarmColdSets h = sources.hotWarmCold(nextTira);
        Hot = std::move(h.hot);
        Warm = std::move(h.warm);
        Cold = std::move(h.cold);
    }

    codesIfChecked(CheckDifferences, EditDifferences, DifferencesWinCode);
    // The zones depend only on N and are filled regardless of any checkbox.
    DifferenceZones zones = GetDifferenceZones(lottoN);
    DiffZone1 = std::move(zones.zone1);
    DiffZone2 = std::move(zones.zone2);
    DiffZone3 = std::move(zones.zone3);

    if (sources.karnauhAutoFilter) {
        // Groups of both sizes go into one list, so checking both boxes makes filter 07 test the
        // union of the two sets of groups.
        if (CheckedOf(values, CheckKarnauh2)) AppendRows(KarnauhAutoFilter, sources.karnauhAutoFilter(nextTira, 2));
        if (CheckedOf(values, CheckKarnauh3)) AppendRows(KarnauhAutoFilter, sources.karnauhAutoFilter(nextTira, 3));
    }

    if (CheckedOf(values, CheckFirstLastAuto)) {
        const FirstLastAutoPercents p =
            sources.firstLastAutoPercents ? sources.firstLastAutoPercents() : FirstLastAutoPercents{};
        if (sources.firstLastMinSkip) FirstLastMinSkip = sources.firstLastMinSkip(p.filter1);
        if (sources.firstLastSizeAuto) FirstLastSize = sources.firstLastSizeAuto(nextTira, p.filter2);
        if (sources.firstLastDistanceAuto)
            FirstLastDistance = sources.firstLastDistanceAuto(nextTira, p.filter3);
        if (sources.drawBalls) FirstLastPreviousTira = sources.drawBalls(nextTira - 1);
    }
    // Set whether or not filter 08 is checked; the test calls it only when FirstLastMinSkip is at
    // least 1.
    MinSkipTest = sources.testFirstLastMinSkip;

    for (int i = 0; i < 10; ++i) {
        if (CheckedOf(values, AnyRangeCheckName(i).toLatin1().constData())) {
            const QByteArray edit = AnyRangeEditName(i).toLatin1();
            const Edited<iArray> e = ParseRangeEdit(TextOf(values, edit.constData()), balls);
            AnyRange[size_t(i)] = e.value;
            rewritten.insert(AnyRangeEditName(i), e.text);
        }
        // The win counts are parsed and reported for all ten ranges, checked or not, so the panel
        // always gets their normal form.
        const QByteArray win = AnyRangeWinName(i).toLatin1();
        const Edited<iArray> w = ParseRangeEdit(TextOf(values, win.constData()), counts);
        AnyRangeWin[size_t(i)] = w.value;
        rewritten.insert(AnyRangeWinName(i), w.text);
    }
    return rewritten;
}

bool TPrognozFilters::Test(int filterNo, const iArray &combi) const
{
    switch (filterNo) {
    case 1: return TestEvenFilter(combi, Even);
    case 2: return TestSleepyFilter(combi, Sleepy, LottoN);
    case 3: return TestSumFilter(combi, SumBalls);
    case 4: return TestFirstLastFilter(combi, FirstBall, LastBall);
    case 5: return TestHotColdFilter(combi, HotColdWinCode, Hot, Warm, Cold);
    case 6: return TestDifferencesFilter(combi, DifferencesWinCode, DiffZone1, DiffZone2, DiffZone3, LottoN);
    case 7: return TestKarnauhAutoFilter(combi, KarnauhAutoFilter);
    case 8:
        return TestFirstLastAutoFilter(combi, FirstLastMinSkip, FirstLastSize, NextTira,
                                       FirstLastPreviousTira, FirstLastDistance, MinSkipTest);
    default:
        if (filterNo >= 10 && filterNo <= 19)
            return TestAnyRangeFilter(combi, AnyRange[size_t(filterNo - 10)], AnyRangeWin[size_t(filterNo - 10)]);
        // Numbers without a filter, such as 0, 9 or above 19, accept every combination.
        return true;
    }
}

int TPrognozFilters::FirstRejecting(const iArray &combi) const
{
    // The first failing number in chain order is returned (0 when all pass), so that order decides
    // which filter is credited with a rejection.
    for (int no : PrognozFilterNumbers)
        if (!Test(no, combi)) return no;
    return 0;
}

bool TestEvenFilter(const iArray &combi, const iArray &even)
{
    return even.empty() || Contains(even, CountEven(combi));
}

bool TestSleepyFilter(const iArray &combi, const iArray &sleepy, int lottoN)
{
    return sleepy.empty() || Contains(sleepy, CountSleepy(combi, lottoN));
}

bool TestSumFilter(const iArray &combi, const iArray &sumBalls)
{
    if (sumBalls.empty()) return true;
    qint64 sum = 0;
    for (int v : combi) sum += v;
    // A sum outside the int range can match no entry and rejects.
    return sum >= INT_MIN && sum <= INT_MAX && Contains(sumBalls, int(sum));
}

bool TestFirstLastFilter(const iArray &combi, const iArray &firstBall, const iArray &lastBall)
{
    return (firstBall.empty() || Contains(firstBall, CombiFirst(combi)))
        && (lastBall.empty() || Contains(lastBall, CombiLast(combi)));
}

bool TestHotColdFilter(const iArray &combi, const iArray2D &codes, const iArray &hot,
                       const iArray &warm, const iArray &cold)
{
    if (codes.empty()) return true;
    // Each of the three counts is taken separately; a number in two of the sets counts in both.
    const int h = CountIn(combi, hot), w = CountIn(combi, warm), c = CountIn(combi, cold);
    for (const iArray &code : codes)
        if (CodeMatches(code, h, w, c)) return true;
    return false;
}

bool TestDifferencesFilter(const iArray &combi, const iArray2D &codes, const iArray &zone1,
                           const iArray &zone2, const iArray &zone3, int lottoN)
{
    if (codes.empty()) return true;
    const iArray d = GetDifferences(combi, lottoN, false);
    const int z1 = CountIn(d, zone1), z2 = CountIn(d, zone2), z3 = CountIn(d, zone3);
    for (const iArray &code : codes)
        if (CodeMatches(code, z1, z2, z3)) return true;
    return false;
}

bool TestKarnauhAutoFilter(const iArray &combi, const iArray2D &groups)
{
    for (const iArray &g : groups)
        if (CountIn(g, combi) > 1) return false;
    return true;
}

bool TestFirstLastAutoFilter(const iArray &combi, int minSkip, const iArray &sizes, int nextTira,
                             const iArray &previousTira, const iArray &distances,
                             const std::function<bool(int, int, int, int)> &minSkipTest)
{
    const int f = CombiFirst(combi), l = CombiLast(combi);
    // The providers' minimum-skip test runs first and is skipped when no test is given; then the
    // spread l - f and the distance to the previous draw are checked.
    if (minSkip >= 1 && minSkipTest && !minSkipTest(nextTira, f, l, minSkip)) return false;
    if (!sizes.empty() && !Contains(sizes, l - f)) return false;
    if (!distances.empty() && !Contains(distances, FirstLastDistanceOf(combi, previousTira))) return false;
    return true;
}

bool TestAnyRangeFilter(const iArray &combi, const iArray &range, const iArray &win)
{
    // With range 1..10, win {2, 3} and combination 4 7 15 22 30 41, two numbers fall in the range
    // and it passes; with a range set, an empty win list rejects every combination.
    return range.empty() || Contains(win, CountIn(combi, range));
}
