// Skips: groups of numbers, their skips, the Skips and Skips Frequency reports, Parsec.
#include "analyses/Skips.h"
#include "analyses/SkipsEngine.h"

#include "common/arrays.h"
#include "common/controls.h"
#include "common/history.h"
#include "tables/frequency.h"

#include <algorithm>
#include <cstring>

namespace {

// Upper bound of the History spin.
constexpr int SpinMax = 9999;
// Above this many printed lines, SkipsReport skips the per-line highlight.
constexpr int kHighlightLimit = 8000; // up to this many groups the lines are coloured

// A group type: its code, how many numbers a group holds, and how many of them must be drawn for
// the group to fire.
struct TypeRow {
    int fotonType, size, threshold;
};
// The order must match cbSkipsDrop's items, because the combo index selects the row. For example,
// code 23 means groups of three that fire when two of their numbers are drawn.
constexpr TypeRow kTypes[] = {{11, 1, 1}, {22, 2, 2}, {33, 3, 3}, {44, 4, 4}, {23, 3, 2}, {24, 4, 2}, {34, 4, 3}};

} // namespace

// `what` 0 gives the size and 1 gives the threshold. Any other value of `what`, or an unknown
// code, gives 0.
int FotonTypeValue(int fotonType, int what)
{
    for (const TypeRow &t : kTypes)
        if (t.fotonType == fotonType) return what == 0 ? t.size : what == 1 ? t.threshold : 0;
    return 0;
}

// An index outside 0..6 gives code 0, which FotonTypeValue maps to size 0.
int FotonTypeOfIndex(int index) { return index >= 0 && index < 7 ? kTypes[index].fotonType : 0; }

// ---- the engine ----------------------------------------------------------------------------------

