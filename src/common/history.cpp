/*
 * Reads a Lottery whose draws table holds one row per loaded draw, laid out as [draw number,
 * balls...], at row index draw - firstDrawNumber. RowRange turns a window of draw numbers into
 * clipped row indices, and each windowed reader walks those rows. GroupCounter precomputes how
 * often each value 0..255 occurs in a group, so the Win with a row costs one pass over its balls.
 * SkipWith reuses one counter to find the most recent earlier hit, and GroupSteps chains those
 * skips. The WinCode and text helpers only pack and format the counted values.
 */
#include "common/history.h"

#include "common/arrays.h"
#include "common/report.h"

#include <algorithm>
#include <climits>

namespace {

// A 256-bit set of byte values, on the stack.
struct ByteSet {
    // Four 64-bit words cover 0..255: bit v sits in word v >> 6 at position v & 63. Callers must
    // pass v < 256, which InByte checks.
    std::uint64_t w[4] = {0, 0, 0, 0};
    bool TestSet(unsigned v) // returns the old bit and sets it
    {
        const std::uint64_t m = std::uint64_t(1) << (v & 63);
        const bool old = (w[v >> 6] & m) != 0;
        w[v >> 6] |= m;
        return old;
    }
    void Set(unsigned v) { w[v >> 6] |= std::uint64_t(1) << (v & 63); }
    bool Has(unsigned v) const { return (w[v >> 6] >> (v & 63)) & 1; }
};

inline bool InByte(int v) { return v >= 0 && v <= 255; }

// Saturating conversion of a 64-bit distance to int.
inline int ClampInt(qint64 v)
{
    return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : int(v));
}

// Index range [lo, hi] of table rows for the draws hiDraw down to loDraw (inclusive);
// false when no loaded draw lies in it.
bool RowRange(const Lottery &lot, qint64 loDraw, qint64 hiDraw, qint64 &lo, qint64 &hi)
{
    // Example: first = 100 with 50 rows gives last = 149. Window 140..160 maps to rows 40..49, and
    // window 160..170 returns false.
    if (lot.draws.empty() || loDraw > hiDraw) return false;
    const qint64 first = lot.firstDrawNumber;
    const qint64 last = first + qint64(lot.draws.size()) - 1;
    loDraw = std::max(loDraw, first);
    hiDraw = std::min(hiDraw, last);
    if (loDraw > hiDraw) return false;
    lo = loDraw - first;
    hi = hiDraw - first;
    return true;
}

// CountMatches(a, b) with a mask of b: elements of a that occur in b, repeats of a counted.
int CountWithMask(const iArray &a, const iArray &b)
{
    ByteSet mask;
    bool outside = false;
    for (int v : b) {
        if (InByte(v)) mask.Set(unsigned(v));
        else outside = true;
    }
    int n = 0;
    for (int v : a) {
        if (InByte(v)) n += mask.Has(unsigned(v));
        else if (outside) n += std::find(b.begin(), b.end(), v) != b.end();
    }
    return n;
}

// The skip of a group from `draw` with a prebuilt counter (see SkipOfGroup).
int SkipWith(const Lottery &lot, const GroupCounter &gc, qint64 draw, int minWin)
{
    qint64 lo, hi;
    // LLONG_MIN / 4 stands for no lower limit, so the scan can reach the oldest loaded draw. Only
    // rows before `draw` are searched, so a hit gives at least 1: from draw 150 with the latest
    // qualifying row at 147 the skip is 3.
    if (!RowRange(lot, LLONG_MIN / 4, draw - 1, lo, hi)) return 0;
    const qint64 first = lot.firstDrawNumber;
    for (qint64 i = hi; i >= lo; --i) {
        if (gc.WinWithRow(&lot.draws[size_t(i)]) >= minWin) return ClampInt(draw - (first + i));
    }
    return 0;
}

} // namespace

// ---- analysed draw

bool IsDrawKnown(const Lottery &lot, qint64 draw) { return lot.Row(draw) != nullptr; }

int ClampAnalysedDraw(const Lottery &lot, qint64 draw)
{
    return int(std::clamp<qint64>(draw, lot.firstDrawNumber, lot.nextDrawMax));
}

// ---- GroupCounter

GroupCounter::GroupCounter(const iArray &group) : group_(&group)
{
    for (int v : group) {
        // Repeated group elements add up: for group {5, 5, 7}, mult_[5] = 2, so a drawn 5 adds 2
        // to the Win.
        if (InByte(v)) ++mult_[size_t(v)];
        else hasOutside_ = true;
    }
}

int GroupCounter::Win(const int *balls, size_t n) const
{
    ByteSet seen;
    int win = 0;
    for (size_t i = 0; i < n; ++i) {
        const int b = balls[i];
        if (InByte(b)) {
            // `seen` makes a ball repeated in the draw count only once.
            if (!seen.TestSet(unsigned(b))) win += mult_[size_t(b)];
        } else if (hasOutside_ && std::find(balls, balls + i, b) == balls + i) {
            win += int(std::count(group_->begin(), group_->end(), b));
        }
    }
    return win;
}

