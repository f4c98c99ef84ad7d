// The Karnauh table, its Win.Total history and the Karnauh auto-filter.
#include "analyses/Karnauh.h"

#include "analyses/HotCold.h"
#include "common/arrays.h"
#include "common/history.h"
#include "common/controls.h"

#include <algorithm>
#include <cstdint>

namespace {

// Upper limit of the History and Okno spins, and of the window KarnauhOknoForParsec returns.
constexpr int SpinMax = 9999;

// Report texts: id -> (English, Russian).
struct TextRow {
    int id;
    const char *eng;
    const char *rus;
};
// Looked up by id in KarnauhText. Ids 10..13 are reached as 10 plus the selection's value in the
// history report's header.
constexpr TextRow kTexts[] = {
    {0, "Karnauh Table for the Draw #", "Таблица Карнаух для тиража #"},
    {1, "Karnauh    Balls", "Карнаух    Шары"},
    {2, "Total.    %%     Win", "Total.    %%     Win"},
    {3, "Karnauh Win.Total History for the Draws ## ", "История Win.Total Карнаух для тиражей ## "},
    {4, "Karnauh        <-- Win.Total History.", "Карнаух        <-- История Win.Total."},
    {10, " Available. ", " Доступные. "},
    {11, " Hot. ", " Горячие. "},
    {12, " Warm. ", " Теплые. "},
    {13, " Cold. ", " Холодные. "},
};

// Ten times this value is the window CreateKarnauhAutoFilter uses.
int W10Of(const Lottery &lottery) { return MeanIntervalX10(1, 1, lottery.K, lottery.N); }

iArray NormalizedAvailable(const Lottery &lottery, const iArray &available)
{
    iArray v = available;
    NormalizeNumbers(v, lottery.N);
    // If nothing is left after normalising, the selection falls back to every number 1..N.
    if (v.empty()) v = AllNumbers(lottery.N);
    return v;
}

// The label of value row i: FormatInt(5, i - 10, "+" before positive values) padded to 10.
QString RowLabel(int i) { return PadRight(10, FormatInt(5, i + KarnauhMinValue, true)); }

// Window counts and skips of every number 1..N at draw t, from one backward pass over the draws
// t-1, t-2, ...: h[x] = draws among t-1 .. t-okno holding x, skip[x] = t - (latest earlier draw
// holding x), 0 when the backward search reaches the first draw (or a missing draw) first.
struct Counts {
    std::vector<int> h;
    std::vector<qint64> skip;
};
Counts CountsAt(const Lottery &lottery, int tira, int okno)
{
    const int n = std::max(0, lottery.N);
    Counts c{std::vector<int>(size_t(n) + 1, 0), std::vector<qint64>(size_t(n) + 1, 0)};
    // With an empty table every skip stays 0, so every number later gets no value.
    if (lottery.Empty() || n == 0) return c;
    // Counts the numbers still without a skip. Once none is left and the walk is past the window,
    // the walk can stop.
    int unseen = n;
    // The stamp lets each number count once per draw. INT64_MIN never equals a draw number.
    std::vector<qint64> seenIn(size_t(n) + 1, INT64_MIN); // draw that last counted x
    for (qint64 d = qint64(tira) - 1;; --d) {
        const iArray *row = lottery.Row(d);
        if (!row) break; // the search stops at the first draw outside the table
        const qint64 back = qint64(tira) - d;
        // back runs 1, 2, ..., so the window is draws t-1 .. t-okno.
        const bool inWindow = back <= okno;
        if (!inWindow && unseen == 0) break;
        for (size_t b = 1; b < row->size(); ++b) {
            const int x = (*row)[b];
            if (x < 1 || x > n || seenIn[size_t(x)] == d) continue; // a repeated ball counts once
            seenIn[size_t(x)] = d;
            if (inWindow) ++c.h[size_t(x)];
            // The walk goes backwards, so the first draw that holds x is the latest one: tira 100
            // with x last in draw 97 gives skip 3.
            if (c.skip[size_t(x)] == 0) {
                c.skip[size_t(x)] = back;
                --unseen;
            }
        }
    }
    return c;
}

bool RowHolds(const iArray &row, int number)
{
    // The search starts at index 1, so a row must hold at least one element.
    return std::find(row.begin() + 1, row.end(), number) != row.end();
}

} // namespace

