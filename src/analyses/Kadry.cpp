// Frames: BuildKadr, the split by mass, the report and its panel.
#include "analyses/Kadry.h"

#include "common/arrays.h"
#include "common/controls.h"
#include "common/history.h"
#include "tables/markovchains.h"

#include <algorithm>
#include <functional>

namespace {
// Width in characters of the dashed rule that separates the report's sections.
constexpr int kRuleWidth = 81;
// Upper bound of the history depth, shared by the clamp in FramesReportTask and the seKadryHistory
// spin.
constexpr int kHistoryMax = 9999;

// The column number of cell j of a frame centred on b: one wrap, as the frame is defined; the
// result may stay outside 1..N for a frame wider than 2N + 1.
inline int KadrColumn(int b, int j, int left, int n)
{
    // Example with n = 49 and left = 2: b = 1, j = 0 gives -1, wrapped to 48; b = 49, j = 4 gives
    // 51, wrapped to 2.
    int c = b + j - left;
    if (c <= 0) c += n;
    else if (c > n) c -= n;
    return c;
}

// presence[v] = 1 when v is a ball of draw d (v = 1..N), for one draw.
void FillPresence(const Lottery &lottery, qint64 d, std::vector<unsigned char> &presence)
{
    // The buffer is reused from draw to draw, so it must be cleared first; otherwise balls of an
    // earlier draw would stay marked.
    std::fill(presence.begin(), presence.end(), 0);
    const iArray *row = lottery.Row(d);
    // A draw outside the table leaves every entry 0.
    if (!row) return;
    // Balls are read from index 1 on. Values outside 1..N are ignored, because presence has N + 1
    // entries.
    for (size_t i = 1; i < row->size(); ++i) {
        const int v = (*row)[i];
        if (v >= 1 && v < int(presence.size())) presence[size_t(v)] = 1;
    }
}

// The masses of 1..N at draws firstTira..lastTira, handed one draw at a time (ascending) to
// `visit`(t, masses) where masses[b - 1] is the mass of b. False from `progress` stops.
bool VisitKadrMasses(const Lottery &lottery, qint64 firstTira, qint64 lastTira, int height, int width,
                     const ProgressFn &progress, const std::function<void(qint64, const iArray &)> &visit)
{
    const int n = lottery.N;
    // An empty range, or a lottery with no numbers, returns true at once without calling visit or
    // progress.
    if (n <= 0 || lastTira < firstTira) return true;
    const int left = KadrLeft(width);
    // Shared by every rowCounts call and refilled for each draw, indexed by ball number.
    std::vector<unsigned char> presence(size_t(n) + 1);
    // rowCount(d)[b - 1]: drawn cells of the frame row of draw d for centre b.
    auto rowCounts = [&](qint64 d, iArray &out) {
        std::fill(out.begin(), out.end(), 0);
        // A width below 1, or a draw outside the table, gives a row of zeros.
        if (width < 1 || !lottery.Row(d)) return;
        FillPresence(lottery, d, presence);
        // Each call costs N * W, and the ring below keeps it to one call per draw.
        for (int b = 1; b <= n; ++b) {
            int s = 0;
            for (int j = 0; j < width; ++j) {
                const int c = KadrColumn(b, j, left, n);
                if (c >= 1 && c <= n) s += presence[size_t(c)];
            }
            out[size_t(b - 1)] = s;
        }
    };
    // sum[b - 1] holds the mass of b for the draw being visited, which is the total of rowCounts
    // over the `height` draws just before it; counts is scratch space for the draw entering the
    // window.
    iArray sum(size_t(n), 0), counts(size_t(n), 0);
    // With no rows the frame is empty, so every mass is 0, which matches BuildKadr's Mass for
    // Height < 1.
    if (height >= 1) {
        // A ring of the last `height` rows, so each draw's row is computed once.
        std::vector<iArray> ring(size_t(height), iArray(size_t(n), 0));
        // The ring is primed with draws firstTira-height .. firstTira-1. The slot is d mod height,
        // made non-negative for negative d: height 5, d = -3 gives ((-3 % 5) + 5) % 5 = 2.
        for (qint64 d = firstTira - height; d < firstTira; ++d) {
            iArray &slot = ring[size_t(((d % height) + height) % height)];
            rowCounts(d, slot);
            for (int b = 0; b < n; ++b) sum[size_t(b)] += slot[size_t(b)];
        }
        const qint64 count = lastTira - firstTira + 1;
        for (qint64 t = firstTira; t <= lastTira; ++t) {
            // Progress is checked every 256 draws before the visit, so a false result means draw t
            // is never visited.
            if (progress && (t - firstTira) % 256 == 0 && !progress(t - firstTira, count)) return false;
            // The visit sees sum before draw t is added, so the frame of t covers only t-height ..
            // t-1, as in BuildKadr.
            visit(t, sum);
            // Slide: draw t enters, draw t - height leaves (it holds the slot t takes).
            iArray &slot = ring[size_t(((t % height) + height) % height)];
            rowCounts(t, counts);
            for (int b = 0; b < n; ++b) sum[size_t(b)] += counts[size_t(b)] - slot[size_t(b)];
            // The swap stores the new row without a copy and hands the old buffer to counts, which
            // rowCounts refills on the next step.
            slot.swap(counts);
        }
    } else {
        for (qint64 t = firstTira; t <= lastTira; ++t) visit(t, sum);
    }
    // The final (count, count) report can still cancel, and its answer becomes the return value.
    return !progress || progress(lastTira - firstTira + 1, lastTira - firstTira + 1);
}

// "count.size" padded on the right to 6, the count right-aligned in `countWidth`.
QString PairText(int count, int size, int countWidth)
{
    // Example: count 2, size 14, countWidth 3 gives "  2.14", already 6 wide.
    return PadRight(6, PadLeft(countWidth, QString::number(count)) + QLatin1Char('.') + QString::number(size));
}

} // namespace

