/*
 * Builds reference skips reports by brute force. Flash enumerates every group of the chosen size
 * from the available numbers and calls SkipOfGroup and, when asked, WinHistory for each one,
 * scanning back from the target draw. SkipsReport and Triplets then sort, filter and print those
 * records row by row. FiredCounts tallies the skips of only those groups that actually came out in
 * each of the last H draws. PairSkips adds a triplet's three pair skips for the Triplets table.
 */
#pragma once
// The skips machinery written literally, group by group and draw by draw (SkipOfGroup scanning
// back from every draw), as the reference the fast walk over the draws is compared with.
#include "analyses/Keno.h"
#include "analyses/Skips.h"
#include "common/arrays.h"
#include "common/history.h"
#include "common/report.h"

#include <algorithm>

namespace literal {

// Normalizes a copy of the chosen numbers against l.N; when the result is empty, AllNumbers(l.N)
// is used instead, so choosing nothing means every number.
inline iArray Avail(const Lottery &l, const iArray &a)
{
    iArray v = a;
    NormalizeNumbers(v, l.N);
    return v.empty() ? AllNumbers(l.N) : v;
}

// TFoton: one group with its skip, series and fire flag.
struct Foton {
    // The numbers of the group, in the order AllCombinations produced them.
    iArray quantums;
    int skip = 0;
    iArray series;
    bool win = false;
};

// The group size and the match threshold porog come from FotonTypeValue(type, 0) and (type, 1);
// each combination of that size from source, up to the limit of 100000000, becomes one record.
inline std::vector<Foton> Flash(const Lottery &l, const iArray &source, int type, int next, int okno, bool seriesOn)
{
    const int size = FotonTypeValue(type, 0), porog = FotonTypeValue(type, 1);
    std::vector<Foton> out;
    const iArray ballsNext = GetDrawBalls(l, next);
    for (const iArray &g : AllCombinations(source, size, 100000000)) {
        Foton f;
        f.quantums = g;
        f.skip = SkipOfGroup(l, g, next, porog);
        if (seriesOn) f.series = WinHistory(l, g, next, okno, porog);
        // A group is marked fired only when draw `next` has balls and the group shares at least
        // porog of them, so when GetDrawBalls gives an empty list for `next`, nothing is marked.
        f.win = !ballsNext.empty() && CountMatches(g, ballsNext) >= porog;
        out.push_back(f);
    }
    return out;
}

// PrintSkipsReport as the Part words it.
inline Report SkipsReport(const Lottery &l, Lang lang, int T, const SkipsOptions &o)
{
    Report r;
    iArray filter;
    if (o.filtered) filter = ParseRangeControl(o.filterText).value;
    // The series window is o.history, and series are always computed here because the report
    // prints them.
    std::vector<Foton> groups = Flash(l, Avail(l, o.available), FotonTypeOfIndex(o.typeIndex), T, o.history, true);
    if (o.sort)
        std::stable_sort(groups.begin(), groups.end(), [](const Foton &a, const Foton &b) {
            // Skips of 0 or below are mapped to 99999999 so they sort after every positive skip;
            // stable_sort keeps the combination order among equal keys, so skips 3, 0, 1 come out
            // as 1, 3, 0.
            return (a.skip <= 0 ? 99999999 : a.skip) < (b.skip <= 0 ? 99999999 : b.skip);
        });
    // The pointers point into groups, which is not changed after this point, so they stay valid
    // while the rows are printed.
    std::vector<const Foton *> shown;
    for (const Foton &f : groups)
        if (filter.empty() || InArray(f.skip, filter)) shown.push_back(&f);
    r.Add(SkipsText(0, lang));
    const iArray balls = GetDrawBalls(l, T);
    int counter = 0;
    for (const Foton *f : shown) {
        const QString qs = PadRight(15, FormatNumbers(3, f->quantums));
        const QString head = FormatInt(5, ++counter) + QStringLiteral("   ");
        // A skip below 1 prints as a right-aligned "." in 5 columns, and the fired flag prints as
        // X or ".".
        const int line = r.Add(head + qs + QString(7, QLatin1Char(' ')) +
                               (f->skip < 1 ? PadLeft(5, QStringLiteral(".")) : FormatInt(5, f->skip)) +
                               QString(5, QLatin1Char(' ')) + PadLeft(3, f->win ? QStringLiteral("X") : QStringLiteral(".")) +
                               QString(6, QLatin1Char(' ')) + FormatPresence(f->series, true));
        // Highlighting is done only when 8000 or fewer rows are shown; the offset head.size() is 5
        // + 3 = 8, where the number column starts.
        if (shown.size() <= 8000) r.HighlightNumbers(balls, line, int(head.size()), qs, HlStyle::Hit);
    }
    return r;
}

// Skips of the groups fired in each history draw, counted back from that draw.
inline std::vector<qint64> FiredCounts(const Lottery &l, const iArray &avail, int type, int T, int H)
{
    const int size = FotonTypeValue(type, 0), porog = FotonTypeValue(type, 1);
    // There is one slot for each skip value from 0 to T - firstDrawNumber, indexed by the value
    // SkipOfGroup returns, and always at least one slot.
    std::vector<qint64> counts(size_t(std::max(0, T - l.firstDrawNumber)) + 1, 0);
    for (int c = 0; c < H; ++c) {
        // c counts back from the draw before T: c = 0 is draw T - 1.
        const int b = T - 1 - c;
        const iArray drawn = IntersectArrays(avail, GetDrawBalls(l, b));
        // A draw with fewer available balls than the group size adds nothing.
        if (int(drawn.size()) < size) continue;
        for (const iArray &g : AllCombinations(drawn, size)) ++counts[size_t(SkipOfGroup(l, g, b, porog))];
    }
    return counts;
}

// Each of the triplet's three pairs gets a skip with threshold 2; they are sorted ascending and
// joined with dots, so skips 7, 2, 4 give "2.4.7"; g needs at least three numbers.
inline QString PairSkips(const Lottery &l, const iArray &g, int from)
{
    iArray s = {SkipOfGroup(l, {g[0], g[1]}, from, 2), SkipOfGroup(l, {g[0], g[2]}, from, 2),
                SkipOfGroup(l, {g[1], g[2]}, from, 2)};
    std::sort(s.begin(), s.end());
    return QStringLiteral("%1.%2.%3").arg(s[0]).arg(s[1]).arg(s[2]);
}

// PrintTripletSkips.
inline Report Triplets(const Lottery &l, int T, const KenoOptions &o)
{
    // Type 23 is fixed here, and series are off, so each row ends in six spaces with no Series
    // text.
    std::vector<Foton> groups = Flash(l, Avail(l, o.available), 23, T, o.skipsHistory, false);
    if (o.tripletsSort)
        std::stable_sort(groups.begin(), groups.end(), [](const Foton &a, const Foton &b) {
            return (a.skip <= 0 ? 99999999 : a.skip) < (b.skip <= 0 ? 99999999 : b.skip);
        });
    Report r;
    r.Add(QStringLiteral("  ###   Combinations           Skip       SkipPairs    Win     <-- Series <--"));
    const iArray balls = GetDrawBalls(l, T);
    int counter = 0;
    for (const Foton &f : groups) {
        const QString qs = PadRight(15, FormatNumbers(3, f.quantums));
        const int line = r.Add(FormatInt(5, ++counter) + QStringLiteral("   ") + qs + QString(7, QLatin1Char(' ')) +
                               (f.skip < 1 ? PadLeft(5, QStringLiteral(".")) : FormatInt(5, f.skip)) +
                               QString(5, QLatin1Char(' ')) + PadLeft(11, PairSkips(l, f.quantums, T)) +
                               QString(3, QLatin1Char(' ')) + PadLeft(3, f.win ? QStringLiteral("X") : QStringLiteral(".")) +
                               QString(6, QLatin1Char(' ')));
        // 8 is the width of the 5-column counter plus three spaces, where the numbers begin;
        // highlighting is skipped above 8000 rows.
        if (groups.size() <= 8000) r.HighlightNumbers(balls, line, 8, qs, HlStyle::Hit);
    }
    return r;
}

} // namespace literal