// ---- core computation ----------------------------------------------------------------------

int KarnauhValueOf(int h, qint64 skip, int okno)
{
    // Example: okno 10, h = 2, skip 4 gives product 4 * 8 = 32 and q = 32 / 3 ≈ 10.67, which
    // rounds to 11; then 11 - 10 - 1 = 0. With h = 0 and skip 11 the result is 2 - 11 = -9.
    const qint64 product = qint64(h + 2) * (qint64(okno) - skip + 2);
    const double q = double(product) / double(h + 1);
    return int(qint64(RoundHalfEven(q)) - okno - 1);
}

// Confines a value to the rows of the table, KarnauhMinValue .. KarnauhMaxValue.
int ClampKarnauhValue(int value) { return std::clamp(value, KarnauhMinValue, KarnauhMaxValue); }

KarnauhValue GetKarnauhValue(const Lottery &lottery, int number, int tira, int okno)
{
    // A window below 1 gives the default, valueless result.
    if (okno < 1) return {};
    // S: back from t-1 to the latest draw holding the number; the search stops (S = 0) at the
    // first draw outside the table.
    qint64 skip = 0;
    // Walks back from t-1 and stops at the first draw that holds the number or at the first
    // missing draw. In the second case skip stays 0 and no value is given.
    for (qint64 d = qint64(tira) - 1;; --d) {
        const iArray *row = lottery.Row(d);
        if (!row) break;
        if (RowHolds(*row, number)) {
            skip = qint64(tira) - d;
            break;
        }
    }
    if (skip <= 0) return {};
    // H: draws among t-1 .. t-okno holding the number; draws outside the table hold nothing.
    int h = 0;
    // Missing draws count as holding nothing. The walk stops once it has passed the first draw.
    for (qint64 d = qint64(tira) - 1; d >= qint64(tira) - okno; --d) {
        const iArray *row = lottery.Row(d);
        if (row && RowHolds(*row, number)) ++h;
        if (d < lottery.firstDrawNumber) break;
    }
    return {KarnauhValueOf(h, skip, okno), true};
}

iArray2D CreateKarnauhTable(const Lottery &lottery, const iArray &numbers, int tira, int okno, bool clamp)
{
    iArray2D table;
    table.reserve(numbers.size());
    // There is one output row per input number in every case, so the table has as many rows as
    // numbers has, in the same order.
    if (okno < 1) {
        for (size_t i = 0; i < numbers.size(); ++i) table.push_back({0, 0});
        return table;
    }
    // One backward walk gives the counts and skips of all numbers at once, instead of one walk per
    // number.
    const Counts c = CountsAt(lottery, tira, okno);
    for (int x : numbers) {
        // Numbers that are invalid or never seen become {0, 0}.
        if (x < 1 || x > lottery.N || c.skip[size_t(x)] <= 0) {
            table.push_back({0, 0});
            continue;
        }
        int v = KarnauhValueOf(c.h[size_t(x)], c.skip[size_t(x)], okno);
        // Unclamped values outside the row range are later dropped by KarnauhValueRows.
        if (clamp) v = ClampKarnauhValue(v);
        table.push_back({x, v});
    }
    return table;
}

iArray2D KarnauhValueRows(const iArray2D &table)
{
    iArray2D rows(KarnauhRowCount);
    for (const iArray &r : table) {
        // A {0, 0} entry falls in the value-0 row as the number 0, matching the history, which
        // counts such numbers in that row.
        if (r.size() < 2 || r[1] < KarnauhMinValue || r[1] > KarnauhMaxValue) continue;
        rows[size_t(r[1] - KarnauhMinValue)].push_back(r[0]);
    }
    // Each row's numbers come out in ascending order.
    for (iArray &r : rows) std::sort(r.begin(), r.end());
    return rows;
}