int GroupCounter::WinWithRow(const iArray *row) const
{
    if (!row || row->size() < 2) return 0;
    // Element 0 is the draw number and is skipped; a row holding only a draw number gives 0.
    return Win(row->data() + 1, row->size() - 1);
}

// ---- reading the draws

iArray GetDrawBalls(const Lottery &lot, qint64 draw, bool sorted)
{
    const iArray *row = lot.Row(draw);
    if (!row || row->size() < 2) return {};
    iArray balls(row->begin() + 1, row->end());
    if (sorted) std::sort(balls.begin(), balls.end());
    return balls;
}

iArray GetDrawsNumbers(const Lottery &lot, qint64 lastDraw, qint64 count, bool keepRepeats)
{
    iArray out;
    qint64 lo, hi;
    if (count <= 0 || !RowRange(lot, lastDraw - count + 1, lastDraw, lo, hi)) return out;
    // Walking from hi down to lo puts the newest draw first.
    for (qint64 i = hi; i >= lo; --i) {
        const iArray &row = lot.draws[size_t(i)];
        if (row.size() > 1) out.insert(out.end(), row.begin() + 1, row.end());
    }
    if (!keepRepeats) {
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }
    return out;
}

int MatchesWithDraw(const Lottery &lot, const iArray &group, qint64 draw)
{
    const iArray *row = lot.Row(draw);
    if (!row || row->size() < 2) return 0;
    return GroupCounter(group).WinWithRow(row);
}

int GetDrawSum(const Lottery &lot, qint64 draw, bool dropLast)
{
    const iArray *row = lot.Row(draw);
    if (!row || row->size() < 2) return 0;
    // Summed in 64 bits and then saturated, so large ball values cannot overflow int.
    const size_t end = row->size() - (dropLast ? 1 : 0);
    qint64 sum = 0;
    for (size_t i = 1; i < end; ++i) sum += (*row)[i];
    return ClampInt(sum);
}

int CountDrawsContaining(const Lottery &lot, int number, qint64 lastDraw, qint64 count)
{
    qint64 lo, hi;
    if (count <= 0 || !RowRange(lot, lastDraw - count + 1, lastDraw, lo, hi)) return 0;
    int n = 0;
    for (qint64 i = lo; i <= hi; ++i) {
        const iArray &row = lot.draws[size_t(i)];
        // The search starts after the draw number.
        n += std::find(row.begin() + (row.empty() ? 0 : 1), row.end(), number) != row.end();
    }
    return n;
}

int CountDrawsWithWin(const Lottery &lot, const iArray &group, qint64 lastDraw, qint64 count,
                      int minWin)
{
    qint64 lo, hi;
    if (count <= 0) return 0;
    int n = 0;
    if (RowRange(lot, lastDraw - count + 1, lastDraw, lo, hi)) {
        const GroupCounter gc(group);
        // One counter is built once and reused for every row in the window.
        for (qint64 i = lo; i <= hi; ++i) n += gc.WinWithRow(&lot.draws[size_t(i)]) >= minWin;
    }
    // Missing draws in the window have a Win of 0: they count when 0 reaches minWin.
    if (minWin <= 0) {
        // RowRange is called again because lo and hi are unset when the first call failed.
        // Example: a window of 10 with 7 loaded draws and minWin 0 gives 7 + 3 = 10.
        const qint64 loaded = RowRange(lot, lastDraw - count + 1, lastDraw, lo, hi) ? hi - lo + 1 : 0;
        n = ClampInt(qint64(n) + (count - loaded));
    }
    return n;
}

// ---- skips and histories

int SkipOfNumber(const Lottery &lot, int number, qint64 draw)
{
    qint64 lo, hi;
    if (!RowRange(lot, LLONG_MIN / 4, draw - 1, lo, hi)) return 0;
    const qint64 first = lot.firstDrawNumber;
    for (qint64 i = hi; i >= lo; --i) {
        const iArray &row = lot.draws[size_t(i)];
        // Rows are scanned newest first, so the first hit is the most recent one.
        if (row.size() > 1 && std::find(row.begin() + 1, row.end(), number) != row.end())
            return ClampInt(draw - (first + i));
    }
    return 0;
}

int SkipOfGroup(const Lottery &lot, const iArray &group, qint64 draw, int minWin)
{
    return SkipWith(lot, GroupCounter(group), draw, minWin);
}

iArray WinHistory(const Lottery &lot, const iArray &group, qint64 draw, qint64 count, int minWin)
{
    iArray out;
    qint64 lo, hi;
    if (count <= 0) return out;
    // Stops at the first missing draw: draw-1 must be loaded, then the run goes down to the
    // first draw at most.
    if (!lot.Row(draw - 1) || !RowRange(lot, draw - count, draw - 1, lo, hi)) return out;
    out.reserve(size_t(hi - lo + 1));
    const GroupCounter gc(group);
    for (qint64 i = hi; i >= lo; --i) {
        const int w = gc.WinWithRow(&lot.draws[size_t(i)]);
        // Entry i belongs to draw draw-1-i; a Win below minWin is stored as 0 so positions stay
        // aligned with draws.
        out.push_back(w >= minWin ? w : 0);
    }
    return out;
}

