// Slices: the Slice report and the TotalWin history.
#include "analyses/Slice.h"

#include "common/arrays.h"
#include "common/controls.h"
#include "common/history.h"
#include "tables/frequency.h"
#include "tables/markovchains.h"

#include <algorithm>
#include <array>

namespace {

// The 110-dash rule that opens the report body and closes each slice's block.
QString Rule110() { return QString(110, QLatin1Char('-')); }

// "Срез (Slice) #07:" and the blanks after it.
QString SliceLabel(int id, const char *blanks)
{
    // Callers pass the blanks, so the numbers line and the history line can be indented
    // differently.
    return QStringLiteral("Срез (Slice) #") + FormatIntZeros(2, id) + QLatin1String(blanks);
}

// Calls `progress` every `step` units of work and at the end; false once it asked to cancel.
class Ticker {
public:
    // Holds the function by reference, so it must outlive the ticker; here it is a parameter of
    // the function that owns the ticker.
    Ticker(const ProgressFn &fn, qint64 total) : fn_(fn), total_(total) {}
    bool operator()(qint64 done, bool force = false)
    {
        // Without a function it never reports and never cancels; after a cancel it stops calling
        // and keeps returning false.
        if (!fn_ || cancelled_) return !cancelled_;
        // Limits calls to one per 64 units since the last report: with last_ = 0 the calls come at
        // done = 64, 128, ..., plus any forced call.
        if (force || done - last_ >= 64) {
            last_ = done;
            cancelled_ = !fn_(done, total_);
        }
        return !cancelled_;
    }

private:
    const ProgressFn &fn_;
    qint64 total_;
    qint64 last_ = 0;
    bool cancelled_ = false;
};

} // namespace

// ---- TSlice ------------------------------------------------------------------------------------

TSlice::TSlice(int sliceId, int sliceSize, int lottoN) : Id(sliceId), Size(sliceSize)
{
    // A negative size gives an empty Range: the reserve is clamped to 0 and the loop below does
    // not run.
    Range.reserve(size_t(std::max(0, sliceSize)));
    for (int i = 0; i < sliceSize; ++i) {
        // Numbers run on from the id and wrap past N once: with N = 45, id 44 and size 6, v goes
        // 44..49 and stores 44 45 1 2 3 4.
        const int v = sliceId + i;
        Range.push_back(v > lottoN ? v - lottoN : v);
    }
}

void TSlice::Refresh(const Lottery &lottery, int next)
{
    // Reset on each call, so a slice found inactive at one draw can be active again at another.
    IsTrue = true;
    Win = MatchesWithDraw(lottery, Range, next);
    // MaxSkip 0 turns the check off; otherwise the first number whose skip exceeds MaxSkip
    // decides, and the rest are not looked at.
    if (MaxSkip > 0)
        for (int x : Range)
            if (SkipOfNumber(lottery, x, next) > MaxSkip) {
                IsTrue = false;
                break;
            }
}

// Slice k sits at index k - 1 with Id k, the order the history's columns rely on; lottoN <= 0
// gives no slices.
std::vector<TSlice> CreateSlices(int lottoN, int size, int maxSkip)
{
    std::vector<TSlice> slices;
    slices.reserve(size_t(std::max(0, lottoN)));
    for (int id = 1; id <= lottoN; ++id) {
        slices.emplace_back(id, size, lottoN);
        slices.back().MaxSkip = maxSkip;
    }
    return slices;
}

