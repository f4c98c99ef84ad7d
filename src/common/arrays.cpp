// Integer arrays, tables, the text syntax of numbers/ranges/groups/codes, and combinatorics.
#include "common/arrays.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace {

using u128 = unsigned __int128;

inline bool IsAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// Reads the digit runs of text. With allowMinus, a '-' immediately before a run negates it.
// A run whose value does not fit a 32-bit signed integer is skipped.
iArray ReadNumbers(QStringView text, bool allowMinus)
{
    // Values are collected in reading order. Duplicates and order are kept here, so any set
    // semantics come from the callers.
    iArray out;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (!IsAsciiDigit(text[i])) {
            ++i;
            continue;
        }
        // Only the character directly before the run counts. With allowMinus, «5-3» therefore
        // reads as 5 and -3, not as a span, and «- 3» reads as 3.
        const bool negative = allowMinus && i > 0 && text[i - 1] == QLatin1Char('-');
        qint64 v = 0;
        bool tooBig = false;
        for (; i < n && IsAsciiDigit(text[i]); ++i) {
            if (tooBig) continue;
            v = v * 10 + (text[i].unicode() - u'0');
            // The cap is one above INT_MAX so that 2147483648 can still become INT_MIN when
            // negated. Stopping the accumulation at this point also keeps v from overflowing 64
            // bits on very long runs.
            if (v > qint64(INT_MAX) + 1) tooBig = true; // stop growing; the run is skipped
        }
        if (tooBig) continue;
        if (negative) v = -v;
        // This catches the unsigned 2147483648, which fits the cap but not an int unless it was
        // negated.
        if (v > INT_MAX || v < INT_MIN) continue;
        out.push_back(int(v));
    }
    return out;
}

// The range syntax, Algorithms; signed selects ParseRangeControl's reading.
// Collects closed intervals (every number as [v, v], every accepted fill between neighbouring
// segments as one interval), sorts and merges them, and expands the union: the set comes out
// sorted without duplicates, without sorting the filled values one by one.
// fillBudget is shared by all groups of one groups text.
iArray ParseRange(QStringView text, bool isSigned, qint64 &fillBudget)
{
    // This local struct shadows nothing at namespace scope yet. It holds closed bounds in 64 bits
    // so that hi + 1 and the fill arithmetic cannot overflow int.
    struct Interval {
        qint64 lo, hi;
    };
    std::vector<Interval> parts;
    bool havePrev = false;
    int prevLast = 0;
    // Splitting at every '.' makes «1..5» the segments "1", "" and "5". The empty one is skipped,
    // so any number of dots joins the last number before it to the first number after it. Example
    // «2 4..7»: parts [2,2], [4,4], [7,7] plus the fill [5,6].
    for (QStringView seg : text.split(QLatin1Char('.'))) {
        if (seg.isEmpty()) continue;
        const iArray nums = ReadNumbers(seg, isSigned);
        if (nums.empty()) continue;
        for (int v : nums) parts.push_back({v, v});
        // The fill runs from the previous segment's last number to this segment's first, in either
        // direction. «9..5» fills 6, 7 and 8 just as «5..9» does.
        if (havePrev) {
            const qint64 lo = std::min<qint64>(prevLast, nums.front());
            const qint64 hi = std::max<qint64>(prevLast, nums.front());
            const qint64 inner = hi - lo - 1; // values strictly between the two ends
            // A fill larger than the remaining budget is dropped whole, not truncated, and it uses
            // none of the budget. Later, smaller fills in the same text can still be accepted.
            if (inner > 0 && inner <= fillBudget) {
                fillBudget -= inner;
                parts.push_back({lo + 1, hi - 1});
            }
        }
        havePrev = true;
        prevLast = nums.back();
    }
    std::sort(parts.begin(), parts.end(), [](const Interval &a, const Interval &b) { return a.lo < b.lo; });
    iArray result;
    // Because parts are sorted by lo, starting each interval at max(lo, next) skips every value
    // already written. Overlaps and duplicates therefore come out once, and the result stays
    // ascending.
    qint64 next = std::numeric_limits<qint64>::min(); // smallest value not yet emitted
    for (const Interval &iv : parts) {
        for (qint64 v = std::max(iv.lo, next); v <= iv.hi; ++v) result.push_back(int(v));
        next = std::max(next, iv.hi + 1);
    }
    return result;
}

