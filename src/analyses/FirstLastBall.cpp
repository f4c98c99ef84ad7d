// First and last ball.
#include "analyses/FirstLastBall.h"

#include "common/history.h"
#include "common/controls.h"
#include "tables/frequency.h"
#include "tables/markovchains.h"

#include <algorithm>
#include <cmath>

namespace {

// Round(num / den) with halves to even, exactly (den > 0).
qint64 RoundRatio(qint64 num, qint64 den)
{
    // C++ division truncates toward zero; the fix-up below turns it into floor division so that r
    // lies in 0..den-1. Example: -7/2 gives q = -3, r = -1, then r = 1, q = -4.
    qint64 q = num / den;
    qint64 r = num % den;
    if (r < 0) { // floor division
        r += den;
        --q;
    }
    // A remainder above half rounds up; exactly half rounds to the even quotient. 5/2: q = 2, r =
    // 1, stays 2; 7/2: q = 3 is odd, becomes 4; -7/2 above stays -4.
    if (2 * r > den || (2 * r == den && (q & 1) != 0)) ++q;
    return q;
}

// Only 1..99 switches a sub-filter on; 0 (absent), 100 and negatives switch it off.
bool PercentOn(int percent) { return percent >= 1 && percent <= 99; }

// First and last ball of a stored row [draw, ball 1 .. ball K]; (0, 0) for a missing draw.
void RowPoint(const iArray *row, int *first, int *last)
{
    *first = 0;
    *last = 0;
    // Element 0 of a row is the draw number, so fewer than two elements means there are no balls.
    if (!row || row->size() < 2) return;
    // Min and max over the balls alone, whatever the drawing order.
    const auto [mn, mx] = std::minmax_element(row->begin() + 1, row->end());
    *first = *mn;
    *last = *mx;
}

// The frequency order of a series (as the frequency table's RangeFrequencyOrder: each distinct value once, most
// frequent first, equal counts in ascending order of value), cut to its first
// Max(1, Round(L * percent / 100)) values, L = the number of distinct values.
iArray MostFrequent(const iArray &series, int percent)
{
    iArray order = CountFrequency(series).RangeFrequencyOrder;
    const qint64 distinct = qint64(order.size());
    // Keep = max(1, Round(L*percent/100)), capped at L. L = 7, 25%: 175/100 rounds to 2. L = 7,
    // 5%: 35/100 rounds to 0, raised to 1. An empty series gives min(0, 1) = 0, so an empty
    // result.
    const qint64 keep = std::min<qint64>(distinct, std::max<qint64>(1, RoundRatio(distinct * percent, 100)));
    order.resize(size_t(keep));
    return order;
}

} // namespace

// ---- points ------------------------------------------------------------------------------------

int GetFirstBall(const Lottery &lot, int tira)
{
    int f = 0, l = 0;
    // RowPoint always fills both ends; each of the two getters returns one of them.
    RowPoint(lot.Row(tira), &f, &l);
    return f;
}

int GetLastBall(const Lottery &lot, int tira)
{
    int f = 0, l = 0;
    RowPoint(lot.Row(tira), &f, &l);
    return l;
}

int FirstOfNumbers(const iArray &numbers)
{
    // An empty array gives 0, so its point is (0, 0), the same as a missing draw.
    return numbers.empty() ? 0 : *std::min_element(numbers.begin(), numbers.end());
}

int LastOfNumbers(const iArray &numbers)
{
    return numbers.empty() ? 0 : *std::max_element(numbers.begin(), numbers.end());
}

int GetFirstLastSize(const iArray &combi) { return LastOfNumbers(combi) - FirstOfNumbers(combi); }

int GetPointDistance(int first1, int last1, int first2, int last2)
{
    // Done in double so the squared differences cannot overflow int.
    const double dx = double(first2) - double(first1);
    const double dy = double(last2) - double(last1);
    // The square root of an integer is never exactly a half, so nearbyint cannot meet a tie.
    return int(std::nearbyint(std::sqrt(dx * dx + dy * dy)));
}