iArray KarnauhSelectionNumbers(const Lottery &lottery, KarnauhSelection sel, int tira, const iArray &available)
{
    switch (sel) {
    case KarnauhSelection::Available:
        return NormalizedAvailable(lottery, available);
    case KarnauhSelection::Hot:
        return ClassifyHotWarmCold(lottery, tira).hot;
    case KarnauhSelection::Warm:
        return ClassifyHotWarmCold(lottery, tira).warm;
    case KarnauhSelection::Cold:
        return ClassifyHotWarmCold(lottery, tira).cold;
    }
    // Reached only by a selection value outside the four cases.
    return {};
}

std::optional<KarnauhHistory> ComputeKarnauhHistory(const Lottery &lottery, KarnauhSelection sel,
                                                    const iArray &available, int tira, int okno,
                                                    int count, const ProgressFn &progress)
{
    KarnauhHistory out;
    out.tira = tira;
    // A negative count is treated as 0. Entry j of hits and size belongs to draw tira-1-j.
    out.count = std::max(0, count);
    out.hits.assign(size_t(out.count), {});
    out.size.assign(size_t(out.count), {});
    if (out.count == 0) {
        // Even an empty history calls progress once, so the caller can still cancel.
        if (progress && !progress(0, 0)) return std::nullopt;
        return out;
    }
    const int n = std::max(0, lottery.N);
    // The row of value 0, where numbers with no value are counted.
    const int zeroRow = -KarnauhMinValue; // row of value 0

    // The selection of every draw: the available numbers once, or the hot/warm/cold split of
    // each past draw (its window counts slide as well).
    const iArray availableSet = NormalizedAvailable(lottery, available);
    std::vector<HotWarmCold> heat;
    // Per past draw, indexed by j like hits and size.
    if (sel != KarnauhSelection::Available) heat = ClassifyHotWarmColdHistory(lottery, tira - 1, out.count);
    // Returns a reference. availableSet and heat live until the end of the function, so the
    // reference stays valid.
    auto selectionOf = [&](int j) -> const iArray & {
        switch (sel) {
        case KarnauhSelection::Hot: return heat[size_t(j)].hot;
        case KarnauhSelection::Warm: return heat[size_t(j)].warm;
        case KarnauhSelection::Cold: return heat[size_t(j)].cold;
        case KarnauhSelection::Available: break;
        }
        return availableSet;
    };

    // Sliding state for the draw d being computed: cnt[x] = draws of d-okno .. d-1 holding x,
    // last[x] = latest draw before d holding x (firstDraw - 1 when none).
    const qint64 firstDraw = lottery.firstDrawNumber;
    const qint64 lastDraw = lottery.Empty() ? firstDraw - 1 : qint64(lottery.LastDraw());
    // No draw has this number, so it marks a number never seen.
    const qint64 none = firstDraw - 1;
    std::vector<int> cnt(size_t(n) + 1, 0);
    std::vector<qint64> last(size_t(n) + 1, none);
    std::vector<std::uint8_t> isBall(size_t(n) + 1, 0);

    auto forEachBall = [&](qint64 d, auto &&fn) {
        if (d < firstDraw || d > lastDraw) return;
        const iArray *row = lottery.Row(d);
        if (!row) return;
        for (size_t b = 1; b < row->size(); ++b) {
            const int x = (*row)[b];
            if (x >= 1 && x <= n) fn(x);
        }
    };
    // Adds or removes draw d from the window (each number once per draw).
    std::vector<qint64> winStampAdd(size_t(n) + 1, INT64_MIN), winStampDel(size_t(n) + 1, INT64_MIN);
    auto addToWindow = [&](qint64 d) {
        forEachBall(d, [&](int x) {
            if (winStampAdd[size_t(x)] == d) return;
            winStampAdd[size_t(x)] = d;
            ++cnt[size_t(x)];
        });
    };
    auto removeFromWindow = [&](qint64 d) {
        forEachBall(d, [&](int x) {
            if (winStampDel[size_t(x)] == d) return;
            winStampDel[size_t(x)] = d;
            --cnt[size_t(x)];
        });
    };
    // Draws are marked in ascending order, so the last write leaves the latest draw holding each
    // number.
    auto markSeen = [&](qint64 d) { forEachBall(d, [&](int x) { last[size_t(x)] = d; }); };

    // j = 0 is draw tira-1, and j = count-1 is this oldest draw.
    const qint64 low = qint64(tira) - out.count; // oldest draw computed
    const bool validWindow = okno >= 1;
    // Initial state for d = low: last-seen over every draw before low, window low-okno .. low-1.
    for (qint64 d = firstDraw; d <= std::min(low - 1, lastDraw); ++d) markSeen(d);
    if (validWindow) {
        // The window is clipped to the first draw, because earlier draws do not exist.
        const qint64 from = std::max(low - okno, firstDraw);
        for (qint64 d = from; d <= std::min(low - 1, lastDraw); ++d) addToWindow(d);
    }

    constexpr int ProgressStep = 64;
    for (qint64 d = low; d < tira; ++d) {
        const int j = int(qint64(tira) - 1 - d);
        auto &hitsRow = out.hits[size_t(j)];
        auto &sizeRow = out.size[size_t(j)];
        // Marks draw d's balls for the hit test below. The marks are cleared after the loop, so
        // the buffer stays all zero between draws.
        forEachBall(d, [&](int x) { isBall[size_t(x)] = 1; });
        // The backward search for the skip starts at d-1: a missing draw there means no value.
        const bool searchable = validWindow && d - 1 >= firstDraw && d - 1 <= lastDraw;
        for (int x : selectionOf(j)) {
            if (!searchable || x < 1 || x > n || last[size_t(x)] == none) {
                // Counted in the size of the value-0 row but never as a hit.
                ++sizeRow[size_t(zeroRow)]; // listed as the number 0, never a ball
                continue;
            }
            // skip is d - last[x]: d = 500 with x last in draw 497 gives 3. cnt[x] covers d-okno
            // .. d-1.
            const int v = ClampKarnauhValue(KarnauhValueOf(cnt[size_t(x)], d - last[size_t(x)], okno));
            const size_t i = size_t(v - KarnauhMinValue);
            ++sizeRow[i];
            if (isBall[size_t(x)]) ++hitsRow[i];
        }
        forEachBall(d, [&](int x) { isBall[size_t(x)] = 0; });
        // Slide to d + 1: draw d enters the window and the last-seen table, d - okno leaves.
        if (validWindow) {
            addToWindow(d);
            removeFromWindow(d - okno);
        }
        markSeen(d);
        const qint64 done = d - low + 1;
        // Reported every 64 draws and at the last draw. Returning false cancels and drops the
        // partial history.
        if (progress && (done % ProgressStep == 0 || done == out.count) && !progress(done, out.count))
            return std::nullopt;
    }
    return out;
}

