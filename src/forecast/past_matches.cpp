// Past matches: the source table from text, the match histograms with bit masks, the two reports
// and the panel.
#include "forecast/past_matches.h"

#include "common/arrays.h"
#include "common/controls.h"
#include "common/history.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <thread>

namespace {

// ---- a line written character by character (the filter report can have a million lines)

class LineWriter {
public:
    void Clear() { buf_.clear(); }
    // Copies up to the terminating zero character.
    void Text(const char16_t *s)
    {
        while (*s) buf_.push_back(*s++);
    }
    void Text(const QString &s)
    {
        for (QChar c : s) buf_.push_back(c.unicode());
    }
    void Blanks(int n)
    {
        if (n > 0) buf_.insert(buf_.end(), size_t(n), u' ');
    }
    // The number right-aligned in `width` (wider numbers are not cut).
    void Int(qint64 v, int width)
    {
        // 24 slots hold the up to 20 digits of a 64-bit value plus the sign.
        char16_t digits[24];
        int n = 0;
        const bool neg = v < 0;
        // -(v + 1) + 1 gives the magnitude without overflow even for the smallest qint64; e.g. v =
        // -5 gives 4 + 1 = 5.
        quint64 u = neg ? quint64(-(v + 1)) + 1 : quint64(v);
        // Digits are collected lowest first and written back in reverse; do/while writes "0" for
        // zero.
        do {
            digits[n++] = char16_t(u'0' + u % 10);
            u /= 10;
        } while (u);
        if (neg) digits[n++] = u'-';
        // Blanks ignores a negative count, so Int(7, 3) writes "  7" and Int(-12, 2) writes "-12"
        // uncut.
        Blanks(width - n);
        while (n) buf_.push_back(digits[--n]);
    }
    int Size() const { return int(buf_.size()); }
    // Pads on the right to `width` from `start`.
    void PadTo(int start, int width) { Blanks(start + width - Size()); }
    // Copies the buffer; the writer keeps it until Clear.
    QString Take() const { return QString(reinterpret_cast<const QChar *>(buf_.data()), qsizetype(buf_.size())); }

private:
    std::vector<char16_t> buf_;
};

// ---- the draws of the window as bit masks

constexpr int kMaxWords = 4; // N <= 255

// Draw i of the window (draw d - i) takes `words` consecutive words of bits, with bit v set when
// ball v fell.
struct WindowMasks {
    int words = 1;
    int count = 0;                  // draws in the window
    std::vector<std::uint64_t> bits; // count x words
};

WindowMasks MakeWindowMasks(const Lottery &lottery, qint64 d, int w)
{
    WindowMasks m;
    // One word when N < 64, else four, which covers balls up to 255; balls at or above 64 * words
    // are not stored.
    m.words = lottery.N < 64 ? 1 : kMaxWords;
    m.count = std::max(0, w);
    m.bits.assign(size_t(m.count) * size_t(m.words), 0);
    for (int i = 0; i < m.count; ++i) {
        const iArray *row = lottery.Row(d - i);
        // A missing draw stays all zero, so every ticket matches it in 0 numbers.
        if (!row) continue;
        std::uint64_t *b = m.bits.data() + size_t(i) * size_t(m.words);
        for (size_t j = 1; j < row->size(); ++j) {
            const int v = (*row)[j];
            if (v >= 1 && v <= lottery.N && v < 64 * m.words) b[v / 64] |= std::uint64_t(1) << (v % 64);
        }
    }
    return m;
}

// The ticket as a mask when its numbers are distinct and within 1..N (the usual case); false
// for a ticket that needs counting number by number.
bool TicketMask(const iArray &ticket, int n, std::uint64_t *mask, int words)
{
    // A number outside 1..N or the mask, or a repeated one, returns false and sends the ticket to
    // the slow count in DM_COUNT_BODY.
    std::fill(mask, mask + words, 0);
    for (int v : ticket) {
        if (v < 1 || v > n || v >= 64 * words) return false;
        std::uint64_t &word = mask[v / 64];
        const std::uint64_t bit = std::uint64_t(1) << (v % 64);
        if (word & bit) return false;
        word |= bit;
    }
    return true;
}

// A ticket of `len` distinct numbers within 1..N matches a draw in at most len numbers; the
// counts above `size` are dropped at the end. Four partial histograms keep the increments of
// neighbouring draws independent.
template <int Words>
__attribute__((always_inline)) inline void CountMasked(const WindowMasks &m, const std::uint64_t *mask, int len, int size, int *hist)
{
    // Room for 0..256 matches; only 0..len is cleared, because a mask of len bits can match at
    // most len.
    int part[4][kMaxWords * 64 + 1];
    for (auto &p : part) std::fill(p, p + len + 1, 0);
    const std::uint64_t *b = m.bits.data();
    int i = 0;
    // Four draws per pass, each into its own partial histogram.
    for (; i + 4 <= m.count; i += 4, b += 4 * Words)
        for (int q = 0; q < 4; ++q) {
            int c = 0;
            for (int k = 0; k < Words; ++k) c += __builtin_popcountll(b[q * Words + k] & mask[k]);
            ++part[q][c];
        }
    // The last count % 4 draws go into the first partial histogram.
    for (; i < m.count; ++i, b += Words) {
        int c = 0;
        for (int k = 0; k < Words; ++k) c += __builtin_popcountll(b[k] & mask[k]);
        ++part[0][c];
    }
    // Counts above size are not stored; hist is added to, so the caller clears it first.
    for (int c = 0; c <= size; ++c) hist[c] += part[0][c] + part[1][c] + part[2][c] + part[3][c];
}

// The histograms of rows [first, last) into hist (size + 1 counters per row, row r at
// (r - base) * stride).

#define DM_COUNT_BODY                                                                                         \
    std::uint64_t mask[kMaxWords];                                                                            \
    for (size_t r = first; r < last; ++r) {                                                                   \
        const iArray &ticket = rows[r];                                                                       \
        const int size = std::min(k, int(ticket.size()));                                                     \
        int *h = hist + (r - base) * stride;                                                                           \
        std::fill(h, h + size + 1, 0);                                                                        \
        if (TicketMask(ticket, n, mask, m.words)) {                                                           \
            const int len = int(ticket.size());                                                               \
            if (m.words == 1) CountMasked<1>(m, mask, len, size, h);                                          \
            else CountMasked<kMaxWords>(m, mask, len, size, h);                                               \
        } else {                                                                                              \
            const std::uint64_t *b = m.bits.data();                                                           \
            for (int i = 0; i < m.count; ++i, b += m.words) {                                                 \
                int c = 0;                                                                                    \
                for (int v : ticket)                                                                          \
                    if (v >= 1 && v <= n && v < 64 * m.words && ((b[v / 64] >> (v % 64)) & 1)) ++c;          \
                if (c <= size) ++h[c];                                                                        \
            }                                                                                                 \
        }                                                                                                     \
    }

// The same body compiled with popcnt enabled, so __builtin_popcountll becomes one instruction.
__attribute__((target("popcnt"))) void CountRowsPopcnt(const WindowMasks &m, const iArray2D &rows, size_t first,
                                                        size_t last, int k, int n, int *hist, size_t base, size_t stride)
{
    DM_COUNT_BODY
}

// The same body without that target, for processors that lack popcnt.
void CountRowsPlain(const WindowMasks &m, const iArray2D &rows, size_t first, size_t last, int k, int n, int *hist,
                    size_t base, size_t stride)
{
    DM_COUNT_BODY
}
#undef DM_COUNT_BODY

void CountRows(const WindowMasks &m, const iArray2D &rows, size_t first, size_t last, int k, int n, int *hist,
               size_t base, size_t stride)
{
#if defined(__x86_64__) || defined(__i386__)
    // The CPU check runs once, on the first call.
    static const bool popcnt = __builtin_cpu_supports("popcnt");
#else
    static const bool popcnt = false;
#endif
    if (popcnt) CountRowsPopcnt(m, rows, first, last, k, n, hist, base, stride);
    else CountRowsPlain(m, rows, first, last, k, n, hist, base, stride);
}

// The rows [first, last) counted on every core; hist[0] is the first counter of row `first`.
void CountRowsParallel(const WindowMasks &m, const iArray2D &rows, size_t first, size_t last, int k, int n,
                       int *hist, size_t stride)
{
    const size_t count = last - first;
    // hardware_concurrency gives 0 when unknown, which the clamp turns into 1; at most 8 threads.
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    const size_t work = count * size_t(std::max(1, m.count));
    // Under 2 million row-draw pairs the work runs on the calling thread.
    if (cores == 1 || work < 2000000) {
        CountRows(m, rows, first, last, k, n, hist, first, stride);
        return;
    }
    std::vector<std::thread> threads;
    // per is the rows per thread rounded up: 16384 rows on 8 cores give 2048 each; thread t takes
    // [first + per * t, +per).
    const size_t per = (count + cores - 1) / cores;
    for (unsigned t = 1; t < cores; ++t) {
        const size_t a = first + per * t, b = std::min(last, a + per);
        if (a >= b) break;
        // Each thread writes only its own rows of hist, all offset from `first`; captures by
        // reference stay valid because every thread is joined before return.
        threads.emplace_back([&, a, b] { CountRows(m, rows, a, b, k, n, hist, first, stride); });
    }
    // The calling thread takes the first chunk itself.
    CountRows(m, rows, first, std::min(last, first + per), k, n, hist, first, stride);
    for (std::thread &t : threads) t.join();
}

// set must be sorted ascending for binary_search.
bool InSet(int v, const iArray &set) { return std::binary_search(set.begin(), set.end(), v); }

// Line i (from 1) of the rows of ShowFilterSource.
QString NumbersLine(const iArray &row, int width)
{
    // Each number right-aligned in `width`.
    LineWriter w;
    for (int v : row) w.Int(v, width);
    return w.Take();
}

} // namespace

