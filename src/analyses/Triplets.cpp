// Triplets: compact groups, the ticket report and the statistics of drawn triplets.
#include "analyses/Triplets.h"

#include "common/arrays.h"
#include "common/binomial_digits.h"
#include "common/controls.h"
#include "common/history.h"
#include "tables/frequency.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

// ---- compact groups ------------------------------------------------------------------------------

int CircularDistance(int a, int b, int lottoN)
{
    const qint64 d = qAbs(qint64(a) - qint64(b));
    return int(std::min<qint64>(d, qint64(lottoN) - d));
}

iArray ForwardGaps(const iArray &x, int lottoN)
{
    iArray gaps;
    if (x.size() < 2) return gaps;
    gaps.reserve(x.size());
    for (size_t i = 0; i + 1 < x.size(); ++i) gaps.push_back(x[i + 1] - x[i] + (x[i + 1] < x[i] ? lottoN : 0));
    const int x1 = x.front(), xm = x.back();
    gaps.push_back(x1 < xm ? x1 + lottoN - xm : x1 - xm);
    return gaps;
}

namespace {

// IsCompactGroup over m elements of `src` from position p, taken cyclically, without copying.
bool IsCompactWindow(const iArray &src, size_t p, size_t m, int lottoN)
{
    const size_t n = src.size();
    auto at = [&](size_t i) { return src[(p + i) % n]; };
    const int x1 = at(0), xm = at(m - 1);
    const int closing = x1 < xm ? x1 + lottoN - xm : x1 - xm;
    for (size_t i = 0; i + 1 < m; ++i) {
        const int a = at(i), b = at(i + 1);
        if (b - a + (b < a ? lottoN : 0) > closing) return false;
    }
    return true;
}

} // namespace

bool IsCompactGroup(const iArray &x, int lottoN)
{
    return x.size() >= 2 && IsCompactWindow(x, 0, x.size(), lottoN);
}

iArray2D CompactWindows(const iArray &src, int m, int lottoN)
{
    iArray2D rows;
    const size_t n = src.size();
    if (m < 1 || n < size_t(m)) return rows;
    for (size_t p = 0; p < n; ++p) {
        if (!(m >= 2 && IsCompactWindow(src, p, size_t(m), lottoN))) continue;
        iArray w(static_cast<size_t>(m));
        for (size_t i = 0; i < size_t(m); ++i) w[i] = src[(p + i) % n];
        rows.push_back(std::move(w));
    }
    return rows;
}

// ---- TmyTriplet ----------------------------------------------------------------------------------

void TmyTriplet::Clear() { *this = TmyTriplet(); }

void TmyTriplet::New(const iArray &newBalls, int lottoN)
{
    Clear();
    if (newBalls.size() != 3 || !IsCompactGroup(newBalls, lottoN)) return;
    Balls = newBalls;
    Pairs = AllCombinations(Balls, 2);
    for (const iArray &p : Pairs) Diffs.push_back(CircularDistance(p[0], p[1], lottoN));
}

void TmyTriplet::NewTiraRefresh(const Lottery &lottery, int next)
{
    Next = 0;
    Active = false;
    if (Balls.empty()) return;
    Next = next;
    for (int x : Balls) SingleSkips.push_back(SkipOfNumber(lottery, x, next));
    for (const iArray &p : Pairs) PairSkips.push_back(SkipOfGroup(lottery, p, next, 2));
    Win = MatchesWithDraw(lottery, Balls, next);
    Active = true;
}

// ---- options and reports -------------------------------------------------------------------------

TripletsOptions TripletsOptions::FromValues(const ControlValues &values)
{
    TripletsOptions o;
    o.okno = values.Int(QStringLiteral("seTripletsOkno"));
    o.history = values.Int(QStringLiteral("seTripletsHistory"));
    return o;
}