iArray2D KarnauhWinHistoryRows(const KarnauhHistory &history, int value)
{
    iArray2D rows;
    rows.reserve(size_t(history.count));
    const bool inRange = value >= KarnauhMinValue && value <= KarnauhMaxValue;
    // For an out-of-range value every row is {0, 0}. Each row is {hits, size} of one past draw,
    // newest first.
    const size_t i = inRange ? size_t(value - KarnauhMinValue) : 0;
    for (int j = 0; j < history.count; ++j) {
        if (!inRange) {
            rows.push_back({0, 0});
            continue;
        }
        rows.push_back({history.hits[size_t(j)][i], history.size[size_t(j)][i]});
    }
    return rows;
}

iArray2D GetKarnauhWinHistory(const Lottery &lottery, KarnauhSelection sel, const iArray &available,
                              int tira, int okno, int value, int count)
{
    const auto h = ComputeKarnauhHistory(lottery, sel, available, tira, okno, count);
    // Dereferences the result, which relies on the history not being cancelled; no progress
    // callback is passed here.
    return KarnauhWinHistoryRows(*h, value);
}

int GetKarnauhWinPercent(const iArray &hits, int size)
{
    // An empty list or a size of zero or less gives 0.
    if (hits.empty() || size <= 0) return 0;
    qint64 sum = 0;
    for (int h : hits) sum += h;
    // The mean hits per draw as a share of size: hits {1, 2, 0} with size 4 gives 3 / 4 / 3 * 100
    // = 25.
    return RoundHalfEven(double(sum) / double(size) / double(hits.size()) * 100.0);
}

