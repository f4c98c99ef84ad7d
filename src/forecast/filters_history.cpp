/*
 * Replays the forecast filter rows on the real balls of the H draws before nextTira and prints a
 * pass/fail grid. ComputeFiltersHistory builds the draw-independent filter sets once through
 * TPrognozFilters::SetFilters with empty sources and classifies hot/warm/cold for the whole
 * history. It then walks d from the oldest draw to the newest, testing each kept row. Between
 * draws HistoryState::Slide moves the Karnauh counts, the last-seen draws, the first/last pair
 * table and the size/distance frequencies, so they always describe the draws before d. Results are
 * stored newest first (index i = newest - d), and PrintFiltersHistory turns them into the report.
 */
#include "forecast/filters_history.h"

#include "analyses/FirstLastBall.h"
#include "analyses/HotCold.h"
#include "analyses/Karnauh.h"
#include "common/arrays.h"
#include "common/combi_counters.h"
#include "common/history.h"
#include "forecast/prognoz_panel.h"

#include <algorithm>

namespace {

// A box counts as checked only when its trimmed text is "1" or "true" in any letter case; any
// other text also reads as unchecked.
bool Checked(const ControlValues &v, const char *name)
{
    const QString n = QString::fromLatin1(name);
    if (!v.Has(n)) return false; // every filter box is unchecked at start
    const QString t = v.Text(n).trimmed();
    return t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// The balls of a stored row (nullptr: none).
iArray RowBalls(const iArray *row) { return row ? iArray(row->begin() + 1, row->end()) : iArray(); }

// Frequency counts of a sliding series of small non-negative values, with the cut of the most
// frequent values that the First/Last Auto statistics take: the distinct values ordered by count
// (most frequent first, equal counts by ascending value), the first Max(1, Round(L * p / 100)).
class SlidingFrequency {
public:
    // count_ has maxValue + 1 slots, so values 0..maxValue index it directly; callers must keep
    // Add and Remove within that range and remove only values they added.
    explicit SlidingFrequency(int maxValue) : count_(size_t(maxValue) + 1, 0) {}
    void Add(int v) { ++count_[size_t(v)]; }
    void Remove(int v) { --count_[size_t(v)]; }
    iArray MostFrequent(int percent) const
    {
        iArray order;
        for (size_t v = 0; v < count_.size(); ++v)
            if (count_[v] > 0) order.push_back(int(v));
        // order is built in ascending value, and stable_sort keeps that order among equal counts,
        // which gives the tie rule of the class comment.
        std::stable_sort(order.begin(), order.end(),
                         [this](int a, int b) { return count_[size_t(a)] > count_[size_t(b)]; });
        const qint64 distinct = qint64(order.size());
        // Example: 7 distinct values at 30 percent give Round(2.1) = 2 kept; at 5 percent
        // Round(0.35) = 0 is raised to 1. With no values at all, the min with distinct leaves 0,
        // so the result is empty.
        const qint64 keep = std::min<qint64>(
            distinct, std::max<qint64>(1, RoundHalfEven(double(distinct * percent) / 100.0)));
        order.resize(size_t(keep));
        return order;
    }

private:
    std::vector<int> count_;
};

// 0, 100 and any other value outside 1..99 switch the cut off, and FirstLastPasses then passes an
// empty set.
bool PercentOn(int p) { return p >= 1 && p <= 99; }

// Everything the d-dependent rows need, slid from draw to draw (d ascending).
class HistoryState {
public:
    // okno_ is the Karnauh window in draws (ten times the tenfold mean interval), wAuto_ the
    // length of the size/distance windows; sizes_ gets N + 1 slots and distances_ 2N + 3.
    HistoryState(const Lottery &lot, int firstD, bool karnauh, bool firstLast, const FirstLastAutoPercents &pc)
        : lot_(lot), n_(lot.N), karnauh_(karnauh), firstLast_(firstLast), pc_(pc),
          okno_(10 * MeanIntervalX10(1, 1, lot.K, lot.N)), wAuto_(FirstLastAutoWindow(lot)),
          sizes_(std::max(0, lot.N)), distances_(2 * std::max(0, lot.N) + 2)
    {
        d_ = firstD;
        // h_[v] counts the draws in [d - okno_, d - 1] that hold v; last_[v] is the latest stored
        // draw before d that holds v, or INT64_MIN when none does.
        if (karnauh_) {
            h_.assign(size_t(n_) + 1, 0);
            last_.assign(size_t(n_) + 1, INT64_MIN);
            // Every stored draw before d: last seen; those of the window [d-okno, d-1]: counts.
            const qint64 top = std::min<qint64>(qint64(d_) - 1, lot_.LastDraw());
            // Every earlier draw updates last_, but only those with d - x <= okno_ (x in [d -
            // okno_, d - 1]) add to h_.
            for (qint64 x = lot_.firstDrawNumber; x <= top; ++x) AddToKarnauh(x, qint64(d_) - x <= okno_);
        }
        if (firstLast_) {
            // pairLast_ is an (N+1) x (N+1) table at first * (N+1) + last, holding the latest draw
            // whose smallest and largest balls are that pair.
            pairLast_.assign(size_t(n_ + 1) * size_t(n_ + 1), INT64_MIN);
            const qint64 top = std::min<qint64>(qint64(d_) - 1, lot_.LastDraw());
            for (qint64 x = lot_.firstDrawNumber; x <= top; ++x) NotePair(x);
            // The windows start with draws d-1 .. d-wAuto_; a missing draw has the point (0, 0)
            // and still takes a slot, so each window always holds wAuto_ entries.
            for (int j = 0; j < wAuto_; ++j) {
                sizes_.Add(SizeOf(qint64(d_) - 1 - j));
                distances_.Add(DistanceOf(qint64(d_) - 1 - j));
            }
        }
    }

    // Moves from d to d + 1.
    void Slide()
    {
        // For d + 1 the Karnauh window is [d + 1 - okno_, d], so draw d enters and draw d - okno_
        // leaves.
        const qint64 d = d_;
        if (karnauh_) {
            // AddToKarnauh also sets last_, which must happen for every new draw.
            if (lot_.Row(d)) AddToKarnauh(d, true);
            if (const iArray *out = lot_.Row(d - okno_)) {
                for (size_t b = 1; b < out->size(); ++b) {
                    const int x = (*out)[b];
                    // Removal uses the same range and duplicate rule as AddToKarnauh, so each
                    // number is taken out exactly as often as it was put in.
                    if (x >= 1 && x <= n_ && !RepeatedBefore(*out, b)) --h_[size_t(x)];
                }
            }
        }
        if (firstLast_) {
            // The pair of draw d is noted only now, after draw d was tested, so the min-skip test
            // of a draw sees only earlier draws.
            if (lot_.Row(d)) NotePair(d);
            sizes_.Add(SizeOf(d));
            sizes_.Remove(SizeOf(d - wAuto_));
            distances_.Add(DistanceOf(d));
            distances_.Remove(DistanceOf(d - wAuto_));
        }
        // d_ moves last, because the steps above still need the old draw number.
        ++d_;
    }

    // Row 6 for draw d_: false when a Karnauh group of the wanted sizes shares more than one
    // number with the balls. Groups are the value rows of each heat class (numbers without a
    // value sit in row 0 as the number 0).
    bool KarnauhPasses(const HotWarmCold &hwc, const iArray &balls, bool groups2, bool groups3) const
    {
        // Index [class][row]: row is the Karnauh value shifted by -KarnauhMinValue so the lowest
        // value sits at index 0.
        int size[3][KarnauhRowCount] = {}, hits[3][KarnauhRowCount] = {};
        std::vector<std::uint8_t> drawn(size_t(n_) + 1, 0);
        for (int b : balls)
            if (b >= 1 && b <= n_) drawn[size_t(b)] = 1;
        const iArray *classes[3] = {&hwc.hot, &hwc.warm, &hwc.cold};
        for (int c = 0; c < 3; ++c)
            for (int x : *classes[c]) {
                int row = -KarnauhMinValue; // value 0: no value
                bool number = false;
                // Numbers never seen, or outside 1..N, stay in the row of value 0 and never count
                // as hits.
                if (x >= 1 && x <= n_ && last_[size_t(x)] != INT64_MIN) {
                    // skip is how many draws ago the number last fell; with h_ and okno_ it gives
                    // the number's Karnauh value.
                    const qint64 skip = qint64(d_) - last_[size_t(x)];
                    row = ClampKarnauhValue(KarnauhValueOf(h_[size_t(x)], skip, okno_)) - KarnauhMinValue;
                    number = true;
                }
                ++size[c][row];
                if (number && drawn[size_t(x)]) ++hits[c][row];
            }
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < KarnauhRowCount; ++r) {
                // A row of exactly 2 members is a group under groups2 and one of 3 or more under
                // groups3; single members never form a group.
                const bool group = (groups2 && size[c][r] == 2) || (groups3 && size[c][r] > 2);
                if (group && hits[c][r] > 1) return false;
            }
        return true;
    }

    // Row 7 for draw d_.
    bool FirstLastPasses(const iArray &balls, int minSkip) const
    {
        const iArray sizes = PercentOn(pc_.filter2) ? sizes_.MostFrequent(pc_.filter2) : iArray();
        const iArray distances = PercentOn(pc_.filter3) ? distances_.MostFrequent(pc_.filter3) : iArray();
        const iArray previous = RowBalls(lot_.Row(qint64(d_) - 1));
        // A (first, last) pair passes when no earlier draw had it or its last one is older than
        // tira - skip. Example: tira 500, skip 20, last seen 485: 485 < 480 is false, so the test
        // fails.
        const auto minSkipTest = [this](int tira, int first, int last, int skip) {
            if (first < 1 || last < 1 || first > n_ || last > n_) return true; // no stored draw has it
            const qint64 seen = pairLast_[size_t(first) * size_t(n_ + 1) + size_t(last)];
            return seen == INT64_MIN || seen < qint64(tira) - skip;
        };
        return TestFirstLastAutoFilter(balls, minSkip, sizes, d_, previous, distances, minSkipTest);
    }

private:
    static bool RepeatedBefore(const iArray &row, size_t b)
    {
        // True when row[b] already occurs among positions 1..b-1; the balls start at position 1.
        return std::find(row.begin() + 1, row.begin() + std::ptrdiff_t(b), row[b]) != row.begin() + std::ptrdiff_t(b);
    }
    void AddToKarnauh(qint64 x, bool inWindow)
    {
        const iArray *row = lot_.Row(x);
        if (!row) return;
        for (size_t b = 1; b < row->size(); ++b) {
            const int v = (*row)[b];
            if (v < 1 || v > n_ || RepeatedBefore(*row, b)) continue;
            if (inWindow) ++h_[size_t(v)];
            last_[size_t(v)] = x;
        }
    }
    void Point(qint64 x, int *f, int *l) const
    {
        const iArray *row = lot_.Row(x);
        *f = 0;
        *l = 0;
        if (!row || row->size() < 2) return;
        // The point of a draw is its smallest and largest ball, whatever their order in the row.
        const auto [mn, mx] = std::minmax_element(row->begin() + 1, row->end());
        *f = *mn;
        *l = *mx;
    }
    int SizeOf(qint64 x) const
    {
        int f, l;
        Point(x, &f, &l);
        // A missing draw, or one with no balls, has size 0.
        return l - f;
    }
    // The distance between the points of draws x and x - 1.
    int DistanceOf(qint64 x) const
    {
        int f1, l1, f2, l2;
        Point(x, &f1, &l1);
        Point(x - 1, &f2, &l2);
        return GetPointDistance(f1, l1, f2, l2);
    }
    void NotePair(qint64 x)
    {
        int f, l;
        Point(x, &f, &l);
        // Pairs with an end outside 1..N, including the (0, 0) of a missing draw, are not
        // recorded.
        if (f >= 1 && l >= 1 && f <= n_ && l <= n_) pairLast_[size_t(f) * size_t(n_ + 1) + size_t(l)] = x;
    }

    const Lottery &lot_;
    const int n_;
    const bool karnauh_, firstLast_;
    const FirstLastAutoPercents pc_;
    const int okno_, wAuto_;
    // The draw all sliding data refers to; it holds only draws before d_.
    int d_ = 0;
    std::vector<int> h_;
    std::vector<qint64> last_;
    std::vector<qint64> pairLast_;
    SlidingFrequency sizes_, distances_;
};

// Adds a blank after every 10th cell: 25 cells become 10 + blank + 10 + blank + 5, and a multiple
// of 10 ends with a blank.
QString Grouped(const QString &cells)
{
    QString s;
    s.reserve(cells.size() + cells.size() / 10 + 1);
    for (qsizetype i = 0; i < cells.size(); ++i) {
        s += cells[i];
        if ((i + 1) % 10 == 0) s += QLatin1Char(' ');
    }
    return s;
}

} // namespace