int KadrLeft(int width)
{
    if (width < 2) return 0;
    // Width 5 gives 2, so j = 0..4 covers b-2 .. b+2. Width 4 gives 1, covering b-1 .. b+2, so an
    // even frame has one more column right of the centre.
    return (width % 2 == 1 ? width - 1 : width - 2) / 2;
}

void BuildKadr(const Lottery &lottery, TKadr &kadr)
{
    // Left must be set before the columns are computed, because KadrColumn uses it.
    kadr.Left = KadrLeft(kadr.Width);
    const iArray balls = GetDrawBalls(lottery, kadr.NumBallTira);
    // Output is set before the size check, so it holds even when the frame is empty.
    kadr.Output = InArray(kadr.Ball, balls) ? 1 : 0;
    // Reset because a TKadr may be reused, as SplitByKadrMass does.
    kadr.Mass = 0;
    if (kadr.Height < 1 || kadr.Width < 1 || lottery.N <= 0) {
        kadr.InputVector.clear();
        return;
    }
    const size_t cells = size_t(kadr.Height) * size_t(kadr.Width);
    kadr.InputVector.assign(cells, 0);
    std::vector<unsigned char> presence(size_t(lottery.N) + 1);
    for (int i = 0; i < kadr.Height; ++i) {
        // Row 0 is the draw just before NumBallTira. The arithmetic is in qint64 so that draws
        // before the first one stay negative and read as missing rows.
        const qint64 d = qint64(kadr.NumBallTira) - 1 - i;
        if (!lottery.Row(d)) continue; // a row of zeros
        FillPresence(lottery, d, presence);
        for (int j = 0; j < kadr.Width; ++j) {
            const int c = KadrColumn(kadr.Ball, j, kadr.Left, lottery.N);
            if (c >= 1 && c <= lottery.N && presence[size_t(c)]) {
                // Row-major layout: with W = 5, row i = 2 and column j = 3 land at index 13.
                kadr.InputVector[size_t(j) + size_t(i) * size_t(kadr.Width)] = 1;
                ++kadr.Mass;
            }
        }
    }
}

void SplitByKadrMass(const Lottery &lottery, int tira, int height, int width, int mass, iArray &plus,
                     iArray &minus)
{
    // Both lists are cleared first, so the results replace what they held, and each fills in
    // ascending b.
    plus.clear();
    minus.clear();
    // One TKadr serves every b, because BuildKadr resets Mass and InputVector on each call.
    TKadr k;
    k.NumBallTira = tira;
    k.Height = height;
    k.Width = width;
    for (int b = 1; b <= lottery.N; ++b) {
        k.Ball = b;
        BuildKadr(lottery, k);
        (k.Mass >= mass ? plus : minus).push_back(b);
    }
}

std::optional<std::vector<iArray>> KadrMasses(const Lottery &lottery, int firstTira, int lastTira, int height,
                                              int width, const ProgressFn &progress)
{
    std::vector<iArray> out;
    // The guard keeps an empty range from turning a negative count into a huge size_t.
    if (lastTira >= firstTira) out.reserve(size_t(qint64(lastTira) - firstTira + 1));
    const bool done = VisitKadrMasses(lottery, firstTira, lastTira, height, width, progress,
                                      [&](qint64, const iArray &m) { out.push_back(m); });
    // A cancelled pass returns nothing and drops the partial results.
    if (!done) return std::nullopt;
    return out;
}