// ---- the source table ----------------------------------------------------------------------------

void PastMatchesTextReader::EndRun()
{
    // A run over INT_MAX is dropped without a mark; numbers past the per-row limit set
    // numbersCapped.
    if (inRun_ && !tooBig_) {
        if (int(row_.size()) < PastMatchesRowNumbersLimit) row_.push_back(int(value_));
        else source_.numbersCapped = true;
    }
    inRun_ = tooBig_ = false;
    value_ = 0;
}

void PastMatchesTextReader::EndLine()
{
    EndRun();
    // Lines without numbers add no row.
    if (row_.empty()) return;
    // Once the row limit is reached, further rows are dropped and rowsCapped is set.
    if (qint64(source_.rows.size()) >= PastMatchesRowsLimit) {
        source_.rowsCapped = true;
        row_.clear();
        return;
    }
    source_.rows.push_back(std::move(row_));
    row_.clear();
}

void PastMatchesTextReader::Feed(QStringView text)
{
    for (const QChar ch : text) {
        // Once Full() reports true the rest of the text is ignored.
        if (Full()) return;
        const char16_t c = ch.unicode();
        const bool lf = c == u'\n';
        // CR LF ends one line, not two; a lone CR or a lone LF also ends a line.
        if (afterCr_ && lf) { // the LF of a CR LF: the line has ended already
            afterCr_ = false;
            continue;
        }
        afterCr_ = c == u'\r';
        if (c >= u'0' && c <= u'9') {
            inRun_ = true;
            if (!tooBig_) {
                value_ = value_ * 10 + (c - u'0');
                // After the run passes INT_MAX it stops growing, and EndRun drops it.
                if (value_ > INT_MAX) tooBig_ = true;
            }
        } else if (lf || c == u'\r') {
            EndLine();
        } else {
            // Any other character separates numbers: "12,5 x7" gives 12, 5, 7.
            EndRun();
        }
    }
}