// The meaning of a range text as closed intervals, every fill included however long: sorted,
// overlapping and adjacent ones merged, so each interval is one maximal run of the set.
struct Interval {
    qint64 lo, hi;
};
// Unlike ParseRange, there is no fill budget here. Each fill is kept as one interval, so memory
// grows with the number of numbers written, not with the span they cover.
std::vector<Interval> RangeIntervals(QStringView text, bool isSigned)
{
    std::vector<Interval> parts;
    bool havePrev = false;
    int prevLast = 0;
    for (QStringView seg : text.split(QLatin1Char('.'))) {
        if (seg.isEmpty()) continue;
        const iArray nums = ReadNumbers(seg, isSigned);
        if (nums.empty()) continue;
        for (int v : nums) parts.push_back({v, v});
        // The fill interval includes its two ends. They are already present as single values, so
        // it overlaps them and merges with them below.
        if (havePrev) parts.push_back({std::min<qint64>(prevLast, nums.front()), std::max<qint64>(prevLast, nums.front())});
        havePrev = true;
        prevLast = nums.back();
    }
    std::sort(parts.begin(), parts.end(), [](const Interval &a, const Interval &b) { return a.lo < b.lo; });
    std::vector<Interval> merged;
    for (const Interval &iv : parts) {
        // Adjacent intervals are merged as well as overlapping ones: [1,1] then [2,5] become
        // [1,5]. Each result is a maximal run, which FormatIntervals relies on.
        if (!merged.empty() && iv.lo <= merged.back().hi + 1) merged.back().hi = std::max(merged.back().hi, iv.hi);
        else merged.push_back(iv);
    }
    return merged;
}

// The compact form of the set the intervals hold: the same text FormatRange writes for the
// filled set, without filling it.
QString FormatIntervals(const std::vector<Interval> &set)
{
    QString s;
    for (const Interval &iv : set) {
        // A single value is written alone. A run of two is written «a b», and a run of three or
        // more «a ... b». For example, [4,6] gives « 4 ... 6» and [4,5] gives « 4 5».
        s += QLatin1Char(' ') + QString::number(iv.lo);
        if (iv.hi == iv.lo) continue;
        s += iv.hi == iv.lo + 1 ? QStringLiteral(" ") : QStringLiteral(" ... ");
        s += QString::number(iv.hi);
    }
    return s;
}

// The values of the set within the domain, plus, when the set has values outside it, the
// smallest of those: a value the consumer never meets, so that a field whose every value lies
// outside still accepts nothing instead of reading as empty.
iArray WithinDomain(const std::vector<Interval> &set, RangeDomain d)
{
    // When d.hi < d.lo, hi becomes lo - 1. The inner loop then adds nothing, and every interval
    // counts as outside.
    const qint64 lo = d.lo, hi = std::max<qint64>(d.hi, qint64(d.lo) - 1);
    iArray out;
    bool outside = false;
    qint64 firstOutside = 0;
    for (const Interval &iv : set) {
        if (iv.lo < lo || iv.hi > hi) {
            // This is the smallest outside value of this interval: its own lo when that is below
            // the domain, otherwise the first value past hi. With domain [3,10] and interval
            // [8,15], 8..10 are kept and 11 is the candidate.
            const qint64 v = iv.lo < lo ? iv.lo : std::max(iv.lo, hi + 1);
            if (!outside || v < firstOutside) firstOutside = v;
            outside = true;
        }
        for (qint64 v = std::max(iv.lo, lo); v <= std::min(iv.hi, hi); ++v) out.push_back(int(v));
    }
    if (outside) {
        out.push_back(int(firstOutside));
        // The outside value is appended last but may lie below lo, so a sort restores ascending
        // order. It cannot duplicate an in-domain value.
        std::sort(out.begin(), out.end());
    }
    return out;
}