// ---- the report ------------------------------------------------------------------------------

QString KadryText(int id, Lang lang)
{
    // Ids 2/3 and 5/6 differ only in trailing padding, for the current-lists table and the history
    // rows. Any other id gives an empty string.
    switch (id) {
    case 0: return Tr(lang, "The Frames for the Draw # ", "Кадры для тиража # ");
    case 1: return Tr(lang, "             Win.Total  Balls", "             Win.Total  Шары");
    case 2: return Tr(lang, "Frames+:     ", "Кадры+:      ");
    case 3: return Tr(lang, "Frames-:     ", "Кадры-:      ");
    case 4: return Tr(lang, ". Win.Total History <-- <--", ". История Win.Total <-- <--");
    case 5: return Tr(lang, "Frames+:      ", "Кадры+:       ");
    case 6: return Tr(lang, "Frames-:      ", "Кадры-:       ");
    case 7: return Tr(lang, " Frames+", " Кадры+");
    case 8: return Tr(lang, " Frames-", " Кадры-");
    default: return {};
    }
}

KadryOptions KadryOptions::FromValues(const ControlValues &values)
{
    KadryOptions o;
    o.history = values.Int(QStringLiteral("seKadryHistory"));
    o.height = values.Int(QStringLiteral("seKadryHeight"));
    o.width = values.Int(QStringLiteral("seKadryWidth"));
    o.mass = values.Int(QStringLiteral("seKadryMass"));
    return o;
}

