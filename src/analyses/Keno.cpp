// The KENO researches: triplets and pair skips, triplet skip statistic, trigger forecast,
// repeats skip statistic.
#include "analyses/Keno.h"

#include "analyses/Skips.h"
#include "analyses/SkipsEngine.h"
#include "common/arrays.h"
#include "common/controls.h"
#include "common/history.h"
#include "tables/frequency.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

// Upper bound of the history and window spins on the KENO panel.
constexpr int SpinMax = 9999;
// How many random groups one trigger forecast draws and tests.
constexpr int kForecastGroups = 10000;
// Listed in the same order as the items of cbKENOTriggerCode, so combo index i selects
// kTriggerCodes[i]. Every entry is a possible sum of KenoTrigger.
constexpr int kTriggerCodes[] = {3, 12, 102, 30, 21, 120, 111, 201, 210, 300};

// Turns a draw number into the index of that draw's row in lottery.draws, clamped to 0 ..
// draws.size(). The result is also the count of rows before the draw. With firstDrawNumber 1, draw
// 5 gives row 4; a draw past the last row gives draws.size().
int RowOf(const Lottery &lottery, int draw)
{
    return int(std::clamp<qint64>(qint64(draw) - lottery.firstDrawNumber, 0, qint64(lottery.draws.size())));
}

// A frequency table of skips with the options the KENO statistics share.
void PrintSkipTable(Report &r, Lang lang, const std::vector<qint64> &counts, const QString &title,
                    const QString &valueTitle, bool sort)
{
    TFrequency f;
    f.Otbor.TableTitle = title;
    f.Otbor.ValueTitle = valueTitle;
    f.Otbor.Sort = sort;
    // Descending order, used only when `sort` is set.
    f.Otbor.SortUp = false;
    // Skip values that never occurred are left out of the printed table.
    f.Otbor.DelZero = true;
    f.Otbor.MaxPrint = 0;
    f.Otbor.PrintFreqOrder = true;
    f.CreateFrequencyTable(FrequencyFromCounts(counts));
    f.Print(r, lang);
    // Three blank lines separate consecutive tables, as KenoTripletSkipsReport prints three in a
    // row.
    for (int i = 0; i < 3; ++i) r.Add(QString());
}

} // namespace

// ---- random numbers ------------------------------------------------------------------------------