Edited<iArray> ParseDomainRange(const QString &text, bool isSigned, RangeDomain d)
{
    const std::vector<Interval> set = RangeIntervals(text, isSigned);
    // The value holds only in-domain numbers, while the text describes the full set. Writing the
    // text back and parsing it again yields the same value.
    return {WithinDomain(set, d), FormatIntervals(set)};
}

Edited<iArray2D> ParseDomainGroups(const QString &text, bool isSigned, bool dropEmptyTrailing, RangeDomain d)
{
    // Splitting keeps empty parts, so «1//2» has three groups and the middle one is empty.
    QList<QStringView> parts = QStringView(text).split(QLatin1Char('/'));
    // Only one trailing group is dropped, and only when it is blank. «1 2 /» gives one group, «1 2
    // / /» gives two, and a lone blank text still gives one empty group.
    if (dropEmptyTrailing && parts.size() > 1 && parts.back().trimmed().isEmpty()) parts.removeLast();
    Edited<iArray2D> r;
    QStringList texts;
    for (QStringView p : parts) {
        const std::vector<Interval> set = RangeIntervals(p, isSigned);
        r.value.push_back(WithinDomain(set, d));
        texts << FormatIntervals(set);
    }
    r.text = texts.join(QStringLiteral(" / "));
    return r;
}

// Splits at '/' (keeping empty parts) and parses every group.
iArray2D ParseGroups(const QString &text, bool isSigned, bool dropEmptyTrailing, QString *normal)
{
    QList<QStringView> parts = QStringView(text).split(QLatin1Char('/'));
    if (dropEmptyTrailing && parts.size() > 1 && parts.back().trimmed().isEmpty()) parts.removeLast();
    iArray2D rows;
    QStringList texts;
    // One budget serves every group of the text. A large fill in an early group can therefore
    // leave later groups with only their end numbers.
    qint64 fillBudget = RangeFillLimit;
    for (QStringView p : parts) {
        rows.push_back(ParseRange(p, isSigned, fillBudget));
        texts << FormatRange(rows.back());
    }
    *normal = texts.join(QStringLiteral(" / "));
    return rows;
}

} // namespace

// ---- element and array operations

int ArraySum(const iArray &a)
{
    // The sum is accumulated in 64 bits and truncated once at the end. For example, 2147483647 + 1
    // gives -2147483648.
    qint64 s = 0;
    for (int v : a) s += v;
    return int(quint32(s)); // 32-bit result: sums wrap like 32-bit integers
}

int ArrayExtreme(const iArray &a, bool largest)
{
    // An empty array gives 0, the same as an array whose extreme really is 0.
    if (a.empty()) return 0;
    return largest ? *std::max_element(a.begin(), a.end()) : *std::min_element(a.begin(), a.end());
}

bool IsAllZero(const iArray &a)
{
    return std::all_of(a.begin(), a.end(), [](int v) { return v == 0; });
}

bool SameNumbers(const iArray &a, const iArray &b, bool ordered)
{
    if (a.size() != b.size()) return false;
    if (ordered) return a == b;
    // The unordered comparison is a multiset comparison: [1,1,2] and [1,2,2] have the same size
    // but differ.
    iArray x = a, y = b;
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    return x == y;
}

bool InArray(int value, const iArray &a) { return std::find(a.begin(), a.end(), value) != a.end(); }

int CountMatches(const iArray &a, const iArray &b)
{
    if (a.empty() || b.empty()) return 0;
    int c = 0;
    // Small b is scanned linearly; larger b is hashed once. Each element of a is counted, so a
    // value repeated in a counts once per repeat.
    if (b.size() <= 32) {
        for (int v : a)
            if (InArray(v, b)) ++c;
    } else {
        const std::unordered_set<int> set(b.begin(), b.end());
        for (int v : a)
            if (set.count(v)) ++c;
    }
    return c;
}

iArray &AddToArray(iArray &a, int value)
{
    a.push_back(value);
    return a;
}