int GetFirstLastDistance(const iArray &combi, const iArray &tiraBalls)
{
    return GetPointDistance(FirstOfNumbers(combi), LastOfNumbers(combi), FirstOfNumbers(tiraBalls),
                            LastOfNumbers(tiraBalls));
}

bool TestFirstLastMinSkip(const Lottery &lot, int tira, int first, int last, int minSkip)
{
    // With no skip asked for, or no draws to compare, every pair passes.
    if (minSkip <= 0 || lot.draws.empty()) return true;
    // Only the draws tira-1 .. tira-minSkip that are in the table can match.
    const qint64 newest = std::min<qint64>(qint64(tira) - 1, qint64(lot.LastDraw()));
    // Both bounds are clipped to the table. When tira is at or below the first draw, oldest
    // exceeds newest, no draw is checked and the pair passes.
    const qint64 oldest = std::max<qint64>(qint64(tira) - qint64(minSkip), qint64(lot.firstDrawNumber));
    for (qint64 d = newest; d >= oldest; --d) {
        int f = 0, l = 0;
        RowPoint(lot.Row(d), &f, &l);
        // A match needs both the first and the last ball equal.
        if (f == first && l == last) return false;
    }
    return true;
}

int GetFirstLastPairSkip(const Lottery &lot, int tira)
{
    int f = 0, l = 0;
    RowPoint(lot.Row(tira), &f, &l);
    // The walk has no fixed limit: it runs back until it meets a matching draw or a row missing
    // from the table. If tira-3 is the first match, the result is 3.
    for (qint64 d = qint64(tira) - 1;; --d) {
        const iArray *row = lot.Row(d);
        if (!row) return 0;
        int rf = 0, rl = 0;
        RowPoint(row, &rf, &rl);
        if (rf == f && rl == l) return int(qint64(tira) - d);
    }
}

// ---- the automatic statistics ---------------------------------------------------------------------

int FirstLastW10(const Lottery &lot)
{
    if (lot.K <= 0 || lot.N <= 0) return 0;
    // Round(10 N / K) in exact integers: 6 of 45 gives 450/6 = 75, and 0 is returned first when K
    // or N is not positive, so the division never sees zero.
    return int(RoundRatio(10 * qint64(lot.N), qint64(lot.K)));
}

int FirstLastAutoWindow(const Lottery &lot) { return 10 * FirstLastW10(lot); }

int GetFirstLastMinSkip(const Lottery &lot, int percent)
{
    // An off percent gives a minimum skip of 0, which TestFirstLastMinSkip treats as passing
    // everything. For 6 of 45 at 50%, 2*75*50/100 = 75.
    if (!PercentOn(percent)) return 0;
    // 2 * W10 * (1 - percent / 100) = 2 * W10 * (100 - percent) / 100
    return int(RoundRatio(2 * qint64(FirstLastW10(lot)) * (100 - percent), 100));
}

iArray GetFirstLastSizeAuto(const Lottery &lot, int tira, int percent)
{
    if (!PercentOn(percent)) return {};
    const int window = FirstLastAutoWindow(lot);
    iArray sizes;
    sizes.reserve(size_t(std::max(0, window)));
    for (int j = 0; j < window; ++j) {
        int f = 0, l = 0;
        // j = 0 is draw tira-1. A missing row has f = l = 0 and adds size 0, so the window always
        // holds exactly 10*W10 entries.
        RowPoint(lot.Row(qint64(tira) - 1 - j), &f, &l);
        sizes.push_back(l - f);
    }
    return MostFrequent(sizes, percent);
}

iArray GetFirstLastDistanceAuto(const Lottery &lot, int tira, int percent)
{
    if (!PercentOn(percent)) return {};
    const int window = FirstLastAutoWindow(lot);
    iArray distances;
    distances.reserve(size_t(std::max(0, window)));
    int f1 = 0, l1 = 0;
    // The newer point starts at draw tira-1; each step pairs it with the next older draw.
    RowPoint(lot.Row(qint64(tira) - 1), &f1, &l1);
    for (int j = 0; j < window; ++j) {
        int f2 = 0, l2 = 0;
        RowPoint(lot.Row(qint64(tira) - 2 - j), &f2, &l2);
        distances.push_back(GetPointDistance(f1, l1, f2, l2));
        // The older point becomes the newer one for the next step, so each row is read only once.
        f1 = f2;
        l1 = l2;
    }
    return MostFrequent(distances, percent);
}