std::optional<Report> FramesReportTask(const Lottery &lottery, Lang lang, int draw, const KadryOptions &options,
                                       const ProgressFn &progress)
{
    // Example of the ranges: history 1..kHistoryMax, height 1..20, width 1..25.
    const int depth = qBound(1, options.history, kHistoryMax);
    const int height = qBound(1, options.height, 20);
    const int width = qBound(1, options.width, 25);
    const int n = lottery.N;
    const iArray balls = GetDrawBalls(lottery, draw);
    // known is false when the draw has no balls, and then the Markov tables show -1 as their Win.
    const bool known = !balls.empty();

    // Per past draw c = 0..depth-1 (draw T-1-c): sizes and wins of both lists.
    iArray plusSize(size_t(depth), 0), plusWin(size_t(depth), 0), minusSize(size_t(depth), 0),
        minusWin(size_t(depth), 0);
    iArray plus, minus;
    // The pass runs over oldest .. draw, which is depth + 1 draws. The last is the analysed draw,
    // and the others fill the history.
    const qint64 oldest = qint64(draw) - depth;
    const bool done = VisitKadrMasses(lottery, oldest, draw, height, width, progress, [&](qint64 t, const iArray &m) {
        if (t == draw) {
            // b rises from 1, so plus and minus come out sorted, which the binary_search in
            // listLine relies on.
            for (int b = 1; b <= n; ++b) (m[size_t(b - 1)] >= options.mass ? plus : minus).push_back(b);
            return;
        }
        // c = 0 is draw - 1. With draw 1000 and depth 100, t = 900 gives c = 99.
        const size_t c = size_t(qint64(draw) - 1 - t);
        const iArray *row = lottery.Row(t);
        int ps = 0, pw = 0, ms = 0, mw = 0;
        for (int b = 1; b <= n; ++b) {
            const bool isPlus = m[size_t(b - 1)] >= options.mass;
            (isPlus ? ps : ms) += 1;
        }
        if (row)
            for (size_t i = 1; i < row->size(); ++i) {
                const int v = (*row)[i];
                // Each ball of draw t is charged to the list its own frame at t chose.
                if (v < 1 || v > n) continue;
                (m[size_t(v - 1)] >= options.mass ? pw : mw) += 1;
            }
        plusSize[c] = ps;
        plusWin[c] = pw;
        minusSize[c] = ms;
        minusWin[c] = mw;
    });
    if (!done) return std::nullopt;

    Report r;
    r.Add(KadryText(0, lang) + QString::number(draw));
    r.Add(QString());
    r.Add(KadryText(1, lang));
    auto listLine = [&](const iArray &set, int headId) {
        // The head shows wins.size for this list. The list shows N cells 3 wide, each a number or
        // "  .".
        const int wins = CountMatches(set, balls);
        const QString head = KadryText(headId, lang) + PairText(wins, int(set.size()), 3) + QStringLiteral("   ");
        QString list;
        list.reserve(3 * n);
        for (int b = 1; b <= n; ++b)
            list += std::binary_search(set.begin(), set.end(), b) ? PadLeft(3, QString::number(b))
                                                                   : QStringLiteral("  .");
        const int line = r.Add(head + list);
        for (int v : balls) {
            const int p = FindNumberInText(v, list);
            // The list follows the head in the line, so each position found in the list is shifted
            // by the head's length.
            if (p >= 0) r.HighlightText(line, int(head.size()) + p, 2, HlStyle::Hit);
        }
        return wins;
    };
    // The wins are kept as the current Win of the Markov tables.
    const int plusWins = listLine(plus, 2);
    const int minusWins = listLine(minus, 3);

    const QString rule(kRuleWidth, QLatin1Char('-'));
    r.Add(rule);
    // The header spans draw-1 back to draw-depth, which is the order of c in the rows below.
    r.Add(HistoryHeader(draw - 1, int(qint64(draw) - depth), KadryText(4, lang), QString(15, QLatin1Char(' '))));
    QString plusRow = KadryText(5, lang), minusRow = KadryText(6, lang);
    // Each cell is PairText's 6 characters plus 2 spaces.
    plusRow.reserve(plusRow.size() + 8 * depth);
    minusRow.reserve(minusRow.size() + 8 * depth);
    for (int c = 0; c < depth; ++c) {
        plusRow += PairText(plusWin[size_t(c)], plusSize[size_t(c)], 2) + QStringLiteral("  ");
        minusRow += PairText(minusWin[size_t(c)], minusSize[size_t(c)], 2) + QStringLiteral("  ");
    }
    r.Add(plusRow);
    r.Add(minusRow);
    r.Add(QString());
    r.Add(QString());
    r.Add(rule);

    // The size history is the master series and the wins the slave series. The current list size
    // and its wins are passed as the next values to show.
    auto markov = [&](const iArray &sizes, const iArray &wins, int titleId, int sizeNow, int winsNow) {
        TMarkovTable t;
        t.Otbor.TableTitle = MarkovText(80, lang) + KadryText(titleId, lang);
        t.Otbor.NameMaster = QStringLiteral("Total");
        t.Otbor.NameSlave = QStringLiteral("Win");
        t.Otbor.ShowNext = {true, sizeNow};
        t.Otbor.ShowWin = {true, known ? winsNow : -1};
        t.CreateMarkovTable(sizes, wins);
        t.Print(r, lang);
    };
    markov(plusSize, plusWin, 7, int(plus.size()), plusWins);
    r.Add(QString());
    r.Add(rule);
    markov(minusSize, minusWin, 8, int(minus.size()), minusWins);
    return r;
}

Report FramesReport(const Lottery &lottery, Lang lang, int draw, const KadryOptions &options)
{
    // With no progress callback VisitKadrMasses never returns false, so the optional is always
    // filled.
    return *FramesReportTask(lottery, lang, draw, options, {});
}

const PanelDef &KadryPanelDef()
{
    // Built once on the first call and returned by reference after that.
    static const PanelDef def{
        "PanelKadry", "Frames.", "Кадры.",
        {
            {.name = "Label57", .kind = CtlKind::Label, .eng = "History", .rus = "История"},
            {.name = "seKadryHistory", .kind = CtlKind::Spin, .min = 1, .max = kHistoryMax, .def = "100",
             .sameRow = true},
            {.name = "Label52", .kind = CtlKind::Label, .eng = "Frame", .rus = "Кадр"},
            {.name = "Label53", .kind = CtlKind::Label, .eng = "Heigth", .rus = "Высота"},
            {.name = "seKadryHeight", .kind = CtlKind::Spin, .min = 1, .max = 20, .def = "5", .sameRow = true},
            {.name = "Label54", .kind = CtlKind::Label, .eng = "Width", .rus = "Ширина"},
            {.name = "seKadryWidth", .kind = CtlKind::Spin, .min = 3, .max = 25, .def = "5", .sameRow = true},
            {.name = "Label55", .kind = CtlKind::Label, .eng = "Mass", .rus = "Масса"},
            {.name = "seKadryMass", .kind = CtlKind::Spin, .min = 0, .max = 20, .def = "5", .sameRow = true},
            {.name = "btnKadryShow", .kind = CtlKind::Button, .eng = "Show", .rus = "Показать"},
        }};
    return def;
}