iArray &AppendArray(iArray &a, const iArray &b)
{
    // Inserting a vector's own range into itself can reallocate and invalidate the source
    // iterators, so self-append goes through a copy.
    if (&a == &b) {
        const iArray copy = b;
        a.insert(a.end(), copy.begin(), copy.end());
    } else {
        a.insert(a.end(), b.begin(), b.end());
    }
    return a;
}

iArray MakePair(int x, int y) { return iArray{x, y}; }
iArray CopyArray(const iArray &a) { return a; }
iArray ReversedArray(const iArray &a) { return iArray(a.rbegin(), a.rend()); }

// The array is sorted in place, and the same reference is returned for chaining.
iArray &SortedArray(iArray &a, bool ascending)
{
    if (ascending) std::sort(a.begin(), a.end());
    else std::sort(a.begin(), a.end(), std::greater<int>());
    return a;
}

void SortArray(iArray &a, bool ascending) { SortedArray(a, ascending); }

void SwapInts(int &x, int &y) { std::swap(x, y); }

void RemoveDuplicates(iArray &a)
{
    std::unordered_set<int> seen;
    iArray out;
    out.reserve(a.size());
    // The first occurrence of each value is kept, and the relative order of the survivors is
    // unchanged.
    for (int v : a)
        if (seen.insert(v).second) out.push_back(v);
    a.swap(out);
}

void NormalizeNumbers(iArray &a, int lottoN)
{
    // Values outside 1..lottoN are removed, the rest are sorted and deduplicated. A lottoN of zero
    // or less empties the array.
    a.erase(std::remove_if(a.begin(), a.end(), [lottoN](int v) { return v < 1 || v > lottoN; }), a.end());
    std::sort(a.begin(), a.end());
    a.erase(std::unique(a.begin(), a.end()), a.end());
}

iArray IntersectArrays(const iArray &src, const iArray &set)
{
    iArray out;
    if (src.empty() || set.empty()) return out;
    const std::unordered_set<int> s(set.begin(), set.end());
    // The order and repeats of src are preserved; set only decides membership.
    for (int v : src)
        if (s.count(v)) out.push_back(v);
    return out;
}

iArray DropLast(const iArray &a, int count)
{
    // A negative count returns the array unchanged, while a count at or above the size empties it.
    if (count < 0) return a;
    if (size_t(count) >= a.size()) return {};
    return iArray(a.begin(), a.end() - count);
}

iArray DeleteFromArray(const iArray &a, int index, int count)
{
    if (a.empty()) return {};
    if (index < 0 || count < 0 || size_t(index) >= a.size()) return a;
    // The end is clipped to the array's size. For example, [1,2,3,4] with index 1 and count 10
    // gives [1].
    const qint64 end = std::min<qint64>(qint64(index) + count, qint64(a.size()));
    iArray out(a.begin(), a.begin() + index);
    out.insert(out.end(), a.begin() + end, a.end());
    return out;
}

iArray InsertIntoArray(const iArray &a, int index, int value)
{
    // An index equal to the size appends. Any index beyond that returns a copy unchanged.
    if (index < 0 || size_t(index) > a.size()) return a;
    iArray out = a;
    out.insert(out.begin() + index, value);
    return out;
}

iArray AllNumbers(int lottoN)
{
    iArray out;
    if (lottoN <= 0) return out;
    out.reserve(size_t(lottoN));
    for (int i = 1; i <= lottoN; ++i) out.push_back(i);
    return out;
}

bArray &AddToBoolArray(bArray &f, bool flag)
{
    f.push_back(flag);
    return f;
}

// ---- table operations

iArray GetRow(const iArray2D &t, int row, int skipFront, int skipBack)
{
    // Invalid arguments give an empty row, not an error.
    if (row < 0 || size_t(row) >= t.size() || skipFront < 0 || skipBack < 0) return {};
    const iArray &r = t[size_t(row)];
    // The left count is computed in 64 bits so that huge skips cannot wrap. A row of 6 with
    // skipFront 1 and skipBack 2 yields elements 1 to 3.
    const qint64 left = qint64(r.size()) - skipFront - skipBack;
    if (left <= 0) return {};
    return iArray(r.begin() + skipFront, r.begin() + skipFront + left);
}