// ---- the panel ------------------------------------------------------------------------------------

const PanelDef &FirstBallPanelDef()
{
    static const PanelDef def{
        "PanelFirstBall", "First Ball / Last Ball.", "Первый Шар / Последний Шар.",
        {
            {.name = "Label135", .kind = CtlKind::Label, .eng = "History", .rus = "История"},
            {.name = "seFirstBallHistory", .kind = CtlKind::Spin, .min = 1, .max = 9999, .def = "100",
             .sameRow = true},
            {.name = "checkFirstBallSort", .kind = CtlKind::Check, .def = "0", .eng = "Sort",
             .rus = "Сортировка"},
            {.name = "checkFirstBallSeriesShow", .kind = CtlKind::Check, .def = "0", .eng = "Series",
             .rus = "Серия"},
            {.name = "checkFirstBallMarkov", .kind = CtlKind::Check, .def = "0", .eng = "Markov Chains",
             .rus = "Цепи Маркова"},
        }};
    return def;
}

FirstLastBallOptions FirstLastBallOptions::FromValues(const ControlValues &values)
{
    FirstLastBallOptions o;
    o.history = values.Int(QStringLiteral("seFirstBallHistory"));
    o.sort = values.Bool(QStringLiteral("checkFirstBallSort"));
    o.series = values.Bool(QStringLiteral("checkFirstBallSeriesShow"));
    o.markov = values.Bool(QStringLiteral("checkFirstBallMarkov"));
    return o;
}

FirstLastAutoFilter GetFirstLastAutoFilter(const Lottery &lot, int tira, const FirstLastAutoSettings &percents)
{
    FirstLastAutoFilter f;
    // The three sub-filters are set up independently: a percent outside 1..99 turns that part off
    // (0 or empty) without affecting the others.
    f.minSkip = GetFirstLastMinSkip(lot, percents.filter1);
    f.sizes = GetFirstLastSizeAuto(lot, tira, percents.filter2);
    f.distances = GetFirstLastDistanceAuto(lot, tira, percents.filter3);
    // These are the balls of draw tira-1, the point that GetFirstLastDistance can measure a
    // candidate against.
    f.previousBalls = GetDrawBalls(lot, qint64(tira) - 1, false);
    return f;
}

// ---- the report of mode 10 -------------------------------------------------------------------------

namespace {

QString Num(qint64 v) { return QString::number(v); }

// The head of a block: "The First Ball in the Draw #" + draw + ": " + ball, "???" below 1.
QString BallHead(const QString &head, qint64 draw, int ball)
{
    return head + Num(draw) + ": " + (ball < 1 ? QStringLiteral("???") : Num(ball));
}

} // namespace