// Walks the draws t - count .. t - 1 in rising order while a cursor feeds the loaded rows into
// `last` one at a time. Each row is read once for the whole history, and each draw costs one pass
// over the slices instead of a backward scan per number.
std::optional<SliceHistory> ComputeSliceHistory(const Lottery &lottery, const std::vector<TSlice> &slices, int t,
                                                int count, const ProgressFn &progress)
{
    SliceHistory h;
    // A negative count is treated as 0: empty tables, and only the final forced progress call.
    count = std::max(0, count);
    h.wins.resize(size_t(count));
    h.active.resize(size_t(count));
    // Numbers outside 0..255 are in no draw of a checked lottery: never drawn, skip 0.
    auto inByte = [](int v) { return v >= 0 && v <= 255; };
    // Marks a number not seen in any absorbed draw; such a number never deactivates a slice.
    constexpr qint64 kNever = INT64_MIN;
    std::array<qint64, 256> last; // the latest loaded draw before the current one holding x
    last.fill(kNever);
    const qint64 first = lottery.firstDrawNumber;
    const qint64 rows = qint64(lottery.draws.size());
    qint64 absorbed = 0; // rows whose draw is below the current draw, already in `last`
    Ticker tick(progress, count);
    // Ascending: draw t - count first, row c = count - 1.
    for (int c = count - 1; c >= 0; --c) {
        // Row c holds draw t - 1 - c: with t = 100 and count = 3, c = 2, 1, 0 give draws 97, 98,
        // 99.
        const qint64 d = qint64(t) - 1 - c;
        // Absorbs only rows whose draw number is below d, so `last` never includes the current
        // draw; since d only rises, the cursor never moves back. Row i is taken as draw
        // firstDrawNumber + i.
        for (; absorbed < rows && first + absorbed < d; ++absorbed) {
            const iArray &row = lottery.draws[size_t(absorbed)];
            // Balls are read from index 1 on, here and for the current draw's row below.
            for (size_t j = 1; j < row.size(); ++j)
                if (inByte(row[j])) last[size_t(row[j])] = first + absorbed;
        }
        std::array<bool, 256> drawn{};
        // Row gives null for a draw not in the table: nothing is marked, so every slice's win is 0
        // there.
        if (const iArray *row = lottery.Row(d))
            for (size_t j = 1; j < row->size(); ++j)
                if (inByte((*row)[j])) drawn[size_t((*row)[j])] = true;
        iArray &wins = h.wins[size_t(c)];
        bArray &active = h.active[size_t(c)];
        wins.resize(slices.size());
        active.resize(slices.size());
        for (size_t s = 0; s < slices.size(); ++s) {
            const TSlice &slice = slices[s];
            int win = 0;
            bool on = true;
            for (int x : slice.Range) {
                // A number outside 0..255 counts as neither drawn nor seen and cannot deactivate
                // the slice.
                if (!inByte(x)) continue;
                win += drawn[size_t(x)];
                const qint64 seen = last[size_t(x)];
                // With MaxSkip 5, a number last seen at draw 90 deactivates the slice at d = 96
                // (gap 6) but not at d = 95 (gap 5).
                if (slice.MaxSkip > 0 && seen != kNever && d - seen > slice.MaxSkip) on = false;
            }
            wins[s] = win;
            active[s] = on;
        }
        // count - c is the number of finished rows, 1 .. count; the ticker passes it on only every
        // 64 rows.
        if (!tick(count - c)) return std::nullopt;
    }
    // The forced call reports done == count even when count is not a multiple of 64, and gives a
    // last chance to cancel.
    if (!tick(count, true)) return std::nullopt;
    return h;
}

// ---- options and reports -------------------------------------------------------------------------

SliceOptions SliceOptions::FromValues(const ControlValues &values)
{
    // Values are taken as the controls give them; the report tasks clamp a negative history to 0,
    // while size and maxSkip reach the slices unchanged.
    SliceOptions o;
    o.history = values.Int(QStringLiteral("seSliceHistory"));
    o.size = values.Int(QStringLiteral("seSliceSize"));
    o.maxSkip = values.Int(QStringLiteral("seSliceMaxSkip"));
    return o;
}