// Counts draws whose common cell is 1.
int FiltersHistory::CommonPasses() const { return int(std::count(common.begin(), common.end(), 1)); }

std::array<bool, FiltersHistoryRows> FiltersHistoryKeptRows(const ControlValues &p)
{
    using namespace PrognozCtl;
    // The order is the row numbering 0..7; row 6 is on when either Karnauh box is checked.
    return {Checked(p, CheckEven),     Checked(p, CheckSleepy),      Checked(p, CheckSum),
            Checked(p, CheckFirstBall), Checked(p, CheckHotCold),    Checked(p, CheckDifferences),
            Checked(p, CheckKarnauh2) || Checked(p, CheckKarnauh3), Checked(p, CheckFirstLastAuto)};
}

std::optional<FiltersHistory> ComputeFiltersHistory(const Lottery &lottery, int nextTira, int history,
                                                    const ControlValues &panel,
                                                    const FirstLastAutoPercents &percents,
                                                    const ProgressFn &progress)
{
    FiltersHistory out;
    out.nextTira = nextTira;
    out.history = std::max(1, history);
    out.kept = FiltersHistoryKeptRows(panel);
    const int H = out.history;

    // The sets that do not depend on the draw (even, consecutive, sum, first/last, the codes,
    // the difference zones), and the texts in their normal form. The sources that depend on the
    // draw are left out here and slid below.
    TPrognozFilters base;
    // Empty FilterSources leave out the draw-dependent sources, which are computed below; the
    // return value is the texts in their normal form.
    out.rewritten = base.SetFilters(panel, nextTira, lottery.N, FilterSources{});
    const int minSkip = GetFirstLastMinSkip(lottery, percents.filter1);
    const bool groups2 = Checked(panel, PrognozCtl::CheckKarnauh2);
    const bool groups3 = Checked(panel, PrognozCtl::CheckKarnauh3);

    // oldest = nextTira - H, so exactly H draws are replayed.
    const int newest = nextTira - 1, oldest = nextTira - H;
    std::vector<HotWarmCold> heat; // heat[i]: draw newest - i
    // Progress is checked before and after the heat classification, so a cancel takes effect on
    // either side of it.
    if (progress && !progress(0, H)) return std::nullopt;
    // heat is filled only when row 4 or 6 is kept; otherwise it stays empty and heat[i] is never
    // read.
    if (out.kept[4] || out.kept[6]) heat = ClassifyHotWarmColdHistory(lottery, newest, H);
    if (progress && !progress(0, H)) return std::nullopt;
    HistoryState state(lottery, oldest, out.kept[6], out.kept[7], percents);

    // Rows that are not kept keep 1, as the header states for pass.
    out.pass.assign(size_t(H), {1, 1, 1, 1, 1, 1, 1, 1});
    out.common.assign(size_t(H), 1);
    for (int d = oldest; d <= newest; ++d) {
        const size_t i = size_t(newest - d);
        // Progress is reported every 256 draws.
        if (progress && (d - oldest) % 256 == 0 && !progress(d - oldest, H)) return std::nullopt;
        const iArray balls = GetDrawBalls(lottery, d, false);
        auto &cell = out.pass[i];
        if (out.kept[0]) cell[0] = TestEvenFilter(balls, base.Even);
        if (out.kept[1]) cell[1] = TestSleepyFilter(balls, base.Sleepy, lottery.N);
        if (out.kept[2]) cell[2] = TestSumFilter(balls, base.SumBalls);
        if (out.kept[3]) cell[3] = TestFirstLastFilter(balls, base.FirstBall, base.LastBall);
        if (out.kept[4])
            cell[4] = TestHotColdFilter(balls, base.HotColdWinCode, heat[i].hot, heat[i].warm, heat[i].cold);
        if (out.kept[5])
            cell[5] = TestDifferencesFilter(balls, base.DifferencesWinCode, base.DiffZone1, base.DiffZone2,
                                            base.DiffZone3, lottery.N);
        if (out.kept[6]) cell[6] = state.KarnauhPasses(heat[i], balls, groups2, groups3);
        if (out.kept[7]) cell[7] = state.FirstLastPasses(balls, minSkip);
        // common[i] drops to 0 on any failed kept row; with no kept row it stays 1.
        for (int r = 0; r < FiltersHistoryRows; ++r)
            if (out.kept[size_t(r)] && !cell[size_t(r)]) out.common[i] = 0;
        // No slide after the newest draw, since nothing is tested after it.
        if (d < newest) state.Slide();
    }
    if (progress && !progress(H, H)) return std::nullopt;
    return out;
}