PastMatchesSource PastMatchesTextReader::Finish()
{
    // A last line without a line end still becomes a row.
    if (!Full()) EndLine();
    PastMatchesSource s = std::move(source_);
    *this = PastMatchesTextReader();
    return s;
}

PastMatchesSource PastMatchesTableFromText(const QString &text)
{
    PastMatchesTextReader reader;
    reader.Feed(text);
    return reader.Finish();
}

QString PastMatchesCapMessage(const PastMatchesSource &source, Lang lang)
{
    QStringList m;
    if (source.rowsCapped)
        m << Tr(lang, "The text has more than 1.000.000 lines of numbers: the first 1.000.000 are taken.",
                "В тексте более 1.000.000 строк с числами: взяты первые 1.000.000.");
    if (source.numbersCapped)
        m << Tr(lang, "Lines of more than 64 numbers keep their first 64.",
                "В строках более 64 чисел оставлены первые 64.");
    // With both caps the two messages are joined by a CR.
    return m.join(QLatin1Char('\r'));
}

Report ShowFilterSource(const iArray2D &table, PastMatchesOrigin origin)
{
    Report r;
    const bool clip = origin == PastMatchesOrigin::Clipboard;
    if (table.empty()) {
        r.Add(clip ? QStringLiteral("Подходящей таблицы для фильтрации в Буфере обмена нет.")
                   : QStringLiteral("Прогноз не рассчитывался. Подходящей таблицы для фильтрации нет."));
        return r;
    }
    QStringList lines;
    lines.reserve(qsizetype(table.size()) + 1);
    lines << (clip ? QStringLiteral("Исходная таблица для фильтрации из Буфера обмена. Всего строк ")
                   : QStringLiteral("Исходная таблица для фильтрации из Прогноза. Всего строк ")) +
                 GroupThousands(qint64(table.size())) + QLatin1Char('.');
    // Each number right-aligned in 4 characters, one table row per line.
    for (const iArray &row : table) lines << NumbersLine(row, 4);
    r.Load(lines);
    return r;
}