std::optional<Report> SliceReportTask(const Lottery &lottery, Lang lang, int draw, const SliceOptions &options,
                                      const ProgressFn &progress)
{
    const int t = draw;
    const int h = std::max(0, options.history);
    // The slices start with Win 0 and IsTrue true; the history below reads only their Range and
    // MaxSkip.
    std::vector<TSlice> slices = CreateSlices(lottery.N, options.size, options.maxSkip);
    // The history takes most of the work; the slices' pages the rest.
    const qint64 total = qint64(h) + qint64(slices.size()) * 64;
    // The history counts against its own total h; the wrapper reports the combined total instead,
    // so the bar does not restart. It captures progress and total by reference, and both stay
    // alive while the history runs. An empty function keeps the ticker from reporting at all.
    const ProgressFn historyProgress = progress ? ProgressFn([&](qint64 done, qint64) { return progress(done, total); })
                                                : ProgressFn();
    const std::optional<SliceHistory> history = ComputeSliceHistory(lottery, slices, t, h, historyProgress);
    if (!history) return std::nullopt;

    // Whether draw t is known decides if the current win is marked in the frequency table and
    // shown by the Markov table.
    const bool known = IsDrawKnown(lottery, t);
    const iArray balls = GetDrawBalls(lottery, t);
    Report r;
    r.Add(QStringLiteral("Срезы. Тираж # ") + QString::number(t));
    r.Add(QString());
    r.Add(Rule110());
    r.Add(QString());
    iArray totalWin;
    for (size_t s = 0; s < slices.size(); ++s) {
        TSlice &slice = slices[s];
        // Refresh at t gives the slice's current win and activity; an inactive slice prints
        // nothing and adds no entry to totalWin.
        slice.Refresh(lottery, t);
        if (!slice.IsTrue) continue;
        const QString label = SliceLabel(slice.Id, ":     ");
        const QString numbers = FormatNumbers(3, slice.Range);
        // Add returns the line's index; starting the highlight after the label keeps it within the
        // numbers.
        const int at = r.Add(label + numbers);
        r.HighlightNumbers(balls, at, int(label.size()), numbers, HlStyle::Hit);
        // Printed as win.size: 2 hits of a size-6 slice show as 2.6.
        r.Add(QStringLiteral("Win.Total:  ") + QString::number(slice.Win) + QLatin1Char('.') +
              QString::number(slice.Size));
        totalWin.push_back(slice.Win);

        iArray series(static_cast<size_t>(h));
        // Column s of the history, newest first: series[0] is draw t - 1 and series[h - 1] is draw
        // t - h. It takes the win at every past draw, whether or not the slice was active there.
        for (int c = 0; c < h; ++c) series[size_t(c)] = history->wins[size_t(c)][s];
        r.Add(QStringLiteral("                       <-- <-- # ") + QString::number(qint64(t) - 1) +
              QStringLiteral(" - ") + QString::number(qint64(t) - h) + QStringLiteral(". История Win (Win History)"));
        r.Add(SliceLabel(slice.Id, ":    ") + FormatNumbers(3, series));
        r.Add(QString());
        r.Add(QString());

        TFrequency f;
        f.Otbor.TableTitle = QStringLiteral("Частота выигрышей (Win) в Срезе.");
        f.Otbor.ValueTitle = QStringLiteral("Win");
        f.Otbor.DelZero = true;
        f.Otbor.Sort = false;
        f.Otbor.PrintSteps = false;
        f.Otbor.SortSteps = false;
        f.Otbor.PrintSeries = true;
        // Marks the current win among the frequency rows only when the draw is known.
        if (known) f.Otbor.SelectRed = {slice.Win};
        f.CreateFrequencyTable(series);
        f.Print(r, lang);
        r.Add(QString());

        TNullValue showWin;
        showWin.Show = known;
        // Show carries the known flag; for an unknown draw the value is 0 and is not shown.
        showWin.Value = known ? slice.Win : 0;
        PrintMarkovChain(r, lang, series, QStringLiteral("Таблица Маркова (Markov Table)."), QStringLiteral("Previous"),
                         QStringLiteral("Next"), true, showWin);
        r.Add(QString());
        r.Add(QString());
        r.Add(Rule110());
        // Progress comes after each printed slice page; skipped slices send nothing, and the next
        // page's report of h + (s + 1) * 64 covers them.
        if (progress && !progress(qint64(h) + qint64(s + 1) * 64, total)) return std::nullopt;
    }
    r.Add(QString());
    SortArray(totalWin, true);
    r.Add(QStringLiteral("Total Win: ") + FormatNumbers(3, totalWin));
    return r;
}