QString TripletsRefusal(Lang lang, const QString &ticketDigits, qint64 chars)
{
    const QString tickets = GroupThousands(ticketDigits);
    if (chars > 0)
        return Tr(lang, "Tickets: %1. Their report would take %2 characters, more than %3: it is not built.",
                  "Тикетов: %1. Их отчёт занял бы %2 символов, больше %3: он не построен.")
            .arg(tickets, GroupThousands(chars), GroupThousands(TripletsMaxChars));
    return Tr(lang, "Tickets: %1, more than %2: the report is not built. Choose a smaller Okno.",
              "Тикетов: %1, больше %2: отчёт не построен. Уменьшите Окно.")
        .arg(tickets, GroupThousands(TripletsMaxTickets));
}

namespace {

// Highlights the numbers of `balls` in a line of `values` each right-aligned in 3 columns that
// starts at `offset`, as HighlightNumbers does on that text. Numbers below 100 each stand in a
// cell of their own, so their column follows from their position; larger ones may touch their
// neighbour and go through the text search.
void HighlightCells(Report &r, const iArray &balls, int line, int offset, const iArray &values)
{
    if (balls.empty()) return;
    int pos[100];
    std::fill(std::begin(pos), std::end(pos), -1);
    for (size_t i = 0; i < values.size(); ++i) {
        const int v = values[i];
        if (v < 0 || v > 99) {
            r.HighlightNumbers(balls, line, offset, FormatNumbers(3, values), HlStyle::Hit);
            return;
        }
        pos[v] = int(i); // the last occurrence, as the text search finds
    }
    for (int b : balls) {
        if (b < 0 || b > 99 || pos[b] < 0) continue;
        const int digits = b >= 10 ? 2 : 1;
        r.HighlightText(line, offset + 3 * pos[b] + 3 - digits, digits, HlStyle::Hit);
    }
}

// FormatNumbers(3, values) written straight into the characters: the ticket lines are most of
// a big report. Values outside 0..999 go through FormatNumbers.
QString Cells3(const iArray &values, qsizetype indent = 0)
{
    QString s(indent + 3 * qsizetype(values.size()), QLatin1Char(' '));
    QChar *out = s.data() + indent;
    for (int v : values) {
        if (v < 0 || v > 999) return QString(indent, QLatin1Char(' ')) + FormatNumbers(3, values);
        out[2] = QLatin1Char(char('0' + v % 10));
        if (v >= 10) out[1] = QLatin1Char(char('0' + v / 10 % 10));
        if (v >= 100) out[0] = QLatin1Char(char('0' + v / 100));
        out += 3;
    }
    return s;
}

// The positions of the next combination of k out of n (lexicographic); false after the last.
bool NextPositions(std::vector<int> &idx, int n)
{
    const int k = int(idx.size());
    int i = k - 1;
    while (i >= 0 && idx[size_t(i)] == n - k + i) --i;
    if (i < 0) return false;
    ++idx[size_t(i)];
    for (int j = i + 1; j < k; ++j) idx[size_t(j)] = idx[size_t(j - 1)] + 1;
    return true;
}

} // namespace