namespace skips {

// Returns 0 for impossible arguments. Note that BinomialInt takes k before n.
qint64 Choose(int n, int k)
{
    if (k < 0 || n < 0 || k > n) return 0;
    return BinomialInt(k, n);
}

// Normalises the chosen numbers against N. An empty result means all numbers 1..N.
iArray NormalizedAvailable(const Lottery &lottery, const iArray &available)
{
    iArray v = available;
    NormalizeNumbers(v, lottery.N);
    if (v.empty()) v = AllNumbers(lottery.N);
    return v;
}

// Counts a minus sign as a digit. For example, -5 gives 2, 0 gives 1 and 12345 gives 5.
int Digits(qint64 v)
{
    int d = v < 0 ? 2 : 1;
    for (qint64 a = v < 0 ? -v : v; a >= 10; a /= 10) ++d;
    return d;
}

// Right-aligns v in `width` and writes digits backwards from the end. A wider number overflows the
// field unpadded. For example, -42 in width 5 gives two blanks followed by "-42".
char *PutInt(char *p, qint64 v, int width)
{
    const int d = Digits(v);
    for (int i = d; i < width; ++i) *p++ = ' ';
    char *end = p + d;
    qint64 a = v < 0 ? -v : v;
    char *q = end;
    do {
        *--q = char('0' + a % 10);
        a /= 10;
    } while (a > 0);
    if (v < 0) *--q = '-';
    return end;
}

// Must equal the bytes the line writers produce: the counter (5 or wider), 3 blanks, the
// 15-character group, 7 blanks, the skip (5 or wider), 5 blanks, a 3-character mark, 6 blanks and
// the series. SkipsReport fills a buffer of exactly this size.
int GroupLineLength(qint64 counter, int skip, qint64 seriesChars)
{
    return std::max(5, Digits(counter)) + 3 + 15 + 7 + (skip < 1 ? 5 : std::max(5, Digits(skip))) + 5 + 3 + 6 +
           int(seriesChars);
}

// The group field is 15 characters. Up to four 3-character numbers (at most 256) fill at most 12
// of them. A skip below 1 prints as a dot.
char *PutGroupHead(char *p, qint64 counter, const iArray &numbers, const int *positions, int size, int skip)
{
    p = PutInt(p, counter, 5);
    std::memset(p, ' ', 3);
    p += 3;
    char *groupStart = p;
    for (int i = 0; i < size; ++i) p = PutInt(p, numbers[size_t(positions[i])], 3);
    while (p < groupStart + 15) *p++ = ' ';
    std::memset(p, ' ', 7);
    p += 7;
    if (skip < 1) {
        std::memcpy(p, "    .", 5);
        return p + 5;
    }
    return PutInt(p, skip, 5);
}

char *PutBlanksAndMark(char *p, int blanks, bool fired)
{
    std::memset(p, ' ', size_t(blanks));
    p += blanks;
    std::memcpy(p, fired ? "  X" : "  .", 3);
    return p + 3;
}

// One dot per draw with a blank after every tenth, so draw j sits at character j + j/10. For
// example, length 25 gives 27 characters, which matches seriesChars.
QByteArray SeriesTemplate(int length)
{
    QByteArray t;
    for (int j = 0; j < length; ++j) {
        t += '.';
        if ((j + 1) % 10 == 0) t += ' ';
    }
    return t;
}

QString TooManyGroupsMessage(Lang lang, qint64 groups)
{
    return Tr(lang, "The report is not made: it would list %1 groups, more than %2. Choose fewer available "
                    "numbers or smaller groups.",
              "Отчёт не построен: в нём было бы %1 групп, больше %2. Выберите меньше доступных шаров или "
              "группы меньшего размера.")
        .arg(GroupThousands(groups), GroupThousands(MaxSkipGroups));
}

QString TooLargeMessage(Lang lang, qint64 lines, qint64 bytes)
{
    return Tr(lang, "The report is not made: its %1 lines would take %2 MB of text, more than %3 MB. Choose a "
                    "smaller History, fewer available numbers or a filter.",
              "Отчёт не построен: его %1 строк заняли бы %2 МБ текста, больше %3 МБ. Выберите меньшую "
              "Историю, меньше доступных шаров или фильтр.")
        .arg(GroupThousands(lines), GroupThousands(bytes / 1000000), GroupThousands(MaxSkipsReportBytes / 1000000));
}

// Maps each number 0..256 to its index in `numbers`; -1 means the number is absent.
std::vector<int> PositionsOf(const iArray &numbers)
{
    std::vector<int> pos(257, -1);
    for (size_t i = 0; i < numbers.size(); ++i)
        if (numbers[i] >= 0 && numbers[i] <= 256) pos[size_t(numbers[i])] = int(i);
    return pos;
}

// Returns the positions of a row's balls among the chosen numbers, skipping column 0 and numbers
// not chosen. The result is deduplicated and sorted. A null row gives an empty list.
void DrawnPositions(const iArray *row, const std::vector<int> &posOf, std::vector<int> &out)
{
    out.clear();
    if (!row) return;
    for (size_t b = 1; b < row->size(); ++b) {
        const int x = (*row)[b];
        if (x < 0 || x > 256) continue;
        const int p = posOf[size_t(x)];
        if (p >= 0 && std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
    }
    std::sort(out.begin(), out.end());
}

// Builds one bit row per chosen number. Bit r of word r/64 is set when draw row r holds that
// number, and words are laid out by position first. For example, 130 draws take 3 words per
// number.
void Walker::Start(const Lottery &lottery, const iArray &numbers, int threshold, const ProgressFn &progress,
                   qint64 totalWork)
{
    lottery_ = &lottery;
    progress_ = progress;
    total_ = std::max<qint64>(1, totalWork);
    posOf_ = PositionsOf(numbers);
    threshold_ = threshold;
    const qint64 rows = qint64(lottery.draws.size());
    words_ = int((rows + 63) / 64);
    bits_.assign(numbers.size() * size_t(words_), 0);
    std::vector<int> drawn;
    for (qint64 r = 0; r < rows; ++r) {
        DrawnPositions(&lottery.draws[size_t(r)], posOf_, drawn);
        for (int p : drawn) bits_[size_t(p) * size_t(words_) + size_t(r >> 6)] |= std::uint64_t(1) << (r & 63);
    }
}

// Calls progress at most once per 65536 units of work. A false return from progress cancels the
// run; with no callback, the run never cancels.
bool Walker::Tick(qint64 amount)
{
    done_ += amount;
    if (!progress_ || done_ - reported_ < 65536) return true;
    reported_ = done_;
    return progress_(std::min(done_, total_), total_);
}

// Reuses drawn_, so the returned reference is only valid until the next call. Rows outside the
// table give an empty list.
const std::vector<int> &Walker::Drawn(int row)
{
    const iArray *r = row >= 0 && size_t(row) < lottery_->draws.size() ? &lottery_->draws[size_t(row)] : nullptr;
    DrawnPositions(r, posOf_, drawn_);
    return drawn_;
}

// Hands the group's bit rows to LatestFire. The row limit is clipped to the words_ × 64 rows that
// Start built. A size outside 1..4 gives -1.
int Walker::LastRowBefore(const int *positions, int size, int threshold, int row) const
{
    if (size < 1 || size > 4) return -1;
    const std::uint64_t *w[4];
    for (int i = 0; i < size; ++i) w[i] = Bits(positions[i]);
    return LatestFire(w, size, threshold, std::min(row, words_ * 64));
}

// Bit-sliced adder: for each of the 64 rows of word k, it counts how many of the group's numbers
// are drawn, as the bits s2 s1 s0. For example, three drawn numbers give s0 = s1 = 1, which is 3.
// The s2 bit only ORs in, which suffices for four numbers.
void Walker::Count(const int *positions, int size, int k, std::uint64_t &s0, std::uint64_t &s1,
                   std::uint64_t &s2) const
{
    s0 = s1 = s2 = 0;
    for (int i = 0; i < size; ++i) {
        const std::uint64_t x = bits_[size_t(positions[i]) * size_t(words_) + size_t(k)];
        const std::uint64_t c0 = s0 & x;
        s0 ^= x;
        const std::uint64_t c1 = s1 & c0;
        s1 ^= c0;
        s2 |= c1;
    }
}

// Writes the matching count digit over the dot of each row in [rowNext - length, rowNext - 1]
// where the group fires. The masks drop rows outside this range in the first and last words. Row
// rowNext-1 lands at character 0. For example, with rowNext 100, row 80 is j = 19 and lands at
// character 20.
void Walker::MarkSeries(char *p, const int *positions, int size, int rowNext, int length) const
{
    if (length <= 0 || rowNext > words_ * 64) return;
    const int lo = rowNext - length, hi = rowNext - 1;
    for (int k = lo >> 6; k <= hi >> 6; ++k) {
        std::uint64_t s0, s1, s2;
        Count(positions, size, k, s0, s1, s2);
        std::uint64_t m = AtLeast(threshold_, s0, s1, s2);
        if (k == lo >> 6) m &= ~std::uint64_t(0) << (lo & 63);
        if (k == hi >> 6 && (hi & 63) != 63) m &= (std::uint64_t(1) << ((hi & 63) + 1)) - 1;
        while (m) {
            // __builtin_ctzll (a GCC/Clang builtin) gives the lowest set row. m &= m - 1 then
            // clears that row.
            const int b = __builtin_ctzll(m);
            m &= m - 1;
            const int count = int((s0 >> b) & 1) + 2 * int((s1 >> b) & 1) + 4 * int((s2 >> b) & 1);
            const int j = hi - (k * 64 + b);
            p[j + j / 10] = char('0' + count);
        }
    }
}

// A skip is the distance to the last firing before `row`. For example, with row 100 and the last
// fire at row 97, the skip is 3. A group that never fired gets 0.
int Walker::SkipAt(const int *positions, int size, int row) const
{
    const int last = LastRowBefore(positions, size, threshold_, row);
    return last < 0 ? 0 : row - last;
}

} // namespace skips

// An invalid size or threshold gives an empty vector. Too many groups, or a cancel, gives nullopt.
// The skips follow ForEachGroup's order, and `next` is clamped to the table's rows.
std::optional<std::vector<int>> GroupSkipsAt(const Lottery &lottery, const iArray &numbers, int size, int threshold,
                                             int next, const ProgressFn &progress)
{
    const int n = int(numbers.size());
    const qint64 count = skips::Choose(n, size);
    if (size < 1 || size > 4 || threshold < 1 || threshold > size) return std::vector<int>{};
    if (count > MaxSkipGroups) return std::nullopt;
    const int rowNext = int(std::clamp<qint64>(qint64(next) - lottery.firstDrawNumber, 0, qint64(lottery.draws.size())));
    skips::Walker w;
    w.Start(lottery, numbers, threshold, progress, count);
    std::vector<int> out;
    out.reserve(size_t(count));
    bool ok = true;
    skips::ForEachGroup(n, size, [&](const int *g) {
        if (!ok) return;
        out.push_back(w.SkipAt(g, size, rowNext));
        if (!w.Tick(1)) ok = false;
    });
    if (!ok) return std::nullopt;
    return out;
}

namespace {

// FiredSkipCounts for one row when a group fires only with all its numbers (Single .. Four):
// the groups share their leading numbers, so the ANDed words of a window of the latest words
// are made once per prefix; a group not found in the window is searched below it.
void CountAllDrawnGroups(const std::vector<const std::uint64_t *> &bits, int size, int r, std::vector<qint64> &counts)
{
    // Each group of drawn numbers fires at row r and is counted under its skip, r - last. The last
    // firing is searched in the 8 newest words below r (512 rows) using the cached ANDs, then
    // below those with LatestFire. For example, r = 130 gives top = 2, and topMask keeps rows 128
    // and 129.
    constexpr int kWindow = 8;
    const int m = int(bits.size());
    // With no earlier row, every group gets skip 0.
    if (r <= 0) {
        counts[0] += skips::Choose(m, size);
        return;
    }
    const int top = (r - 1) >> 6;
    const int L = std::min(top + 1, kWindow);
    const std::uint64_t topMask = (r & 63) ? (std::uint64_t(1) << (r & 63)) - 1 : ~std::uint64_t(0);
    std::uint64_t acc[4][kWindow];
    const std::uint64_t *g[4];
    // The last number: its words against the prefix's, newest first, until one is found.
    auto finish = [&](const std::uint64_t *prefix, const std::uint64_t *words) {
        for (int t = 0; t < L; ++t) {
            const std::uint64_t x = prefix ? prefix[t] & words[top - t] : words[top - t] & (t == 0 ? topMask : ~std::uint64_t(0));
            if (x) {
                // 63 - clz gives the newest fired row within the word.
                ++counts[size_t(r - ((top - t) * 64 + 63 - __builtin_clzll(x)))];
                return;
            }
        }
        // The window starts at row (top - L + 1) × 64, so the search continues below it.
        const int last = skips::LatestFire(g, size, size, (top - L + 1) * 64);
        ++counts[size_t(last < 0 ? 0 : r - last)];
    };
    // Depth-first over the subsets: acc[d] = AND of the first d + 1 numbers' window words.
    auto rec = [&](auto &&self, int depth, int from) -> void {
        // The bound leaves enough numbers for the remaining depths.
        for (int i = from; i <= m - (size - depth); ++i) {
            g[depth] = bits[size_t(i)];
            if (depth + 1 == size) {
                finish(depth == 0 ? nullptr : acc[depth - 1], g[depth]);
                continue;
            }
            for (int t = 0; t < L; ++t) {
                const std::uint64_t x = g[depth][top - t] & (t == 0 ? topMask : ~std::uint64_t(0));
                acc[depth][t] = depth == 0 ? x : acc[depth - 1][t] & x;
            }
            self(self, depth + 1, i + 1);
        }
    };
    rec(rec, 0, 0);
}

} // namespace

// For each draw in the history, every group of its drawn numbers adds one to counts at its skip at
// that draw. The index runs from 0 (never before) up to rowNext. Invalid arguments give all zeros;
// cancelling gives nullopt.
std::optional<std::vector<qint64>> FiredSkipCounts(const Lottery &lottery, const iArray &numbers, int size,
                                                   int threshold, int next, int history, const ProgressFn &progress)
{
    const int rowNext = int(std::clamp<qint64>(qint64(next) - lottery.firstDrawNumber, 0, qint64(lottery.draws.size())));
    std::vector<qint64> counts(size_t(rowNext) + 1, 0);
    if (size < 1 || size > 4 || threshold < 1 || threshold > size || history < 1) return counts;
    // Rows before the table are clamped to row 0.
    const int from = std::max(0, rowNext - history); // the oldest draw of the history
    skips::Walker w;
    w.Start(lottery, numbers, threshold, progress, qint64(rowNext - from) * 1024);
    std::vector<const std::uint64_t *> bits;
    bool ok = true;
    for (int r = from; r < rowNext && ok; ++r) {
        const std::vector<int> &drawn = w.Drawn(r);
        // Every group of the draw's numbers: the rows of words of its numbers, scanned back.
        bits.clear();
        for (int p : drawn) bits.push_back(w.Bits(p));
        if (threshold == size) {
            CountAllDrawnGroups(bits, size, r, counts);
        } else {
            skips::ForEachSubset(bits.data(), int(bits.size()), size, [&](const std::uint64_t *const *g) {
                const int last = skips::LatestFire(g, size, threshold, r);
                ++counts[size_t(last < 0 ? 0 : r - last)];
            });
        }
        ok = w.Tick(1024);
    }
    if (!ok) return std::nullopt;
    return counts;
}

// Lists the skips that have a positive count, in ascending order, with counts clipped to
// INT32_MAX. Example: counts [0,5,0,5,2] give values 1, 3 and 4, a total of 12, a Span of 4,
// MaxFreq 5, and the order 1, 3, 4; the stable sort keeps ties ascending.
TFrequencyTable FrequencyFromCounts(const std::vector<qint64> &counts)
{
    TFrequencyTable t;
    qint64 total = 0;
    for (size_t v = 0; v < counts.size(); ++v) {
        if (counts[v] <= 0) continue;
        t.Table.push_back({int(v), int(std::min<qint64>(counts[v], INT32_MAX))});
        total += counts[v];
    }
    if (t.Table.empty()) return t;
    t.TotalCount = int(std::min<qint64>(total, INT32_MAX));
    t.Span = qint64(t.Table.back().value) - t.Table.front().value + 1;
    std::vector<ValueCount> order = t.Table;
    std::stable_sort(order.begin(), order.end(), [](const ValueCount &a, const ValueCount &b) { return a.count > b.count; });
    t.MaxFreq = order.front().count;
    for (const ValueCount &vc : order) t.RangeFrequencyOrder.push_back(vc.value);
    return t;
}

// ---- options and texts -----------------------------------------------------------------------------

SkipsOptions SkipsOptions::FromValues(const ControlValues &v)
{
    SkipsOptions o;
    o.history = v.Int(QStringLiteral("seSkipsHistory"));
    // The clamp keeps the index inside kTypes.
    o.typeIndex = std::clamp(v.Int(QStringLiteral("cbSkipsDrop")), 0, 6);
    o.sort = v.Bool(QStringLiteral("checkSkipsLastSort"));
    o.filtered = v.Bool(QStringLiteral("checkSkipsLastFiltered"));
    o.filterText = v.Text(QStringLiteral("poleSkipsLastFilter"));
    o.freqShow20 = v.Bool(QStringLiteral("checkSkipsFreqShow20"));
    o.freqSort = v.Bool(QStringLiteral("checkSkipsFreqSort"));
    o.available = ParseNumbers(v.Text(QStringLiteral("poleSharyEnable")));
    return o;
}

QString SkipsText(int id, Lang lang)
{
    switch (id) {
    case 0:
        return Tr(lang, "  ###   Combinations           Skip      Win     <-- Series <--",
                  "  ###   Комбинации           Пропуск     Win     <-- Серия <--");
    case 1: return Tr(lang, "Skips Frequency:", "Частота выпадения Пропусков:");
    case 2: return Tr(lang, "Skip", "Пропуск");
    default: return {};
    }
}

QString SkipsGroupText(const iArray &group) { return PadRight(15, FormatNumbers(3, group)); }

// Divides by ten at most twice while above 999, rounding half to even. For example, 12345 becomes
// 1234 and then 123. Any result that is not positive prints as 0.
int SkipsParsec(int typeIndex, int lottoK, int lottoN)
{
    const int type = FotonTypeOfIndex(typeIndex);
    int p = MeanIntervalX10(FotonTypeValue(type, 0), FotonTypeValue(type, 1), lottoK, lottoN);
    for (int i = 0; i < 2 && p > 999; ++i) p = RoundHalfEven(p / 10.0);
    return p > 0 ? p : 0;
}

// ---- the Skips report -----------------------------------------------------------------------------

std::optional<SkipsOutcome> SkipsReport(const Lottery &lottery, Lang lang, int draw, const SkipsOptions &o,
                                        const ProgressFn &progress)
{
    SkipsOutcome out;
    const int T = ClampAnalysedDraw(lottery, draw);
    const iArray avail = skips::NormalizedAvailable(lottery, o.available);
    const int type = FotonTypeOfIndex(o.typeIndex);
    const int size = FotonTypeValue(type, 0), threshold = FotonTypeValue(type, 1);

    // The filter of skips.
    iArray filter;
    // The filter is parsed only when its box is checked. The parsed text is returned so the edit
    // can be rewritten.
    if (o.filtered) {
        const Edited<iArray> f = ParseRangeControl(o.filterText);
        filter = f.value;
        out.filterText = f.text;
        out.rewriteFilter = true;
    }

    const int n = int(avail.size());
    const qint64 count = skips::Choose(n, size);
    // Refused before any work: the message plus the header line only.
    if (count > MaxSkipGroups) {
        out.messages << skips::TooManyGroupsMessage(lang, count);
        out.report.Add(SkipsText(0, lang));
        return out;
    }
    // The groups as positions, in table order, and their skips.
    const int rowNext = int(std::clamp<qint64>(qint64(T) - lottery.firstDrawNumber, 0, qint64(lottery.draws.size())));
    skips::Walker w;
    // Work is two ticks per group: one when computing its skip, one when printing it.
    w.Start(lottery, avail, threshold, progress, 2 * count);
    std::vector<std::uint8_t> groups;
    std::vector<int> skip;
    groups.reserve(size_t(count) * size_t(size));
    skip.reserve(size_t(count));
    bool ok = true;
    skips::ForEachGroup(n, size, [&](const int *g) {
        if (!ok) return;
        for (int i = 0; i < size; ++i) groups.push_back(std::uint8_t(g[i]));
        skip.push_back(w.SkipAt(g, size, rowNext));
        ok = w.Tick(1);
    });
    if (!ok) return std::nullopt;

    // Printing order: table order, or stable by skip with never-fired groups last.
    std::vector<std::uint32_t> order(static_cast<size_t>(count));
    // Example skips [3,0,1,3] give the order 2, 0, 3, 1. Skips 1..rowNext are buckets, skip 0 goes
    // into bucket rowNext + 1, and the prefix sums turn the counts into start offsets.
    if (o.sort) {
        // Stable counting sort by skip (1 .. rowNext), the never-fired groups (skip 0) last.
        std::vector<qint64> start(static_cast<size_t>(rowNext) + 2, 0);
        for (int v : skip) ++start[size_t(v <= 0 ? rowNext + 1 : v)];
        qint64 at = 0;
        for (qint64 &c : start) {
            const qint64 n = c;
            c = at;
            at += n;
        }
        for (qint64 i = 0; i < count; ++i) {
            const int v = skip[size_t(i)];
            order[size_t(start[size_t(v <= 0 ? rowNext + 1 : v)]++)] = std::uint32_t(i);
        }
    } else {
        for (qint64 i = 0; i < count; ++i) order[size_t(i)] = std::uint32_t(i);
    }

    // The filter: skips are 0 .. draws; other values never match.
    std::vector<char> allowed;
    // Filter values outside 0..rowNext can never occur as skips, so they are dropped.
    if (!filter.empty()) {
        allowed.assign(size_t(rowNext) + 1, 0);
        for (int v : filter)
            if (v >= 0 && v <= rowNext) allowed[size_t(v)] = 1;
    }
    auto passes = [&](std::uint32_t g) { return filter.empty() || allowed[size_t(skip[g])]; };

    // The series: the draws T-1 .. T-H that are in the table.
    const int seriesLen = std::min(std::max(0, o.history), rowNext);
    const QByteArray series = skips::SeriesTemplate(seriesLen);

    // Draw T's numbers.
    const iArray ballsT = GetDrawBalls(lottery, T);
    // When draw T is not in the table, ballsT is empty. No group is then marked or coloured.
    std::vector<char> inT(257, 0);
    for (int b : ballsT)
        if (b >= 0 && b <= 256) inT[size_t(b)] = 1;

    // First pass: the same line lengths as the print loop, so the report can be refused or
    // reserved exactly.
    qint64 printed = 0, bytes = 0;
    const qint64 seriesChars = seriesLen + seriesLen / 10;
    for (std::uint32_t g : order)
        if (passes(g)) {
            ++printed;
            bytes += skips::GroupLineLength(printed, skip[g], seriesChars) + 1;
        }
    if (bytes > MaxSkipsReportBytes) {
        out.messages << skips::TooLargeMessage(lang, printed, bytes);
        out.report.Add(SkipsText(0, lang));
        return out;
    }

    Report &r = out.report;
    r.Reserve(printed + 1, bytes);
    r.Add(SkipsText(0, lang));
    const bool colour = printed <= kHighlightLimit;
    int pos[4];
    qint64 counter = 0;
    for (std::uint32_t g : order) {
        if (!passes(g)) continue;
        ++counter;
        int fired = 0;
        for (int i = 0; i < size; ++i) {
            pos[i] = groups[size_t(g) * size_t(size) + size_t(i)];
            fired += inT[size_t(avail[size_t(pos[i])])];
        }
        const int len = skips::GroupLineLength(counter, skip[g], seriesChars);
        // The line is filled byte by byte. Each writer returns its end for the next one.
        char *p = r.AddAsciiLine(len);
        p = skips::PutGroupHead(p, counter, avail, pos, size, skip[g]);
        // An X means at least `threshold` of the group's numbers are in draw T.
        p = skips::PutBlanksAndMark(p, 5, fired >= threshold && !ballsT.empty());
        std::memset(p, ' ', 6);
        p += 6;
        std::memcpy(p, series.constData(), size_t(series.size()));
        w.MarkSeries(p, pos, size, rowNext, seriesLen);
        if (colour && !ballsT.empty()) {
            iArray group;
            for (int i = 0; i < size; ++i) group.push_back(avail[size_t(pos[i])]);
            // Offset 8 is the 5-character counter plus 3 blanks. SkipsGroupText matches the
            // 15-character group field.
            r.HighlightNumbers(ballsT, r.LineCount() - 1, 8, SkipsGroupText(group), HlStyle::Hit);
        }
        // A cancel during printing drops the whole report.
        if (!w.Tick(1)) return std::nullopt;
    }
    return out;
}

// ---- the Skips Frequency report -------------------------------------------------------------------

std::optional<Report> SkipsFrequencyReport(const Lottery &lottery, Lang lang, int draw, const SkipsOptions &o,
                                           const ProgressFn &progress)
{
    const int T = ClampAnalysedDraw(lottery, draw);
    const iArray avail = skips::NormalizedAvailable(lottery, o.available);
    const int type = FotonTypeOfIndex(o.typeIndex);
    const auto counts = FiredSkipCounts(lottery, avail, FotonTypeValue(type, 0), FotonTypeValue(type, 1), T,
                                        o.history, progress);
    if (!counts) return std::nullopt;
    TFrequency f;
    f.Otbor.TableTitle = SkipsText(1, lang);
    f.Otbor.ValueTitle = SkipsText(2, lang);
    f.Otbor.Sort = o.freqSort;
    f.Otbor.SortUp = false;
    f.Otbor.DelZero = true;
    // MaxPrint is 20 when Show 20 is checked and 0 otherwise.
    f.Otbor.MaxPrint = o.freqShow20 ? 20 : 0;
    f.Otbor.PrintFreqOrder = true;
    f.CreateFrequencyTable(FrequencyFromCounts(*counts));
    Report r;
    f.Print(r, lang);
    r.Add(QString());
    return r;
}

// ---- the panels ------------------------------------------------------------------------------------

const PanelDef &SkipsPanelDef()
{
    // Built once. The combo's item order is the typeIndex that FromValues clamps and
    // FotonTypeOfIndex maps to kTypes.
    static const PanelDef def{
        "PanelSkips", "Skips.", "Пропуски.",
        {
            {.name = "Label281", .kind = CtlKind::Label, .eng = "History", .rus = "История"},
            {.name = "seSkipsHistory", .kind = CtlKind::Spin, .min = 1, .max = SpinMax, .def = "100",
             .sameRow = true},
            {.name = "cbSkipsDrop", .kind = CtlKind::Combo, .def = "1",
             .itemsEng = "Single|Double|Triple|Four|Drop 2.3|Drop 2.4|Drop 3.4",
             .itemsRus = "Single|Double|Triple|Four|Drop 2.3|Drop 2.4|Drop 3.4"},
            {.name = "btnSkipsParsec", .kind = CtlKind::Button, .eng = "P", .rus = "P", .hintEng = "Parsec",
             .hintRus = "Парсек", .sameRow = true},
            {.name = "Label282", .kind = CtlKind::Label, .eng = "Skips", .rus = "Пропуски"},
            {.name = "checkSkipsLastSort", .kind = CtlKind::Check, .def = "0", .eng = "Sort", .rus = "Сортировка"},
            {.name = "checkSkipsLastFiltered", .kind = CtlKind::Check, .def = "0", .eng = "Filter", .rus = "Фильтр"},
            {.name = "poleSkipsLastFilter", .kind = CtlKind::Edit, .def = "",
             .hintEng = "Skips to print, e.g. 0 .. 3 10", .hintRus = "Пропуски для показа, например 0 .. 3 10",
             .sameRow = true},
            {.name = "btnSkipsRefresh", .kind = CtlKind::Button, .eng = "Refresh", .rus = "Обновить"},
            // The frequency section on one row, so that the panel stays one column.
            {.name = "Label35", .kind = CtlKind::Label, .eng = "Frequency", .rus = "Частота"},
            {.name = "checkSkipsFreqShow20", .kind = CtlKind::Check, .def = "0", .eng = "Show 20",
             .rus = "Показать 20", .sameRow = true},
            {.name = "checkSkipsFreqSort", .kind = CtlKind::Check, .def = "0", .eng = "Sort", .rus = "Сортировка",
             .sameRow = true},
            {.name = "btnSkipsFrequency", .kind = CtlKind::Button, .eng = "Frequency", .rus = "Частота",
             .sameRow = true},
        }};
    return def;
}

const PanelDef &TreblePanelDef()
{
    // Built once. Only the Forecast button carries a hint.
    static const PanelDef def{
        "PanelTreble", "Treble", "Treble",
        {
            {.name = "btnTrebleForecast", .kind = CtlKind::Button, .eng = "Forecast", .rus = "Forecast",
             .hintEng = "Triplets with their skips (KENO)", .hintRus = "Триплеты с их пропусками (KENO)"},
            {.name = "btnTrebleShagiSeria", .kind = CtlKind::Button, .eng = "Steps", .rus = "Steps"},
            {.name = "btnTrebleAnalysis", .kind = CtlKind::Button, .eng = "Analysis", .rus = "Analysis"},
        }};
    return def;
}