Report FirstLastBallReport(const Lottery &lottery, Lang lang, int draw, const FirstLastBallOptions &options)
{
    Report view;
    const qint64 next = draw;
    // The history is at least 1, so both lists and the history header always have one column or
    // more.
    const int h = std::max(1, options.history);

    // FirstList[i] / LastList[i]: draw next-1-i, newest first; missing draws give 0.
    iArray firstList(size_t(h), 0), lastList(size_t(h), 0);
    // With an empty table both lists stay all zeros and the report still prints.
    if (!lottery.draws.empty()) {
        const qint64 top = std::min<qint64>(next - 1, lottery.LastDraw());
        // The loop is clipped to the table; index next-1-d puts draw next-1 at 0. For next = 101
        // and h = 100, d runs 100..1 into indices 0..99.
        const qint64 bottom = std::max<qint64>(next - h, lottery.firstDrawNumber);
        for (qint64 d = top; d >= bottom; --d) {
            int f = 0, l = 0;
            RowPoint(lottery.Row(d), &f, &l);
            firstList[size_t(next - 1 - d)] = f;
            lastList[size_t(next - 1 - d)] = l;
        }
    }
    const int firstNext = GetFirstBall(lottery, draw);
    const int lastNext = GetLastBall(lottery, draw);

    const QString equalsRule(122, '=');
    const QString history = HistoryHeader(int(next - 1), int(next - h), Tr(lang, ". History <-- <--", ". История <-- <--"));
    const QString firstLine = Tr(lang, "First Ball:                ", "Первый Шар:                ") + FormatNumbers(3, firstList);
    const QString lastLine = Tr(lang, "Last Ball:                 ", "Последний Шар:             ") + FormatNumbers(3, lastList);

    TFrequency freq; // one object serves both tables
    freq.Otbor.ValueTitle = Tr(lang, "Ball", "Шар");
    freq.Otbor.DelZero = true;
    freq.Otbor.Sort = options.sort;
    freq.Otbor.PrintSteps = false;
    freq.Otbor.SortSteps = false;
    freq.Otbor.PrintSeries = options.series;
    freq.Otbor.PrintFreqOrder = true;

    // The first ball.
    view.Add(QString());
    view.Add(equalsRule);
    view.Add(QString());
    view.Add(BallHead(Tr(lang, "The First Ball in the Draw #", "Первый Шар тиража #"), next, firstNext));
    view.Add(QString());
    view.Add(QString(81, '-'));
    view.Add(QString());
    view.Add(history);
    view.Add(firstLine);
    view.Add(QString());
    view.Add(QString());
    freq.Otbor.TableTitle = Tr(lang, "The First Ball Frequency:", "Частота выпадения Первого Шара:");
    // The analysed draw's first ball is highlighted only when that draw exists; SelectRed must be
    // reset here because the same object serves the last-ball table.
    freq.Otbor.SelectRed = firstNext >= 1 ? iArray{firstNext} : iArray{};
    // The list includes the 0 of every missing draw in the history.
    freq.CreateFrequencyTable(firstList);
    freq.Print(view, lang);
    view.Add(QString());
    view.Add(QString());
    view.Add(equalsRule);
    view.Add(QString());

    // The last ball.
    view.Add(BallHead(Tr(lang, "The Last Ball in the Draw #", "Последний Шар тиража #"), next, lastNext));
    view.Add(QString());
    view.Add(QString(81, '-'));
    view.Add(QString());
    view.Add(history);
    view.Add(lastLine);
    view.Add(QString());
    view.Add(QString());
    freq.Otbor.TableTitle = Tr(lang, "The Last Ball Frequency:", "Частота выпадения Последнего Шара:");
    freq.Otbor.SelectRed = lastNext >= 1 ? iArray{lastNext} : iArray{};
    freq.CreateFrequencyTable(lastList);
    freq.Print(view, lang);

    // The joint block.
    view.Add(QString());
    view.Add(equalsRule);
    view.Add(QString());
    view.Add(Tr(lang, "Joint loss:", "Совместное выпадение:"));
    // The two history lines are repeated together so the first and last ball of each draw can be
    // read column by column.
    view.Add(firstLine);
    view.Add(lastLine);

    if (options.markov) {
        view.Add(QString());
        view.Add(equalsRule);
        view.Add(QString());
        view.Add(QString());
        TMarkovTable markov;
        markov.Otbor.TableTitle = Tr(lang, "Markov Chains:", "Цепи Маркова:");
        markov.Otbor.NameMaster = Tr(lang, "First Ball", "Первый Шар");
        markov.Otbor.NameSlave = Tr(lang, "Last Ball", "Последний Шар");
        markov.Otbor.ShowNext.Show = false;
        // Both lists are in the same newest-first order, so entry i of each belongs to the same
        // draw.
        markov.CreateMarkovTable(firstList, lastList);
        markov.Print(view, lang);
        view.Add(QString());
        view.Add(equalsRule);
        view.Add(QString());
    }
    return view;
}