std::optional<Report> TripletTicketsReportTask(const Lottery &lottery, Lang lang, int draw, const iArray &source,
                                               const ProgressFn &progress)
{
    const int n = lottery.N;
    const iArray balls = GetDrawBalls(lottery, draw);
    Report r;
    const QString head = QStringLiteral("Исходный Ряд:");
    const int at = r.Add(head + FormatNumbers(3, source));
    r.HighlightNumbers(balls, at, int(head.size()), FormatNumbers(3, source), HlStyle::Hit);
    r.Add(QString());
    r.Add(QStringLiteral("Тикеты:"));

    const int k = lottery.K;
    const int size = int(source.size());
    if (k < 1 || k > size) return r;
    const qint64 tickets = BinomialInt(k, size);
    if (tickets > TripletsMaxTickets) {
        r.Add(TripletsRefusal(lang, BinomialDigits(size, k)));
        return r;
    }
    // The text: a line of 3K characters per ticket and 18 + 9 per compact window. Counted
    // before anything is built, so that a refused report costs no memory.
    const qint64 lineChars = 3 * qint64(k);
    qint64 chars = tickets * lineChars;
    const qint64 windowChars = 18 + 9;
    std::vector<int> idx(static_cast<size_t>(k));
    iArray ticket(static_cast<size_t>(k));
    auto fill = [&] {
        for (int i = 0; i < k; ++i) ticket[size_t(i)] = source[size_t(idx[size_t(i)])];
    };
    const qint64 total = 2 * tickets;
    qint64 done = 0;
    auto tick = [&] { return !progress || (++done & 0x3fff) != 0 || progress(done, total); };
    if (chars <= TripletsMaxChars && k >= 3) {
        for (int i = 0; i < k; ++i) idx[size_t(i)] = i;
        do {
            fill();
            for (size_t p = 0; p < size_t(k); ++p) chars += IsCompactWindow(ticket, p, 3, n) ? windowChars : 0;
            if (!tick()) return std::nullopt;
        } while (chars <= TripletsMaxChars && NextPositions(idx, size));
    }
    if (chars > TripletsMaxChars) {
        r.Add(TripletsRefusal(lang, QString::number(tickets), chars));
        return r;
    }
    done = tickets;
    const QString indent(18, QLatin1Char(' '));
    iArray window(3);
    for (int i = 0; i < k; ++i) idx[size_t(i)] = i;
    do {
        fill();
        const int line = r.Add(Cells3(ticket));
        HighlightCells(r, balls, line, 0, ticket);
        if (k >= 3)
            for (size_t p = 0; p < size_t(k); ++p) {
                if (!IsCompactWindow(ticket, p, 3, n)) continue;
                for (size_t j = 0; j < 3; ++j) window[j] = ticket[(p + j) % size_t(k)];
                const int wl = r.Add(Cells3(window, indent.size()));
                HighlightCells(r, balls, wl, int(indent.size()), window);
            }
        if (!tick()) return std::nullopt;
    } while (NextPositions(idx, size));
    return r;
}

Report TripletTicketsReport(const Lottery &lottery, Lang lang, int draw, const iArray &source)
{
    return *TripletTicketsReportTask(lottery, lang, draw, source, {});
}

namespace {

// The balls of every loaded draw as a 256-bit set, for the skips of the statistics: the same
// values as SkipOfNumber and SkipOfGroup(pair, d, 2) of a checked lottery (distinct balls 1..N),
// from a backward scan of two words per draw instead of a scan of the balls.
class DrawMasks {
public:
    explicit DrawMasks(const Lottery &lottery) : first_(lottery.firstDrawNumber)
    {
        masks_.resize(lottery.draws.size());
        for (size_t i = 0; i < lottery.draws.size(); ++i)
            for (size_t j = 1; j < lottery.draws[i].size(); ++j) {
                const int v = lottery.draws[i][j];
                if (v >= 0 && v <= 255) masks_[i][size_t(v) >> 6] |= std::uint64_t(1) << (v & 63);
            }
    }
    // Draws back from `draw` (itself excluded) to the latest loaded draw holding all of
    // `values`; 0 when there is none.
    int SkipOf(std::initializer_list<int> values, qint64 draw) const
    {
        Mask need{};
        for (int v : values) {
            if (v < 0 || v > 255) return 0; // in no draw
            need[size_t(v) >> 6] |= std::uint64_t(1) << (v & 63);
        }
        const qint64 hi = std::min<qint64>(draw - 1 - first_, qint64(masks_.size()) - 1);
        for (qint64 i = hi; i >= 0; --i) {
            const Mask &m = masks_[size_t(i)];
            if ((m[0] & need[0]) == need[0] && (m[1] & need[1]) == need[1] && (m[2] & need[2]) == need[2] &&
                (m[3] & need[3]) == need[3])
                return int(draw - (first_ + i));
        }
        return 0;
    }

private:
    using Mask = std::array<std::uint64_t, 4>;
    qint64 first_;
    std::vector<Mask> masks_;
};

} // namespace