// ---- histograms ------------------------------------------------------------------------------------

iArray GetMatchHistogram(const Lottery &lottery, const iArray &ticket, qint64 d, int size, int w)
{
    // A negative size counts as 0; matches above size are not stored.
    iArray h(size_t(std::max(0, size) + 1), 0);
    for (int i = 0; i < w; ++i) {
        // The window is draws d, d-1, ..., d-w+1.
        const int c = CountMatches(ticket, GetDrawBalls(lottery, d - i));
        if (c <= size) ++h[size_t(c)];
    }
    return h;
}

bool TestMatchHistogram(const iArray &histogram, const iArray2D &groups)
{
    for (size_t g = 0; g < groups.size(); ++g) {
        // An empty group sets no condition on that match count; a group beyond the histogram fails
        // the ticket.
        if (groups[g].empty()) continue;
        // InSet needs each group sorted ascending.
        if (g >= histogram.size() || !InSet(histogram[g], groups[g])) return false;
    }
    return true;
}

PastMatchesOptions PastMatchesOptions::FromValues(const ControlValues &v)
{
    PastMatchesOptions o;
    o.okno = v.Int(QStringLiteral("seFilterFromLastOkno"));
    o.filter = v.Bool(QStringLiteral("checkFilterFromLastFilter"));
    o.filterText = v.Text(QStringLiteral("poleFilterFromLastFilter"));
    o.history = v.Int(QStringLiteral("seFilterFromLastHistory"));
    return o;
}

// ---- the filter report -------------------------------------------------------------------------------