QString FiltersHistoryRowLabel(int row, Lang lang)
{
    switch (row) {
    // Each label is padded to 29 characters so the grids of all rows start in the same column.
    case 0: return Tr(lang, "Even:                        ", "Четные:                      ");
    case 1: return Tr(lang, "Consecutive:                 ", "Слипы:                       ");
    case 2: return Tr(lang, "Sum:                         ", "Сумма Шаров:                 ");
    case 3: return Tr(lang, "First/Last Ball:             ", "Первый/Последний Шар:        ");
    case 4: return Tr(lang, "Hot/Warm/Cold:               ", "Горячие/Теплые/Холодные:     ");
    case 5: return Tr(lang, "Differences:                 ", "Разницы:                     ");
    case 6: return Tr(lang, "Karnauh AutoFilter:          ", "Карнаух АвтоФильтр:          ");
    case 7: return Tr(lang, "First/Last Ball Auto:        ", "Первый/Последний Шар Авто:   ");
    default: return QString();
    }
}

Report PrintFiltersHistory(const FiltersHistory &h, Lang lang)
{
    Report r;
    r.Add(Tr(lang, "Filters History for the Draw #", "История Фильтров для тиража  #") + QString::number(h.nextTira));
    const size_t n = h.common.size();
    for (int row = 0; row < FiltersHistoryRows; ++row) {
        if (!h.kept[size_t(row)]) continue;
        // "." marks a pass and "x" a failure, one column per draw, newest first.
        QString cells(qsizetype(n), QLatin1Char('.'));
        for (size_t i = 0; i < n; ++i)
            if (!h.pass[i][size_t(row)]) cells[qsizetype(i)] = QLatin1Char('x');
        r.Add(FiltersHistoryRowLabel(row, lang) + Grouped(cells));
    }
    r.Add(QString());
    QString cells(qsizetype(n), QLatin1Char('.'));
    // "1" marks a draw that passed every kept row.
    for (size_t i = 0; i < n; ++i)
        if (h.common[i]) cells[qsizetype(i)] = QLatin1Char('1');
    r.Add(Tr(lang, "In common:       ", "Совместно:       ") + QStringLiteral("(") +
          PadLeft(4, QString::number(h.CommonPasses())) + QStringLiteral(")      ") + Grouped(cells));
    return r;
}