std::optional<Report> TripletStatisticsReportTask(const Lottery &lottery, Lang lang, int draw,
                                                  const TripletsOptions &options, const ProgressFn &progress)
{
    const int h = std::max(0, options.history);
    const DrawMasks masks(lottery);
    iArray lists[9];
    TmyTriplet triplet;
    for (int c = 0; c < h; ++c) {
        const int d = int(qint64(draw) - 1 - c);
        const iArray numbers = GetDrawBalls(lottery, d, true);
        for (const iArray &w : CompactWindows(numbers, 3, lottery.N)) {
            // New and NewTiraRefresh(d), with the skips from the masks.
            triplet.New(w, lottery.N);
            if (triplet.Balls.empty()) continue;
            for (int i = 0; i < 3; ++i) {
                lists[i].push_back(triplet.Diffs[size_t(i)]);
                lists[3 + i].push_back(masks.SkipOf({triplet.Balls[size_t(i)]}, d));
                const iArray &pair = triplet.Pairs[size_t(i)];
                lists[6 + i].push_back(masks.SkipOf({pair[0], pair[1]}, d));
            }
        }
        if (progress && (c & 255) == 255 && !progress(c + 1, h)) return std::nullopt;
    }
    Report r;
    r.Add(QStringLiteral("Частота Триплетов:"));
    r.Add(QString());
    const char *titles[9] = {"Частота Diff 1",       "Частота Diff 2",       "Частота Diff 3",
                             "Частота SingleSkip 1", "Частота SingleSkip 2", "Частота SingleSkip 3",
                             "Частота DoubleSkip 1", "Частота DoubleSkip 2", "Частота DoubleSkip 3"};
    for (int i = 0; i < 9; ++i) {
        TFrequency f;
        f.Otbor.TableTitle = QString::fromUtf8(titles[i]);
        f.Otbor.ValueTitle = QString();
        f.Otbor.Sort = true;
        f.Otbor.SortUp = false;
        f.Otbor.DelZero = true;
        f.Otbor.MaxPrint = 0;
        f.Otbor.PrintFreqOrder = false;
        f.CreateFrequencyTable(lists[i]);
        f.Print(r, lang);
        if (i < 8) r.Add(QString());
    }
    return r;
}

Report TripletStatisticsReport(const Lottery &lottery, Lang lang, int draw, const TripletsOptions &options)
{
    return *TripletStatisticsReportTask(lottery, lang, draw, options, {});
}

// ---- the panel ---------------------------------------------------------------------------------

const PanelDef &TripletsPanelDef()
{
    // Not translated: the design's captions in both languages.
    static const PanelDef def{
        "PanelTriplets", "Триплеты (Triplets)", "Триплеты (Triplets)",
        {
            {.name = "Label310", .kind = CtlKind::Label, .eng = "Окно", .rus = "Окно"},
            {.name = "seTripletsOkno", .kind = CtlKind::Spin, .min = 1, .max = 9999, .def = "12", .sameRow = true},
            {.name = "btnTripletsShow", .kind = CtlKind::Button, .eng = "Обновить", .rus = "Обновить", .sameRow = true},
            {.name = "Label311", .kind = CtlKind::Label, .eng = "История", .rus = "История"},
            {.name = "seTripletsHistory", .kind = CtlKind::Spin, .min = 1, .max = 9999, .def = "10", .sameRow = true},
            {.name = "btnTripletsWinHistory", .kind = CtlKind::Button, .eng = "История", .rus = "История",
             .sameRow = true},
            // Part of the design; a click does nothing.
            {.name = "btnTripletsKarnauh", .kind = CtlKind::Button, .eng = "Карнаух", .rus = "Карнаух"},
        }};
    return def;
}