iArray2D CreateKarnauhAutoFilter(const Lottery &lottery, int tira, int groupSize)
{
    iArray2D groups;
    // Only pairs (2) or groups of more than two (3) are built, and any other size gives no groups.
    if (groupSize != 2 && groupSize != 3) return groups;
    const HotWarmCold hwc = ClassifyHotWarmCold(lottery, tira);
    const int okno = 10 * W10Of(lottery);
    // Hot, warm and cold are grouped separately, so a group never mixes two classes.
    for (const iArray *numbers : {&hwc.hot, &hwc.warm, &hwc.cold}) {
        const iArray2D rows = KarnauhValueRows(CreateKarnauhTable(lottery, *numbers, tira, okno, true));
        for (const iArray &row : rows) {
            if ((groupSize == 2 && row.size() == 2) || (groupSize == 3 && row.size() > 2)) groups.push_back(row);
        }
    }
    return groups;
}

int KarnauhOknoForParsec(int parsec, int lottoK, int lottoN)
{
    const qint64 w = qint64(parsec) * MeanIntervalX10(1, 1, lottoK, lottoN);
    // Example: parsec 2 with a MeanIntervalX10 of 75 gives a window of 150. The result always lies
    // in 1..SpinMax.
    return int(std::clamp<qint64>(w, 1, SpinMax));
}

// ---- options, reports -------------------------------------------------------------------------

KarnauhOptions KarnauhOptions::FromValues(const ControlValues &values)
{
    KarnauhOptions o;
    o.history = values.Int(QStringLiteral("seKarnauhHistory"));
    o.okno = values.Int(QStringLiteral("seKarnauhOkno"));
    o.parsec = values.Int(QStringLiteral("seKarnauhParsec"));
    // The combo index is clamped before the cast, so only the four values 0..3 reach
    // KarnauhSelection.
    o.selection = KarnauhSelection(std::clamp(values.Int(QStringLiteral("comboKarnauhHotCold")), 0, 3));
    o.showWin = values.Bool(QStringLiteral("checkKarnauhShowWin"));
    o.winSort = values.Bool(QStringLiteral("checkKarnauhWinSort"));
    o.available = ParseNumbers(values.Text(QStringLiteral("poleSharyEnable")));
    return o;
}

QString KarnauhText(int id, Lang lang)
{
    for (const TextRow &t : kTexts)
        if (t.id == id) return Tr(lang, t.eng, t.rus);
    return QString();
}