FiltersHistoryOutput FiltersHistoryReport(const Lottery &lottery, Lang lang, int nextTira, const ControlValues &panel,
                                          const FirstLastAutoPercents &percents, const ProgressFn &progress)
{
    // ComputeFiltersHistory raises a depth below 1 to 1.
    const int depth = panel.Int(QString::fromLatin1(PrognozCtl::SpinFiltersHistory));
    std::optional<FiltersHistory> h = ComputeFiltersHistory(lottery, nextTira, depth, panel, percents, progress);
    FiltersHistoryOutput out;
    // On cancel the output has no report and empty rewritten texts.
    if (!h) return out;
    out.rewritten = h->rewritten;
    out.report = PrintFiltersHistory(*h, lang);
    return out;
}

const PanelDef &FiltersHistoryPanelDef()
{
    // Built once on first use and shared by every caller.
    static const PanelDef def{
        "PanelFiltersHistory", "Filters History", "История Фильтров",
        {
            {.name = "lbFiltersHistoryNote", .kind = CtlKind::Label,
             .eng = "The filters and the depth are those of Forecast > Combinations.",
             .rus = "Фильтры и глубина - из Прогноз > Комбинации."},
            {.name = "btnShowFiltersHistory", .kind = CtlKind::Button, .eng = "Show", .rus = "Показать"},
        }};
    return def;
}