iArray GroupSteps(const Lottery &lot, const iArray &group, qint64 draw, qint64 maxSpan,
                  bool sortRest, int minWin, const ProgressFn &progress)
{
    iArray steps;
    const GroupCounter gc(group);
    qint64 sum = 0;
    // Sum starts at 0, so the first step is the skip from `draw` itself. Example: draw 100 with
    // hits at 97, 95 and 90 gives 3, 2, 5 and Sum 10. The bound is checked after appending, so the
    // last step may carry Sum past maxSpan.
    do {
        const int s = SkipWith(lot, gc, draw - sum, minWin);
        // 0 means no earlier loaded draw reaches minWin.
        if (s <= 0) break;
        steps.push_back(s);
        sum += s;
        if (progress && !progress(sum, maxSpan)) break;
    } while (sum <= maxSpan);
    // The first step stays in place as the current skip; with two steps the rest is a single
    // element and needs no sort.
    if (sortRest && steps.size() > 2) std::sort(steps.begin() + 1, steps.end());
    return steps;
}

QString FormatSteps(const iArray &steps)
{
    if (steps.empty()) return PadLeft(5, QStringLiteral(".")) + QStringLiteral("   ..   ");
    QString s = FormatInt(5, steps[0]) + QStringLiteral("   ..   ");
    // Each later step is followed by one blank, so a non-empty list ends with a blank.
    for (size_t i = 1; i < steps.size(); ++i) {
        s += QString::number(steps[i]);
        s += QLatin1Char(' ');
    }
    return s;
}

// ---- WinCodes

int CodeFromDigits(int w1, int w2, int w3)
{
    auto ok = [](int w) { return w >= 0 && w <= 9; };
    if (!ok(w1) || !ok(w2) || !ok(w3)) return -1;
    // Example: (2, 1, 2) gives 212.
    return 100 * w1 + 10 * w2 + w3;
}

iArray CodeToDigits(int code)
{
    if (code < 0) return {-1, -1, -1};
    auto digit = [](int d) { return d >= 0 && d <= 9 ? d : -1; };
    // Example: 1234 gives code / 100 = 12, which is not a digit, so the result is {-1, 3, 4}.
    return {digit(code / 100), digit((code % 100) / 10), digit(code % 10)};
}

iArray WinCodeOfGroups(const iArray &g1, const iArray &g2, const iArray &g3, const iArray &balls)
{
    if (balls.empty()) return {};
    auto win = [&](const iArray &g) {
        // CountWithMask counts each repeated element of the group separately.
        const int w = CountWithMask(g, balls);
        return w >= 0 && w <= 9 ? w : -1;
    };
    return {win(g1), win(g2), win(g3)};
}

QString WinCodeToText(const iArray &digits)
{
    // Only the first three digits are used; any further ones are ignored.
    if (digits.size() < 3) return QStringLiteral("xxx");
    QString s;
    for (size_t i = 0; i < 3; ++i) {
        const int d = digits[i];
        s += (d >= 0 && d <= 9) ? QChar(u'0' + d) : QChar(u'x');
    }
    return s;
}

QString WinCodeText(int code) { return WinCodeToText(CodeToDigits(code)); }

// ---- Win.Total and history rows

QString WinTotalCell(int win, int total)
{
    return PadRight(5, PadLeft(2, QString::number(win)) + QLatin1Char('.') + QString::number(total));
}

int CurrentWin(const Lottery &lot, const iArray &group, qint64 draw)
{
    const iArray *row = lot.Row(draw);
    // -1 separates a missing draw from a real Win of 0.
    if (!row || row->size() < 2) return -1;
    return GroupCounter(group).WinWithRow(row);
}

QString DrawHistoryHeader(qint64 draw, qint64 depth, const QString &ending, const QString &prefix)
{
    // Example: D = 100 with depth 10 passes 99 and 90, matching "## 99 - 90".
    return HistoryHeader(ClampInt(draw - 1), ClampInt(draw - depth), ending, prefix);
}

QString HistoryRow(const QString &label, const iArray &values, int width)
{
    return label + FormatNumbers(width, values);
}

QString WinTotalHistoryRow(const QString &label, const iArray &wins, const iArray &totals)
{
    QString s = label;
    const size_t n = std::min(wins.size(), totals.size());
    // Reserves about 7 characters per draw: a cell of at least 5 plus two blanks.
    s.reserve(s.size() + qsizetype(n) * 7);
    for (size_t i = 0; i < n; ++i) {
        s += WinTotalCell(wins[i], totals[i]);
        s += QLatin1String("  ");
    }
    return s;
}