void AddRow(iArray2D &t, const iArray &a) { t.push_back(a); }

void AppendRows(iArray2D &t, const iArray2D &u)
{
    if (&t == &u) {
        const iArray2D copy = u;
        t.insert(t.end(), copy.begin(), copy.end());
    } else {
        t.insert(t.end(), u.begin(), u.end());
    }
}

void SetRow(iArray2D &t, const iArray &a, int row)
{
    if (row < 0 || size_t(row) >= t.size()) return;
    t[size_t(row)] = a;
}

iArray GetColumn(const iArray2D &t, int col)
{
    iArray out;
    if (col < 0) return out;
    for (const iArray &r : t)
        if (size_t(col) < r.size()) out.push_back(r[size_t(col)]);
    return out;
}

void RemoveEmptyRows(iArray2D &t)
{
    t.erase(std::remove_if(t.begin(), t.end(), [](const iArray &r) { return r.empty(); }), t.end());
}

iArray2D CopyTable(const iArray2D &t) { return t; }

// The classic bubble sort swaps neighbours only when the later row belongs strictly
// before the earlier one under the order below, so its result is exactly the stable sort by
// that order: descending puts rows lacking the column last, ascending puts them first.
void SortRowsByColumn(iArray2D &t, int col, bool ascending)
{
    if (col < 0) return;
    const size_t c = size_t(col);
    // For example, ascending on column 1, the rows [5,9], [7] and [5,2] become [7], [5,2], [5,9].
    std::stable_sort(t.begin(), t.end(), [c, ascending](const iArray &x, const iArray &y) {
        const bool hx = c < x.size(), hy = c < y.size();
        if (hx && hy) return ascending ? x[c] < y[c] : x[c] > y[c];
        if (hx == hy) return false; // both lack the column: equal
        return ascending ? !hx : hx;  // ascending: lacking first; descending: having first
    });
}

iArray2D ParseLinesToTable(const QStringList &lines)
{
    iArray2D t;
    t.reserve(size_t(lines.size()));
    // Lines without any digit parse to empty rows, which are removed next.
    for (const QString &l : lines) t.push_back(ParseNumbers(l));
    RemoveEmptyRows(t);
    return t;
}

int CountInTable(int value, const iArray2D &t)
{
    int c = 0;
    for (const iArray &r : t) c += int(std::count(r.begin(), r.end(), value));
    return c;
}

double TopBottomRatio(iArray &a)
{
    // This sorts the caller's array descending as a side effect; the parameter is a non-const
    // reference.
    SortArray(a, false);
    if (a.empty()) return 0;
    const qsizetype n = qsizetype(a.size());
    // Up to 10 values use one from each end. Beyond that, a tenth of the count is rounded half to
    // even: 45 values use 4 and 55 values use 6.
    qsizetype c = n <= 10 ? 1 : RoundHalfEven(double(n) / 10.0);
    c = std::clamp<qsizetype>(c, 1, n);
    qint64 top = 0, bottom = 0;
    for (qsizetype i = 0; i < c; ++i) {
        top += a[size_t(i)];
        bottom += a[size_t(n - 1 - i)];
    }
    // A bottom sum of zero or less gives 0 instead of dividing.
    if (bottom <= 0) return 0;
    return double(top) / double(bottom);
}

double PoolBalanceRatio(const iArray2D &t, int lottoN)
{
    if (lottoN <= 0) return 0;
    // Numbers outside 1..lottoN are ignored. A number that never occurs keeps a count of 0, which
    // can make the bottom sum 0 and the ratio 0.
    iArray counts(size_t(lottoN), 0);
    for (const iArray &r : t)
        for (int v : r)
            if (v >= 1 && v <= lottoN) ++counts[size_t(v - 1)];
    return TopBottomRatio(counts);
}