std::optional<Report> KarnauhReportTask(const Lottery &lottery, Lang lang, int draw,
                                        const KarnauhOptions &options, const ProgressFn &progress)
{
    const iArray numbers = KarnauhSelectionNumbers(lottery, options.selection, draw, options.available);
    const iArray2D rows = KarnauhValueRows(CreateKarnauhTable(lottery, numbers, draw, options.okno, true));
    // m is the longest row and sets the width of the numbers column, 3 characters per number.
    int m = 0;
    for (const iArray &r : rows) m = std::max(m, int(r.size()));
    const iArray balls = GetDrawBalls(lottery, draw, false);

    std::optional<KarnauhHistory> history;
    // The history pass runs only when the Win columns are shown, and a cancel ends the report.
    if (options.showWin) {
        history = ComputeKarnauhHistory(lottery, options.selection, options.available, draw,
                                        options.okno, options.history, progress);
        if (!history) return std::nullopt;
    }

    Report r;
    r.Add(KarnauhText(0, lang) + QString::number(draw));
    r.Add(QString());
    QString head = PadRight(3 * m + 16, KarnauhText(1, lang));
    if (options.showWin) head += KarnauhText(2, lang);
    r.Add(head);
    for (int i = 0; i < KarnauhRowCount; ++i) {
        const iArray &row = rows[size_t(i)];
        const QString label = RowLabel(i);
        // An empty value row shows " ....." in place of numbers.
        const QString numbers = PadRight(3 * m + 7, row.empty() ? QStringLiteral(" .....") : FormatNumbers(3, row));
        QString line = label + numbers;
        if (options.showWin && !row.empty()) {
            const int size = int(row.size());
            iArray hits;
            // Only past draws whose row held as many numbers as the row holds now contribute their
            // hits. If the row holds 3 numbers now, only draws with size 3 in this row count.
            for (int j = 0; j < history->count; ++j) {
                if (history->size[size_t(j)][size_t(i)] == size) hits.push_back(history->hits[size_t(j)][size_t(i)]);
            }
            // stable_sort puts the hits in ascending order. Without WinSort they stay newest
            // first.
            if (options.winSort) std::stable_sort(hits.begin(), hits.end());
            line += FormatInt(4, size, false) + QStringLiteral(".  ") +
                    FormatInt(4, GetKarnauhWinPercent(hits, size), false) + QStringLiteral("    ") +
                    FormatNumbers(2, hits);
        }
        const int idx = r.Add(line);
        // The numbers follow the label, so the highlight offsets start at the label's length.
        r.HighlightNumbers(balls, idx, int(label.size()), numbers, HlStyle::Hit);
    }
    return r;
}

Report KarnauhReport(const Lottery &lottery, Lang lang, int draw, const KarnauhOptions &options)
{
    // With no progress callback ComputeKarnauhHistory never returns nothing, so the optional is
    // always filled.
    return *KarnauhReportTask(lottery, lang, draw, options, {});
}

std::optional<Report> KarnauhHistoryReportTask(const Lottery &lottery, Lang lang, int draw,
                                               const KarnauhOptions &options, const ProgressFn &progress)
{
    const int count = std::max(0, options.history);
    const auto history = ComputeKarnauhHistory(lottery, options.selection, options.available, draw,
                                               options.okno, count, progress);
    if (!history) return std::nullopt;

    Report r;
    // The title runs from the newest past draw back to the oldest, as the columns below do.
    r.Add(KarnauhText(3, lang) + QString::number(qint64(draw) - 1) + QStringLiteral(" - ") +
          QString::number(qint64(draw) - count));
    r.Add(QString());
    r.Add(KarnauhText(4, lang) + KarnauhText(10 + int(options.selection), lang) + QStringLiteral(" <--"));

    // 7 wide, the same as a filled "hits.size" cell padded to 5 plus two spaces, so the columns
    // stay aligned.
    const QString emptyCell = PadRight(5, QStringLiteral("  .")) + QStringLiteral("  ");
    QStringList lines;
    for (int i = 0; i < KarnauhRowCount; ++i) {
        QString line = RowLabel(i) + QStringLiteral("    ");
        line.reserve(line.size() + 7 * count);
        // Column j is draw draw-1-j, so the newest draw is on the left.
        for (int j = 0; j < count; ++j) {
            const int size = history->size[size_t(j)][size_t(i)];
            // A size of zero means the value had no numbers in that draw, so the cell shows a dot.
            if (size == 0) {
                line += emptyCell;
            } else {
                line += PadRight(5, PadLeft(2, QString::number(history->hits[size_t(j)][size_t(i)])) +
                                        QLatin1Char('.') + QString::number(size)) +
                        QStringLiteral("  ");
            }
        }
        lines.append(line);
    }
    for (const QString &l : lines) r.Add(l);

    // The same history as bars: per Karnauh value, the drawn numbers among its numbers in all.
    ReportChart chart;
    chart.title = Tr(lang, "Karnauh Win.Total over %1 draws", "Win.Total Карнаух за %1 тиражей").arg(count);
    chart.series = {ChartSeries{Tr(lang, "Win", "Win"), {}}, ChartSeries{Tr(lang, "Total", "Total"), {}}};
    // Each value's Win and Total are summed over all `count` draws.
    for (int i = 0; i < KarnauhRowCount; ++i) {
        double hits = 0, total = 0;
        for (int j = 0; j < count; ++j) {
            hits += history->hits[size_t(j)][size_t(i)];
            total += history->size[size_t(j)][size_t(i)];
        }
        // The category is the value with its sign, e.g. "+3", with padding trimmed.
        chart.categories << FormatInt(0, i + KarnauhMinValue, true).trimmed();
        chart.series[0].values.push_back(hits);
        chart.series[1].values.push_back(total);
    }
    r.AddChart(std::move(chart));
    return r;
}