std::optional<PastMatchesFilterOutput> FilterByPastMatches(const Lottery &lottery, int nextDraw, const iArray2D &source,
                                                           const PastMatchesOptions &options,
                                                           const ProgressFn &progress)
{
    PastMatchesFilterOutput out;
    iArray2D groups;
    if (options.filter) {
        const Edited<iArray2D> parsed = ParseRangeGroupsControl(options.filterText);
        groups = parsed.value;
        out.filterText = parsed.text;
    }
    // The window is the W draws P-1 .. P-W, as the title line states.
    const int P = nextDraw, W = options.okno, K = lottery.K;
    QStringList lines;
    lines << QStringLiteral("Фильтрация исходной Таблицы по совпадению в прошедших ") + QString::number(W) +
                 QStringLiteral(" тиражах. Тиражи №") + QString::number(qint64(P) - 1) + QStringLiteral(" - ") +
                 QString::number(qint64(P) - W) + QLatin1Char('.');
    if (!source.empty()) {
        int L = 0;
        // L is the longest row, used for column widths; S = min(K, L) match-count columns.
        for (const iArray &row : source) L = std::max(L, int(row.size()));
        const int S = std::min(K, L);
        QString head = PadRight(3 * L + 20, QStringLiteral("   п/п      исх.   Ряд:")) +
                       QStringLiteral("    совпадения:   0");
        for (int m = 1; m <= S; ++m) head += PadLeft(4, QString::number(m));
        lines << head;
        lines.reserve(qsizetype(source.size()) + 2);

        // The masks are built once and shared by every block and thread.
        const WindowMasks masks = MakeWindowMasks(lottery, qint64(P) - 1, W);
        const size_t stride = size_t(std::max(0, S)) + 1;
        constexpr size_t kBlock = 16384; // rows between two progress calls
        // hist holds one block of rows at a time and is reused for every block.
        std::vector<int> hist(std::min(kBlock, source.size()) * stride);
        LineWriter w;
        qint64 listed = 0;
        for (size_t first = 0; first < source.size(); first += kBlock) {
            // Progress before each block of 16384 rows; a cancel returns nothing.
            if (progress && !progress(qint64(first), qint64(source.size()))) return std::nullopt;
            const size_t last = std::min(source.size(), first + kBlock);
            CountRowsParallel(masks, source, first, last, K, lottery.N, hist.data(), stride);
            for (size_t i = first; i < last; ++i) {
                const iArray &row = source[i];
                // c is this row's own limit, so shorter rows show fewer count columns.
                const int c = std::min(K, int(row.size()));
                const int *h = hist.data() + (i - first) * stride;
                if (!groups.empty()) {
                    bool pass = true;
                    for (size_t g = 0; g < groups.size() && pass; ++g)
                        if (!groups[g].empty() && (int(g) > c || !InSet(h[g], groups[g]))) pass = false;
                    if (!pass) continue;
                }
                // The first column numbers the rows that passed from 1; the second is the row's
                // place in the source, from 1.
                ++listed;
                w.Clear();
                w.Int(listed, 6);
                w.Blanks(3);
                w.Int(qint64(i) + 1, 6);
                w.Blanks(3);
                const int start = w.Size();
                for (int v : row) w.Int(v, 3);
                // The numbers are padded to 3L + 11 characters so the count columns line up for
                // all row lengths.
                w.PadTo(start, 3 * L + 11);
                w.Blanks(6);
                for (int m = 0; m <= c; ++m) w.Int(h[m], 4);
                lines << w.Take();
                out.filtered.push_back(row);
            }
        }
        if (progress && !progress(qint64(source.size()), qint64(source.size()))) return std::nullopt;
    }
    out.report.Load(lines);
    return out;
}

// ---- the history report ---------------------------------------------------------------------------------