QString TableToText(const iArray2D &t, const QString &eol)
{
    QString s;
    for (const iArray &r : t) {
        for (int v : r) {
            s += QString::number(v);
            s += QLatin1Char(' ');
        }
        s += eol;
    }
    return s;
}

iArray2D TableFromText(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        // An end of text, LF or CR ends a line. The empty piece between CR and LF, and blank
        // lines, are skipped by the i > start test.
        if (i == text.size() || text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\r')) {
            if (i > start) lines << text.mid(start, i - start);
            start = i + 1;
        }
    }
    return ParseLinesToTable(lines);
}

// ---- text syntax

iArray ParseNumbers(const QString &text) { return ReadNumbers(text, false); }

iArray ParseRangeText(const QString &text)
{
    // Each call starts a fresh fill budget.
    qint64 budget = RangeFillLimit;
    return ParseRange(text, false, budget);
}

iArray ParseRangeSigned(const QString &text)
{
    qint64 budget = RangeFillLimit;
    return ParseRange(text, true, budget);
}

QString FormatRange(const iArray &set)
{
    QString s;
    const size_t n = set.size();
    // The range syntax fills at most RangeFillLimit values per text, so no more are left out
    // here: the rest are written, and the text still parses back to the same set.
    qint64 elidable = RangeFillLimit;
    for (size_t i = 0; i < n; ++i) {
        const qint64 v = set[i];
        // A value is elided only when both neighbours are consecutive with it, that is, when it is
        // strictly inside a run, and budget remains. For example, [1,2,3,5] gives « 1 ... 3 5»,
        // while a run of two is written in full.
        const bool inner = i > 0 && i + 1 < n && qint64(set[i - 1]) + 1 == v && qint64(set[i + 1]) - 1 == v
                        && elidable > 0;
        if (inner) {
            --elidable;
            // Successive inner values share one ellipsis. After a run's last number the text ends
            // in a digit, so the next run gets its own ellipsis.
            if (!s.endsWith(QLatin1String("..."))) s += QLatin1String(" ...");
        } else {
            s += QLatin1Char(' ');
            s += QString::number(v);
        }
    }
    return s;
}

Edited<iArray> ParseRangeEdit(const QString &text)
{
    iArray v = ParseRangeText(text);
    QString t = FormatRange(v);
    return {std::move(v), std::move(t)};
}

Edited<iArray> ParseNumbersEdit(const QString &text, int lottoN)
{
    // The range syntax is read first, then trimmed to 1..lottoN. A span running past lottoN simply
    // loses its outside part.
    iArray v = ParseRangeText(text);
    NormalizeNumbers(v, lottoN);
    QString t = FormatRange(v);
    return {std::move(v), std::move(t)};
}

Edited<iArray2D> ParseRangeGroupsEdit(const QString &text)
{
    Edited<iArray2D> r;
    r.value = ParseGroups(text, false, false, &r.text);
    return r;
}

Edited<iArray> ParseRangeControl(const QString &text)
{
    iArray v = ParseRangeSigned(text);
    QString t = FormatRange(v);
    return {std::move(v), std::move(t)};
}

Edited<iArray2D> ParseRangeGroupsControl(const QString &text)
{
    Edited<iArray2D> r;
    r.value = ParseGroups(text, true, true, &r.text);
    return r;
}

Edited<iArray> ParseRangeEdit(const QString &text, RangeDomain d) { return ParseDomainRange(text, false, d); }
Edited<iArray> ParseRangeControl(const QString &text, RangeDomain d) { return ParseDomainRange(text, true, d); }
Edited<iArray2D> ParseRangeGroupsEdit(const QString &text, RangeDomain d) { return ParseDomainGroups(text, false, false, d); }
Edited<iArray2D> ParseRangeGroupsControl(const QString &text, RangeDomain d)
{
    return ParseDomainGroups(text, true, true, d);
}