Report KarnauhHistoryReport(const Lottery &lottery, Lang lang, int draw, const KarnauhOptions &options)
{
    // Always filled, for the same reason as KarnauhReport.
    return *KarnauhHistoryReportTask(lottery, lang, draw, options, {});
}

// ---- the panel ---------------------------------------------------------------------------------

const PanelDef &KarnauhPanelDef()
{
    // Built once on the first call and returned by reference after that.
    static const PanelDef def{
        "PanelKarnauh", "Karnauh.", "Карнаух.",
        {
            {.name = "Label31", .kind = CtlKind::Label, .eng = "History", .rus = "История"},
            {.name = "seKarnauhHistory", .kind = CtlKind::Spin, .min = 1, .max = SpinMax, .def = "100",
             .sameRow = true},
            {.name = "Label29", .kind = CtlKind::Label, .eng = "Okno", .rus = "Окно"},
            {.name = "seKarnauhOkno", .kind = CtlKind::Spin, .min = 1, .max = SpinMax, .def = "100",
             .sameRow = true},
            {.name = "Label33", .kind = CtlKind::Label, .eng = "Parsec", .rus = "Парсек"},
            {.name = "seKarnauhParsec", .kind = CtlKind::Spin, .min = 1, .max = 20, .def = "1",
             .sameRow = true},
            {.name = "Label34", .kind = CtlKind::Label, .eng = "Numbers", .rus = "Шары"},
            {.name = "comboKarnauhHotCold", .kind = CtlKind::Combo, .def = "0",
             .itemsEng = "Available|Hot|Warm|Cold", .itemsRus = "Доступные|Горячие|Теплые|Холодные",
             .sameRow = true},
            {.name = "Label30", .kind = CtlKind::Label, .eng = "Karnauh", .rus = "Карнаух"},
            {.name = "btnKarnauhRefresh", .kind = CtlKind::Button, .eng = "Refresh", .rus = "Обновить"},
            {.name = "checkKarnauhShowWin", .kind = CtlKind::Check, .def = "0", .eng = "Win", .rus = "Win"},
            {.name = "checkKarnauhWinSort", .kind = CtlKind::Check, .def = "1", .eng = "WinSort",
             .rus = "WinSort", .sameRow = true},
            {.name = "Label32", .kind = CtlKind::Label, .eng = "Win.Total History", .rus = "История Win.Total"},
            {.name = "btnKarnauhWinTotalHistory", .kind = CtlKind::Button, .eng = "Refresh",
             .rus = "Обновить"},
        }};
    return def;
}