std::uint32_t ReseedSource::Next()
{
    // With a fixed seed, successive calls return seed, seed + 1, seed + 2 and so on: distinct but
    // reproducible. Without one, the clock's tick count is truncated to 32 bits.
    if (seed_) return *seed_ + k_++;
    return std::uint32_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

// Picks `size` distinct elements of `source` without replacement. It returns empty when size is
// not positive or exceeds the source. Duplicates in `source` can still be picked twice.
iArray GetRandomNumbers(int size, const iArray &source, bool sort, bool ascending, ReseedSource &reseed)
{
    iArray out;
    if (size <= 0 || size_t(size) > source.size()) return out;
    std::uint32_t seed = reseed.Next();
    iArray rest = source;
    out.reserve(size_t(size));
    for (int i = 0; i < size; ++i) {
        // Linear congruential step; unsigned arithmetic wraps modulo 2^32.
        seed = seed * 134775813u + 1u;
        // Scales the 32-bit seed into 0 .. rest.size() - 1 by keeping the high half of the
        // product. For example, seed 2^31 with 10 left gives index 5.
        const auto at = size_t((std::uint64_t(seed) * std::uint64_t(rest.size())) >> 32);
        out.push_back(rest[at]);
        // Removing the pick from `rest` keeps later picks from repeating it.
        rest.erase(rest.begin() + qsizetype(at));
    }
    if (sort) SortArray(out, ascending);
    return out;
}

// ---- options ---------------------------------------------------------------------------------------

KenoOptions KenoOptions::FromValues(const ControlValues &v)
{
    KenoOptions o;
    o.history = v.Int(QStringLiteral("seKENOHistory"));
    o.okno = v.Int(QStringLiteral("seKENOOkno"));
    o.rangeSize = v.Int(QStringLiteral("seKENORangeSize"));
    // Kept within 0 .. 9, the indices of kTriggerCodes.
    o.triggerIndex = std::clamp(v.Int(QStringLiteral("cbKENOTriggerCode")), 0, 9);
    o.tripletsSort = v.Bool(QStringLiteral("checkKENOTripletsSort"));
    o.statisticSort = v.Bool(QStringLiteral("checkKENOStatisticSort"));
    o.sortStat = v.Bool(QStringLiteral("checkKENOSortStat"));
    // Kept within 0 .. 6, the seven entries of kTypes.
    o.typeIndex = std::clamp(v.Int(QStringLiteral("comboKENOFotonTypeStat")), 0, 6);
    o.skipsHistory = v.Int(QStringLiteral("seSkipsHistory"));
    o.available = ParseNumbers(v.Text(QStringLiteral("poleSharyEnable")));
    return o;
}

// An out-of-range index gives -1. KenoTrigger never returns -1, because each of its three terms
// adds at least 1.
int KenoTriggerCode(int index) { return index >= 0 && index < 10 ? kTriggerCodes[index] : -1; }

// Each count adds one digit: 100 when it is at most 1, 10 when it is 2, 1 when it is 3 or more.
// The hundreds, tens and units digits thus count how many of the three fall in each class. For
// example, m1 = 0, m2 = 2, m3 = 5 gives 111, and 1, 1, 4 gives 201.
int KenoTrigger(int m1, int m2, int m3)
{
    int code = 0;
    for (int m : {m1, m2, m3}) code += m <= 1 ? 100 : m == 2 ? 10 : 1;
    return code;
}

// ---- Triplets --------------------------------------------------------------------------------------

std::optional<KenoOutcome> KenoTripletsReport(const Lottery &lottery, int draw, const KenoOptions &o,
                                              const ProgressFn &progress)
{
    KenoOutcome out;
    Report &r = out.report;
    r.Add(QStringLiteral("  ###   Combinations           Skip       SkipPairs    Win     <-- Series <--"));
    const int T = ClampAnalysedDraw(lottery, draw);
    const iArray avail = skips::NormalizedAvailable(lottery, o.available);
    const int n = int(avail.size());
    const qint64 count = skips::Choose(n, 3);
    // C(n, 3) triplets would be listed. Beyond MaxSkipGroups the report holds only the head line
    // and an English message, whatever the language.
    if (count > MaxSkipGroups) {
        out.messages << skips::TooManyGroupsMessage(Lang::Eng, count);
        return out;
    }
    // Only draws before T count, so skips are measured from T's row.
    const int rowNext = RowOf(lottery, T);
    skips::Walker w;
    // The total of 2 * count ticks covers one tick per triplet while building and one per printed
    // line.
    w.Start(lottery, avail, 2, progress, 2 * count);

    // Per triplet: its skip and its three pair skips, ascending.
    struct Triplet {
        // Indices into `avail`, not the numbers themselves.
        std::uint8_t p[3];
        int skip;
        int pairs[3];
    };
    std::vector<Triplet> all;
    all.reserve(size_t(count));
    bool ok = true;
    skips::ForEachGroup(n, 3, [&](const int *g) {
        if (!ok) return;
        Triplet t{{std::uint8_t(g[0]), std::uint8_t(g[1]), std::uint8_t(g[2])}, 0, {0, 0, 0}};
        const int pairs[3][2] = {{g[0], g[1]}, {g[0], g[2]}, {g[1], g[2]}};
        int latest = -1;
        for (int i = 0; i < 3; ++i) {
            const int last = w.LastRowBefore(pairs[i], 2, 2, rowNext);
            // A pair skip is the distance from rowNext back to the pair's last row, or 0 if it has
            // none. For example, rowNext 100 and last row 97 give 3.
            t.pairs[i] = last < 0 ? 0 : rowNext - last;
            latest = std::max(latest, last);
        }
        // The triplet's skip comes from the most recent of its three pairs, so it equals the
        // smallest non-zero pair skip.
        t.skip = latest < 0 ? 0 : rowNext - latest;
        // The pair skips are stored ascending, which is how the Skip column prints them.
        std::sort(t.pairs, t.pairs + 3);
        all.push_back(t);
        // ForEachGroup cannot be left early. After a cancel, `ok` turns the remaining callbacks
        // into no-ops, and the function then returns nullopt.
        ok = w.Tick(1);
    });
    if (!ok) return std::nullopt;
    if (o.tripletsSort)
        std::stable_sort(all.begin(), all.end(), [](const Triplet &a, const Triplet &b) {
            // A skip of 0 (never seen) sorts after every real skip. stable_sort keeps the
            // generation order among equal skips.
            return (a.skip <= 0 ? 99999999 : a.skip) < (b.skip <= 0 ? 99999999 : b.skip);
        });

    const iArray ballsT = GetDrawBalls(lottery, T);
    // Lookup of T's balls, for balls 0 .. 256.
    std::vector<char> inT(257, 0);
    for (int b : ballsT)
        if (b >= 0 && b <= 256) inT[size_t(b)] = 1;
    // Highlighting runs only for at most 8000 lines and only when draw T has balls. T past the
    // last draw gives none.
    const bool colour = count <= 8000 && !ballsT.empty();
    r.Reserve(count, count * 70);
    qint64 counter = 0;
    char pairText[48];
    for (const Triplet &t : all) {
        ++counter;
        const int pos[3] = {t.p[0], t.p[1], t.p[2]};
        int fired = 0;
        // How many of the triplet's numbers were drawn in T.
        for (int p : pos) fired += inT[size_t(avail[size_t(p)])];
        char *q = pairText;
        for (int i = 0; i < 3; ++i) {
            if (i > 0) *q++ = '.';
            q = skips::PutInt(q, t.pairs[i], 0);
        }
        const int pairLen = int(q - pairText);
        // AddAsciiLine takes a fixed length, so it is computed from the group head plus a pair
        // column at least 11 characters wide before anything is written.
        const int len = skips::GroupLineLength(counter, t.skip, 0) - 3 - 6 + std::max(11, pairLen) + 3 + 3 + 6;
        char *p = r.AddAsciiLine(len);
        p = skips::PutGroupHead(p, counter, avail, pos, 3, t.skip);
        std::memset(p, ' ', 5);
        p += 5;
        // Right-aligns the dotted pair skips in an 11-character field. Longer text widens the line
        // instead.
        for (int i = pairLen; i < 11; ++i) *p++ = ' ';
        std::memcpy(p, pairText, size_t(pairLen));
        p += pairLen;
        // Marks the line when at least two of the triplet's numbers were drawn in T.
        p = skips::PutBlanksAndMark(p, 3, fired >= 2 && !ballsT.empty());
        std::memset(p, ' ', 6);
        if (colour) {
            const iArray group = {avail[size_t(pos[0])], avail[size_t(pos[1])], avail[size_t(pos[2])]};
            r.HighlightNumbers(ballsT, r.LineCount() - 1, 8, SkipsGroupText(group), HlStyle::Hit);
        }
        if (!w.Tick(1)) return std::nullopt;
    }
    return out;
}

// ---- Triplet skip statistic ------------------------------------------------------------------------

std::optional<Report> KenoTripletSkipsReport(const Lottery &lottery, Lang lang, int draw, const KenoOptions &o,
                                             const ProgressFn &progress)
{
    const int T = ClampAnalysedDraw(lottery, draw);
    const iArray avail = skips::NormalizedAvailable(lottery, o.available);
    const int rowNext = RowOf(lottery, T);
    // Window start: okno rows back from rowNext, never below row 0.
    const int from = std::max(0, rowNext - std::max(0, o.okno));
    std::vector<qint64> counts[3];
    // A skip measured from a row before rowNext is less than rowNext, so rowNext + 1 slots hold
    // every possible value.
    for (auto &c : counts) c.assign(size_t(rowNext) + 1, 0);
    skips::Walker w;
    w.Start(lottery, avail, 2, progress, qint64(rowNext - from) * 1024);
    for (int row = from; row < rowNext; ++row) {
        const std::vector<int> &drawn = w.Drawn(row);
        if (row >= from) {
            // Every 3-subset of a row's drawn numbers is scored by its pairs' skips back from that
            // row.
            skips::ForEachSubset(drawn.data(), int(drawn.size()), 3, [&](const int *g) {
                const int pairs[3][2] = {{g[0], g[1]}, {g[0], g[2]}, {g[1], g[2]}};
                int s[3];
                for (int i = 0; i < 3; ++i) {
                    const int last = w.LastRowBefore(pairs[i], 2, 2, row);
                    s[i] = last < 0 ? 0 : row - last;
                }
                std::sort(s, s + 3);
                // After sorting, counts[0] collects each triplet's smallest pair skip, counts[1]
                // the middle one and counts[2] the largest. For example, skips 5, 0, 2 add to
                // slots 0, 2 and 5 of those tables.
                for (int i = 0; i < 3; ++i) ++counts[i][size_t(s[i])];
            });
        }
        if (!w.Tick(1024)) return std::nullopt;
    }
    Report r;
    for (int i = 0; i < 3; ++i)
        PrintSkipTable(r, lang, counts[i], QString(), QStringLiteral("Skip%1").arg(i + 1), o.statisticSort);
    return r;
}

// ---- Trigger forecast ------------------------------------------------------------------------------

std::optional<Report> KenoForecastReport(const Lottery &lottery, int draw, const KenoOptions &o, ReseedSource &reseed,
                                         const ProgressFn &progress)
{
    const int T = ClampAnalysedDraw(lottery, draw);
    const iArray avail = skips::NormalizedAvailable(lottery, o.available);
    const int W = std::max(0, o.okno);
    const int B = KenoTriggerCode(o.triggerIndex);
    // Draws T-W-3 .. T: index i holds draw T-W-3+i; presence of every number 1..N, number-major.
    const int span = W + 4;
    // Numbers are limited to 1 .. 255, which also keeps the per-draw counts in m within a byte.
    const int N = std::clamp(lottery.N, 0, 255);
    std::vector<std::uint8_t> at(size_t(N + 1) * size_t(span), 0);
    for (int i = 0; i < span; ++i) {
        // Draws outside the table leave their column at zero.
        const iArray *row = lottery.Row(qint64(T) - W - 3 + i);
        if (!row) continue;
        // The presence map takes the balls from element 1 of each row on.
        for (size_t b = 1; b < row->size(); ++b) {
            const int x = (*row)[b];
            if (x >= 1 && x <= N) at[size_t(x) * size_t(span) + size_t(i)] = 1;
        }
    }
    // m[i] counts how many numbers of the current group were drawn at index i.
    std::vector<std::uint8_t> m(static_cast<size_t>(span));
    const iArray ballsT = GetDrawBalls(lottery, T);
    Report r;
    int totals[3] = {0, 0, 0};
    for (int iter = 0; iter < kForecastGroups; ++iter) {
        const iArray group = GetRandomNumbers(o.rangeSize, avail, true, true, reseed);
        std::fill(m.begin(), m.end(), std::uint8_t(0));
        for (int x : group) {
            if (x < 1 || x > N) continue;
            const std::uint8_t *row = at.data() + size_t(x) * size_t(span);
            for (int i = 0; i < span; ++i) m[size_t(i)] = std::uint8_t(m[size_t(i)] + row[i]);
        }
        // The trigger at index i is built from the counts of the three draws before it, newest
        // first.
        auto triggerAt = [&](int i) { return KenoTrigger(m[size_t(i - 1)], m[size_t(i - 2)], m[size_t(i - 3)]); };
        const int iT = span - 1;
        // T's trigger uses only T-1 .. T-3, so it can be found even when T has no balls yet.
        const int t = triggerAt(iT);
        const int win = ballsT.empty() ? 0 : CountMatches(group, ballsT);
        int c[3] = {0, 0, 0};
        if (t == B) {
            // Each earlier index whose trigger equals T's adds the count that followed it to a
            // class: below 2, exactly 2, or above 2.
            for (int i = iT - 1; i >= 3; --i) {
                if (triggerAt(i) != t) continue;
                const int v = m[size_t(i)];
                ++c[v < 2 ? 0 : v == 2 ? 1 : 2];
            }
        }
        // A group is printed when the trigger matches and more than 4 matches were found. The
        // above-2 class must also outnumber the other two together, and the 2 class must beat the
        // below-2 class. For example, c = 1, 2, 4 qualifies: 7 > 4, 4 > 3 and 2 > 1.
        if (t == B && c[0] + c[1] + c[2] > 4 && c[2] > c[0] + c[1] && c[1] > c[0]) {
            // The totals line counts printed groups by their hits in T, in the same three classes.
            ++totals[win < 2 ? 0 : win == 2 ? 1 : 2];
            r.Add(FormatNumbers(3, group) + QStringLiteral("   Trigger= ") + FormatIntZeros(3, t) +
                  QStringLiteral("  Win= ") + FormatInt(2, win) + QStringLiteral("  WinRangeCode= ") +
                  FormatInt(3, c[0]) + FormatInt(3, c[1]) + FormatInt(3, c[2]));
        }
        // Progress is reported, and cancellation checked, every 256 groups.
        if (progress && (iter & 255) == 255 && !progress(iter + 1, kForecastGroups)) return std::nullopt;
    }
    r.Add(QStringLiteral("TotalWinCode= ") + FormatInt(4, totals[0]) + FormatInt(4, totals[1]) +
          FormatInt(4, totals[2]));
    return r;
}

// ---- Repeats skip statistic ------------------------------------------------------------------------

std::optional<Report> KenoRepeatsReport(const Lottery &lottery, Lang lang, int draw, const KenoOptions &o,
                                        const ProgressFn &progress)
{
    const int T = ClampAnalysedDraw(lottery, draw);
    const int type = FotonTypeOfIndex(o.typeIndex);
    // A FotonType gives the subset size counted and the walker threshold.
    const int size = FotonTypeValue(type, 0), threshold = FotonTypeValue(type, 1);
    const iArray all = AllNumbers(std::clamp(lottery.N, 0, 255));
    const int rowNext = RowOf(lottery, T);
    // Pairs of draws (T-2-c, T-1-c) for c = 0 .. H-1: the earlier one is the row the skips are
    // counted back from.
    const int from = rowNext - 1 - std::max(0, o.history);
    std::vector<qint64> counts(static_cast<size_t>(rowNext) + 1, 0);
    skips::Walker w;
    w.Start(lottery, all, threshold, progress, qint64(rowNext - std::max(0, from)) * 1024);
    std::vector<int> later, both;
    const std::vector<int> posOf = skips::PositionsOf(all);
    for (int row = std::max(0, from); row < rowNext; ++row) {
        const std::vector<int> &drawn = w.Drawn(row);
        // Requires a following row that still lies before T.
        if (row >= from && row + 1 < rowNext) {
            skips::DrawnPositions(&lottery.draws[size_t(row) + 1], posOf, later);
            both.clear();
            // Both lists are sorted positions, as set_intersection requires. `both` holds the
            // numbers repeated from `row` into `row + 1`.
            std::set_intersection(later.begin(), later.end(), drawn.begin(), drawn.end(), std::back_inserter(both));
            skips::ForEachSubset(both.data(), int(both.size()), size, [&](const int *g) {
                // The skip of each subset of the repeated numbers, taken at the earlier row,
                // indexes `counts`.
                ++counts[size_t(w.SkipAt(g, size, row))];
            });
        }
        if (!w.Tick(1024)) return std::nullopt;
    }
    Report r;
    PrintSkipTable(r, lang, counts, QString::fromUtf8("Статистика Пропусков:"), QStringLiteral("Skip"), o.sortStat);
    return r;
}

// ---- the panel -------------------------------------------------------------------------------------

const PanelDef &KenoPanelDef()
{
    // One item list serves both languages, and its order matches the 0 .. 6 range of typeIndex.
    static const char *kTypes = "Single|Double|Triple|Four|Drop 2.3|Drop 2.4|Drop 3.4";
    // Function-local static: built on first use and then shared.
    static const PanelDef def{
        "PanelKENO", "KENO", "KENO",
        {
            {.name = "LabelKENOHistory", .kind = CtlKind::Label, .eng = "История", .rus = "История"},
            {.name = "seKENOHistory", .kind = CtlKind::Spin, .min = 1, .max = SpinMax, .def = "100", .sameRow = true},
            {.name = "LabelKENOOkno", .kind = CtlKind::Label, .eng = "Окно", .rus = "Окно"},
            {.name = "seKENOOkno", .kind = CtlKind::Spin, .min = 1, .max = SpinMax, .def = "20", .sameRow = true},
            {.name = "btnKENOTriplets", .kind = CtlKind::Button, .eng = "Triplets", .rus = "Triplets"},
            {.name = "checkKENOTripletsSort", .kind = CtlKind::Check, .def = "0", .eng = "Sort", .rus = "Sort",
             .sameRow = true},
            {.name = "btnKENOTripletSkipsStatistic", .kind = CtlKind::Button, .eng = "Статистика",
             .rus = "Статистика"},
            {.name = "checkKENOStatisticSort", .kind = CtlKind::Check, .def = "0", .eng = "Sort", .rus = "Sort",
             .sameRow = true},
            {.name = "LabelKENORangeSize", .kind = CtlKind::Label, .eng = "Size", .rus = "Size"},
            {.name = "seKENORangeSize", .kind = CtlKind::Spin, .min = 5, .max = 12, .def = "8", .sameRow = true},
            {.name = "LabelKENOTriggerCode", .kind = CtlKind::Label, .eng = "TriggerCode", .rus = "TriggerCode"},
            {.name = "cbKENOTriggerCode", .kind = CtlKind::Combo, .def = "6",
             .itemsEng = "003|012|102|030|021|120|111|201|210|300",
             .itemsRus = "003|012|102|030|021|120|111|201|210|300", .sameRow = true},
            {.name = "btnKENOPrognozAuto", .kind = CtlKind::Button, .eng = "Прогноз", .rus = "Прогноз"},
            {.name = "comboKENOFotonTypeStat", .kind = CtlKind::Combo, .def = "1", .itemsEng = kTypes,
             .itemsRus = kTypes},
            {.name = "btnKENORepeatsStatistic", .kind = CtlKind::Button, .eng = "Статистика", .rus = "Статистика",
             .sameRow = true},
            {.name = "checkKENOSortStat", .kind = CtlKind::Check, .def = "0", .eng = "Sort", .rus = "Sort",
             .sameRow = true},
            {.name = "seKENONumTiraStat", .kind = CtlKind::Spin, .min = 1, .max = 99, .def = "1"},
            {.name = "seKENOIndentStat", .kind = CtlKind::Spin, .min = 1, .max = 999, .def = "1", .sameRow = true},
            {.name = "btnKENORandomNumberGenerator", .kind = CtlKind::Button, .eng = "RNG", .rus = "RNG"},
            {.name = "btnKENOSmartForecast", .kind = CtlKind::Button, .eng = "Smart", .rus = "Smart", .sameRow = true},
            {.name = "LabelKENONotes", .kind = CtlKind::Label, .eng = "Заметки", .rus = "Заметки"},
            {.name = "reZametki", .kind = CtlKind::Edit, .def = ""},
        }};
    return def;
}