Report PastMatchesHistoryReport(const Lottery &lottery, int nextDraw, const PastMatchesOptions &options)
{
    // Hh draws are listed, P - Hh .. P - 1, oldest first.
    const int P = nextDraw, W = options.okno, K = lottery.K, Hh = options.history;
    QStringList lines;
    lines << QStringLiteral("Совпадения в прошедших ") + QString::number(W) + QStringLiteral(" тиражах.");
    QString head = PadRight(3 * K + 20, QStringLiteral("  п/п       Тираж     Шары:")) +
                   QStringLiteral("       совпадения:   0");
    QString head2 = QString(3 * K + 20, QLatin1Char(' ')) + QStringLiteral("                     -");
    for (int m = 1; m <= K; ++m) {
        head += QStringLiteral("  ") + PadLeft(2, QString::number(m));
        head2 += QStringLiteral("  ") + PadLeft(2, QStringLiteral("-"));
    }
    lines << head << head2;
    std::vector<iArray> matrix; // one row per draw, oldest first
    for (int i = 0; i < Hh; ++i) {
        const qint64 d = qint64(P) - Hh + i;
        const iArray balls = GetDrawBalls(lottery, d, true);
        // Each draw's balls are matched against the W draws before it (d-1 .. d-W), so the draw
        // never counts itself.
        const iArray h = GetMatchHistogram(lottery, balls, d - 1, K, W);
        QString nums = QStringLiteral("    ");
        for (int b : balls) nums += PadLeft(3, QString::number(b));
        QString line = PadLeft(4, QString::number(i + 1)) + QStringLiteral("       ") + PadLeft(6, QString::number(d)) +
                       PadRight(3 * K + 11, nums) + QStringLiteral("          ");
        for (int c : h) line += PadLeft(4, QString::number(c));
        lines << line;
        matrix.push_back(h);
    }
    lines << QString();
    // One block per match count m, newest draw first; a column of only zeros gets no block.
    for (int m = 0; m <= K; ++m) {
        iArray column; // newest draw first
        for (auto it = matrix.rbegin(); it != matrix.rend(); ++it) column.push_back((*it)[size_t(m)]);
        if (IsAllZero(column)) continue;
        lines << QString() << QString(75, QLatin1Char('-'))
              << QStringLiteral("<-- История совпадений ") + QString::number(m) + QStringLiteral(" <--");
        QString values;
        for (int v : column) values += PadLeft(4, QString::number(v));
        lines << values << QStringLiteral("  Сч.        Частота");
        // The frequency block: each value of the column, ascending, with how often it occurs
        // and its share of the draws.
        iArray distinct = column;
        // The distinct values in ascending order; share = count / Hh, e.g. a value found in 5 of
        // 20 draws gives 0.25.
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        for (int v : distinct) {
            const qint64 n = std::count(column.begin(), column.end(), v);
            lines << PadLeft(5, QString::number(v)) + PadLeft(15, QString::number(n)) + QStringLiteral("   ") +
                         PadLeft(6, FormatPercent(1, double(n) / double(column.size()))) + QStringLiteral(" %");
        }
    }
    Report r;
    r.Load(lines);
    return r;
}

// ---- the panel ------------------------------------------------------------------------------------------

const PanelDef &PastMatchesPanelDef()
{
    // The tool's texts are Russian in both languages.
    static const PanelDef def{
        "PanelFilterFromLast", "Совпадения в последних тиражах", "Совпадения в последних тиражах",
        {
            {.name = "btnFilterFromLastFromClipboard", .kind = CtlKind::Button, .eng = "из Буфера", .rus = "из Буфера"},
            {.name = "btnFilterFromLastFromPrognoz", .kind = CtlKind::Button, .eng = "из Прогноза",
             .rus = "из Прогноза", .sameRow = true},
            {.name = "seFilterFromLastOkno", .kind = CtlKind::Spin, .min = 1, .max = 9999, .def = "30", .eng = "Окно",
             .rus = "Окно"},
            {.name = "checkFilterFromLastFilter", .kind = CtlKind::Check, .def = "0", .eng = "Фильтровать",
             .rus = "Фильтровать"},
            {.name = "lbFilterFromLastHint", .kind = CtlKind::Label, .eng = "Совпадений:  0 / 1 / 2 / 3 / 4 / 5 / ...",
             .rus = "Совпадений:  0 / 1 / 2 / 3 / 4 / 5 / ..."},
            {.name = "poleFilterFromLastFilter", .kind = CtlKind::Edit, .def = "",
             .hintEng = "Совпадений:  0 / 1 / 2 / 3 / 4 / 5 / ...", .hintRus = "Совпадений:  0 / 1 / 2 / 3 / 4 / 5 / ..."},
            {.name = "btnFilterFromLastRefresh", .kind = CtlKind::Button, .eng = "Показать", .rus = "Показать"},
            {.name = "btnFilterFromLastToClipboard", .kind = CtlKind::Button, .eng = "в Буфер", .rus = "в Буфер",
             .sameRow = true},
            {.name = "seFilterFromLastHistory", .kind = CtlKind::Spin, .min = 1, .max = 200, .def = "20",
             .eng = "История совпадений", .rus = "История совпадений"},
            {.name = "lbFilterFromLastHistoryDraws", .kind = CtlKind::Label, .eng = "тиражей", .rus = "тиражей",
             .sameRow = true},
            {.name = "btnFilterFromLastShowHistory", .kind = CtlKind::Button, .eng = "Показать", .rus = "Показать",
             .sameRow = true},
        }};
    // Built once on first use and shared by every caller.
    return def;
}