Edited<iArray2D> ParseCodesEdit(const QString &text)
{
    Edited<iArray2D> r;
    // Only spaces separate tokens, so a tab stays inside a token.
    for (QStringView tok : QStringView(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        iArray code(3, -1);
        // Each token gives exactly three slots, taken from its first three characters. A non-digit
        // or missing character stays -1 and is shown as X. For example, «12a 7» gives [1,2,-1] and
        // [7,-1,-1], with the text «12X  7XX  ».
        for (qsizetype i = 0; i < 3 && i < tok.size(); ++i)
            if (IsAsciiDigit(tok[i])) code[size_t(i)] = tok[i].unicode() - u'0';
        for (int d : code) r.text += d < 0 ? QLatin1Char('X') : QLatin1Char(char('0' + d));
        r.text += QLatin1String("  ");
        r.value.push_back(std::move(code));
    }
    return r;
}

QString ShowNumbersText(const iArray &a)
{
    QString s(1, QLatin1Char(' '));
    for (int v : a) {
        s += QString::number(v);
        s += QLatin1Char(' ');
    }
    return s;
}

QString ReverseEditNumbers(const QString &text) { return ShowNumbersText(ReversedArray(ParseNumbers(text))); }

Edited<iArray> GetAvailableNumbers(const QString &fieldText, int lottoN)
{
    iArray v = ParseNumbers(fieldText);
    NormalizeNumbers(v, lottoN);
    // An empty selection after normalizing means every number from 1 to lottoN is available.
    if (v.empty()) v = AllNumbers(lottoN);
    QString t = ShowNumbersText(v);
    return {std::move(v), std::move(t)};
}

QString ResetAvailableNumbersText(int lottoN) { return ShowNumbersText(AllNumbers(lottoN)); }

// ---- combinatorics

double Factorial(int n)
{
    double r = 1;
    // The loop stops once the product is infinite, so large n does no further work.
    for (int i = 2; i <= n && std::isfinite(r); ++i) r *= i;
    return r;
}

double Binomial(int k, int n)
{
    if (k < 0 || n < 0 || k > n) return 0;
    // The symmetry C(n,k) = C(n,n-k) keeps the loop to the smaller of k and n-k steps.
    const int m = std::min(k, n - k);
    // Exact integer arithmetic while the partial result C(n-m+i, i) stays below 2^64 (the
    // product with a factor below 2^31 then fits 128 bits); long double beyond.
    u128 exact = 1;
    int i = 1;
    for (; i <= m; ++i) {
        // Each step forms C(n-m+i, i) from C(n-m+i-1, i-1), and the product is always divisible by
        // i. For C(5,2): m is 2, then 1*4/1 = 4 and 4*5/2 = 10.
        exact = exact * unsigned(n - m + i) / unsigned(i);
        if (exact >> 64) {
            // Step i has already been done in exact arithmetic, so the long double loop resumes at
            // the next one.
            ++i;
            break;
        }
    }
    if (i > m && !(exact >> 64)) return double(exact);
    long double r = static_cast<long double>(exact);
    for (; i <= m; ++i) r = r * (n - m + i) / i;
    // A result beyond the double range is returned as infinity rather than being narrowed.
    if (r > static_cast<long double>(std::numeric_limits<double>::max()))
        return std::numeric_limits<double>::infinity();
    return double(r);
}

qint64 BinomialInt(int k, int n)
{
    if (k < 0 || n < 0 || k > n) return 0;
    const int m = std::min(k, n - k);
    // The partial results C(n-m+i, i) never decrease, so the first one above INT64_MAX means the
    // final one is above it too.
    u128 r = 1;
    for (int i = 1; i <= m; ++i) {
        r = r * unsigned(n - m + i) / unsigned(i);
        // Saturation happens at the first partial result over the limit, which also prevents the
        // 128-bit product from overflowing on later steps.
        if (r > u128(std::numeric_limits<qint64>::max())) return std::numeric_limits<qint64>::max();
    }
    return qint64(r);
}

double OddsOfExactMatch(int N, int K, int M)
{
    // The function returns C(N,K) / (C(K,M) * C(N-K,K-M)). For N 49, K 6 and M 6 this is 13983816.
    // Invalid or impossible combinations of arguments give 0.
    if (N <= 0 || K <= 0 || M <= 0 || N < K || K < M || N - K < K - M) return 0;
    const double a = Binomial(K, N), b = Binomial(M, K), c = Binomial(K - M, N - K);
    if (b <= 0 || c <= 0) return 0;
    return a / b / c;
}

int MeanIntervalX10(int A, int B, int lottoK, int lottoN)
{
    const double c1 = Binomial(A, lottoN);
    const double c2 = Binomial(A - B, lottoN - B);
    const double c3 = Binomial(A, lottoK);
    const double c4 = Binomial(A - B, lottoK - B);
    // The negated tests also reject NaN. For example, A 1, B 1, lottoK 6 and lottoN 49 give 10 *
    // 49 / 6, which is 81.67 and rounds to 82.
    if (!(c1 > 0) || !(c2 > 0) || !(c3 > 0) || !(c4 > 0)) return 0;
    return RoundHalfEven(10.0 * (c1 / c2) / (c3 / c4));
}

// idx holds strictly increasing 1-based positions. At the last combination, [N-k+1 .. N], nothing
// changes, and callers detect the end by comparing.
void NextCombinationIndex(iArray &idx, int N)
{
    const size_t k = idx.size();
    if (k == 0) return;
    if (idx.back() < N) {
        ++idx.back();
        return;
    }
    // This finds the rightmost gap of at least 2, advances the position before it, and packs the
    // later ones right after. For N 5, [1,4,5] becomes [2,3,4], and [1,3,5] becomes [1,4,5].
    for (size_t j = k - 1; j >= 1; --j) {
        if (qint64(idx[j]) - idx[j - 1] >= 2) {
            ++idx[j - 1];
            for (size_t x = j; x < k; ++x) idx[x] = idx[x - 1] + 1;
            return;
        }
    }
}

void NextCombinationOf(iArray &comb, const iArray &pool)
{
    if (comb.empty()) return;
    const int n = int(pool.size());
    iArray idx;
    idx.reserve(comb.size());
    for (int v : comb) {
        int pos = 0;
        for (int p = 0; p < n; ++p)
            if (pool[size_t(p)] == v) pos = p + 1; // the last position wins
        if (pos == 0) { // not a combination of the pool: no successor
            comb.clear();
            return;
        }
        idx.push_back(pos);
    }
    const iArray before = idx;
    NextCombinationIndex(idx, n);
    // An unchanged index means comb was the last combination, and clearing it signals that to the
    // caller.
    if (idx == before) {
        comb.clear();
        return;
    }
    for (size_t i = 0; i < idx.size(); ++i) {
        if (idx[i] < 1 || idx[i] > n) { // only for inputs that were not increasing positions
            comb.clear();
            return;
        }
        comb[i] = pool[size_t(idx[i] - 1)];
    }
}

iArray2D AllCombinations(const iArray &values, int k, qint64 maxRows)
{
    iArray2D t;
    const int n = int(values.size());
    // k = 0 gives a count of 1, so the loop emits a single empty row.
    if (k < 0 || k > n) return t;
    const qint64 count = BinomialInt(k, n);
    if (count > maxRows) return t;
    t.reserve(size_t(count));
    iArray idx(size_t(k), 0);
    // The first combination is positions 1..k. The count drives the loop, so the final
    // NextCombinationIndex call after the last row is harmless.
    for (int i = 0; i < k; ++i) idx[size_t(i)] = i + 1;
    for (qint64 r = 0; r < count; ++r) {
        iArray row(size_t(k), 0);
        for (int i = 0; i < k; ++i) row[size_t(i)] = values[size_t(idx[size_t(i)] - 1)];
        t.push_back(std::move(row));
        NextCombinationIndex(idx, n);
    }
    return t;
}

int RoundHalfEven(double x)
{
    if (std::isnan(x)) return 0;
    // nearbyint rounds half to even under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    const double r = std::nearbyint(x);
    if (r >= double(INT_MAX)) return INT_MAX;
    if (r <= double(INT_MIN)) return INT_MIN;
    return int(r);
}