Report SliceReport(const Lottery &lottery, Lang lang, int draw, const SliceOptions &options)
{
    // Without a progress function nothing can cancel, so the task always returns a report and the
    // dereference holds.
    return *SliceReportTask(lottery, lang, draw, options, {});
}

std::optional<Report> SliceHistoryReportTask(const Lottery &lottery, int draw, const SliceOptions &options,
                                             const ProgressFn &progress)
{
    const int t = draw;
    const int h = std::max(0, options.history);
    const std::vector<TSlice> slices = CreateSlices(lottery.N, options.size, options.maxSkip);
    // Here the history is the whole work, so progress receives it with total h unchanged.
    const std::optional<SliceHistory> history = ComputeSliceHistory(lottery, slices, t, h, progress);
    if (!history) return std::nullopt;
    Report r;
    r.Add(QStringLiteral("История TotalWin."));
    r.Add(QString());
    r.Add(Rule110());
    r.Add(QString());
    r.Add(QStringLiteral("    ##    TotalWin"));
    iArray wins;
    wins.reserve(slices.size());
    // One line per history row, newest first: the draw number, then the ascending wins of the
    // slices active at that draw.
    for (int c = 0; c < h; ++c) {
        wins.clear();
        for (size_t s = 0; s < slices.size(); ++s)
            if (history->active[size_t(c)][s]) wins.push_back(history->wins[size_t(c)][s]);
        std::sort(wins.begin(), wins.end());
        r.Add(FormatInt(6, qint64(t) - 1 - c) + QStringLiteral("   ") + FormatNumbers(2, wins));
    }
    return r;
}

Report SliceHistoryReport(const Lottery &lottery, int draw, const SliceOptions &options)
{
    // No progress means no cancel, so the optional always holds a report.
    return *SliceHistoryReportTask(lottery, draw, options, {});
}

// ---- the panel ---------------------------------------------------------------------------------

const PanelDef &SlicePanelDef()
{
    // Not translated: the design's Russian and English labels stand side by side.
    static const PanelDef def{
        "PanelSlice", "Срезы (Slice)", "Срезы (Slice)",
        {
            {.name = "Label300", .kind = CtlKind::Label, .eng = "История", .rus = "История"},
            {.name = "seSliceHistory", .kind = CtlKind::Spin, .min = 1, .max = 9999, .def = "100", .sameRow = true},
            {.name = "Label301", .kind = CtlKind::Label, .eng = "History", .rus = "History", .sameRow = true},
            {.name = "Label302", .kind = CtlKind::Label, .eng = "Размер Среза", .rus = "Размер Среза"},
            {.name = "seSliceSize", .kind = CtlKind::Spin, .min = 3, .max = 20, .def = "6", .sameRow = true},
            {.name = "Label303", .kind = CtlKind::Label, .eng = "Slice Size", .rus = "Slice Size", .sameRow = true},
            {.name = "Label304", .kind = CtlKind::Label, .eng = "Макс Пропуск", .rus = "Макс Пропуск"},
            {.name = "seSliceMaxSkip", .kind = CtlKind::Spin, .min = 0, .max = 100, .def = "0", .sameRow = true},
            {.name = "Label305", .kind = CtlKind::Label, .eng = "Max Skip", .rus = "Max Skip", .sameRow = true},
            {.name = "Label306", .kind = CtlKind::Label, .eng = "Срезы", .rus = "Срезы"},
            {.name = "btnSliceShow", .kind = CtlKind::Button, .eng = "Show", .rus = "Show", .sameRow = true},
            {.name = "Label307", .kind = CtlKind::Label, .eng = "Slice", .rus = "Slice", .sameRow = true},
            {.name = "Label308", .kind = CtlKind::Label, .eng = "История Win", .rus = "История Win"},
            {.name = "btnSliceTotalWinHistory", .kind = CtlKind::Button, .eng = "Show", .rus = "Show",
             .sameRow = true},
            {.name = "Label309", .kind = CtlKind::Label, .eng = "Win History", .rus = "Win History", .sameRow = true},
        }};
    // The definition is a function-local static, built on the first call and shared by every later
    // one.
    return def;
}
