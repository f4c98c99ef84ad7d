// Hot, warm and cold numbers: the classification rule, its sliding-window history, the report
// and the panel.
#include "analyses/HotCold.h"

#include "common/arrays.h"
#include "common/history.h"
#include "tables/frequency.h"
#include "tables/markovchains.h"

#include <algorithm>
#include <climits>

// ---- the classification ------------------------------------------------------------------------

namespace {

// The classification entries below check this first and return empty or zero-filled results rather
// than build windows from a lottery with no balls per draw or no numbers.
bool ValidLottery(const Lottery &lottery) { return lottery.K > 0 && lottery.N > 0; }

// Counts, per number 1..N, how many draws of a window contain it. A draw counts a number once
// even if an unchecked row repeated it; balls outside 1..N are ignored.
class WindowCounts {
public:
    // Both vectors are indexed directly by number, so slot 0 is unused and each has N+1 entries;
    // seen_ holds, per number, the stamp of the last row that touched it.
    explicit WindowCounts(int n) : counts_(size_t(n) + 1, 0), seen_(size_t(n) + 1, 0) {}

    // Add and Remove are meant to be paired on the same row, so a count always equals the number
    // of rows currently in the window that hold the number.
    void Add(const iArray *row) { Apply(row, +1); }
    void Remove(const iArray *row) { Apply(row, -1); }
    int operator[](int v) const { return counts_[size_t(v)]; }

private:
    // Index 0 of a row is never read as a ball; a null row or one with no element past index 0
    // changes nothing, which is how missing draws count as containing no number. Bumping stamp_
    // once per row makes every older mark in seen_ stale without clearing the vector, so a number
    // repeated in a row moves its count only once: row {x, 3, 3, 7} with delta +1 raises counts 3
    // and 7 by one each.
    void Apply(const iArray *row, int delta)
    {
        if (!row || row->size() < 2) return;
        ++stamp_;
        const int n = int(counts_.size()) - 1;
        for (size_t i = 1; i < row->size(); ++i) {
            const int v = (*row)[i];
            if (v < 1 || v > n || seen_[size_t(v)] == stamp_) continue;
            seen_[size_t(v)] = stamp_;
            counts_[size_t(v)] += delta;
        }
    }

    std::vector<int> counts_;
    std::vector<unsigned> seen_;
    unsigned stamp_ = 0;
};

// The window counts seen from one analysed draw: the long window holds the draws draw-1 ..
// draw-L, the short one draw-1 .. draw-R. Slide() moves the analysed draw one back.
class SlidingHeat {
public:
    // The windows come from the lottery's own scale, and the constructor fills the long window
    // with draws draw-1 .. draw-L and the short one with draw-1 .. draw-R by scanning those rows
    // once. The lottery is held by reference and must outlive this object.
    SlidingHeat(const Lottery &lottery, qint64 draw)
        : lottery_(lottery), windows_(HotColdWindowsOf(lottery)), long_(lottery.N), short_(lottery.N),
          draw_(draw)
    {
        AddRange(long_, windows_.longWindow);
        AddRange(short_, windows_.shortWindow);
    }

    // The analysed draw becomes draw-1: draw-1 leaves both windows, draw-1-L and draw-1-R enter.
    void Slide()
    {
        // Trace with draw_ = 100, L = 36, R = 7: the long window holds 99..64 and the short
        // 99..93; draw 99 leaves both, 63 and 92 enter, giving 98..63 and 98..92, the windows of
        // draw 99.
        const qint64 leaving = draw_ - 1;
        long_.Remove(lottery_.Row(leaving));
        short_.Remove(lottery_.Row(leaving));
        if (windows_.longWindow > 0) long_.Add(lottery_.Row(leaving - windows_.longWindow));
        if (windows_.shortWindow > 0) short_.Add(lottery_.Row(leaving - windows_.shortWindow));
        --draw_;
    }

    // v must be in 1..N, since the counts are read without a bounds check.
    Heat HeatOf(int v) const { return HeatOfCounts(long_[v], short_[v]); }

    // The Totals (group sizes) and the Wins with `row` (a draws-table row, may be null) of the
    // hot, warm and cold groups, indexed by Heat.
    void TotalsAndWins(const iArray *row, int totals[3], int wins[3])
    {
        // Totals count every number 1..N once, so they always sum to N; Wins count the distinct
        // in-range balls of `row` per group, with the same stamp trick as WindowCounts but this
        // object's own seen_ and stamp_. For a row holding five hot balls and one cold ball, wins
        // is {5, 0, 1}.
        totals[0] = totals[1] = totals[2] = 0;
        wins[0] = wins[1] = wins[2] = 0;
        // The enum values Hot = 0, Warm = 1, Cold = 2 serve directly as array indexes.
        for (int v = 1; v <= lottery_.N; ++v) ++totals[int(HeatOf(v))];
        if (!row) return;
        ++stamp_;
        for (size_t i = 1; i < row->size(); ++i) {
            const int v = (*row)[i];
            if (v < 1 || v > lottery_.N || seen_[size_t(v)] == stamp_) continue;
            seen_[size_t(v)] = stamp_;
            ++wins[int(HeatOf(v))];
        }
    }

    HotWarmCold Groups() const
    {
        HotWarmCold g;
        // Walking v upward keeps every group ascending and puts each number in exactly one group.
        for (int v = 1; v <= lottery_.N; ++v) {
            switch (HeatOf(v)) {
            case Heat::Hot: g.hot.push_back(v); break;
            case Heat::Warm: g.warm.push_back(v); break;
            case Heat::Cold: g.cold.push_back(v); break;
            }
        }
        return g;
    }

private:
    void AddRange(WindowCounts &w, int count)
    {
        // A count of 0 adds nothing, so a zero window stays all zeros.
        for (int i = 1; i <= count; ++i) w.Add(lottery_.Row(draw_ - i));
    }

    const Lottery &lottery_;
    HotColdWindows windows_;
    WindowCounts long_;
    WindowCounts short_;
    qint64 draw_;
    // This initializer reads lottery_.N, which works because lottery_ is declared, and so
    // initialized, before seen_.
    std::vector<unsigned> seen_ = std::vector<unsigned>(size_t(lottery_.N) + 1, 0);
    unsigned stamp_ = 0;
};

// CountDrawsContaining(number, draw-1, count): how many of the draws draw-1 .. draw-count
// contain the number.
int CountBefore(const Lottery &lottery, int number, int draw, int count)
{
    int c = 0;
    // Each call rescans `count` rows; std::find stops at the first hit, so a ball repeated in one
    // row still adds one. The draw is widened to qint64 before subtracting so draw - i cannot
    // overflow.
    for (int i = 1; i <= count; ++i) {
        const iArray *row = lottery.Row(qint64(draw) - i);
        if (row && std::find(row->begin() + 1, row->end(), number) != row->end()) ++c;
    }
    return c;
}

} // namespace

int HotColdScale(const Lottery &lottery)
{
    // An invalid lottery gives scale 0, which HotColdWindowsOf turns into all-zero windows.
    if (!ValidLottery(lottery)) return 0;
    return MeanIntervalX10(1, 1, lottery.K, lottery.N);
}

HotColdWindows HotColdWindowsOf(int scale)
{
    HotColdWindows w;
    // With zero windows every count is 0, so HeatOfCounts gives cL = 0 <= 5 and cR == 0: every
    // number is cold.
    if (scale <= 0) return w;
    w.scale = scale;
    // Halves are exact in binary, so they round to even: 75 gives 38 and 8.
    w.longWindow = RoundHalfEven(scale / 2.0);
    // Scale 25 gives 12.5 rounded to 12 and 2.5 rounded to 2, both halves going to the even
    // neighbour.
    w.shortWindow = RoundHalfEven(scale / 10.0);
    return w;
}

HotWarmCold ClassifyHotWarmCold(const Lottery &lottery, int draw)
{
    if (!ValidLottery(lottery)) return {};
    // Each call builds a fresh SlidingHeat and scans L + R rows; for a run of consecutive draws
    // ClassifyHotWarmColdHistory reuses one window instead.
    return SlidingHeat(lottery, draw).Groups();
}

std::vector<Heat> HeatOfNumbers(const Lottery &lottery, int draw)
{
    if (!ValidLottery(lottery)) return {};
    const SlidingHeat heat(lottery, draw);
    // The Warm fill value only matters for element 0, which the loop never writes.
    std::vector<Heat> result(size_t(lottery.N) + 1, Heat::Warm);
    for (int v = 1; v <= lottery.N; ++v) result[size_t(v)] = heat.HeatOf(v);
    return result;
}

bool IsHotNumber(const Lottery &lottery, int number, int draw, int scale)
{
    // The windows come from the given scale, not from the lottery, so the result matches
    // ClassifyHotWarmCold only when scale equals HotColdScale(lottery). The thresholds repeat
    // HeatOfCounts, but both windows are rescanned with CountBefore on each call.
    const HotColdWindows w = HotColdWindowsOf(scale);
    return CountBefore(lottery, number, draw, w.longWindow) > 5 &&
           CountBefore(lottery, number, draw, w.shortWindow) >= 1;
}

bool IsColdNumber(const Lottery &lottery, int number, int draw, int scale)
{
    // With scale <= 0 both windows are empty and both counts are 0, so this returns true for every
    // number while IsHotNumber returns false.
    const HotColdWindows w = HotColdWindowsOf(scale);
    return CountBefore(lottery, number, draw, w.longWindow) <= 5 &&
           CountBefore(lottery, number, draw, w.shortWindow) == 0;
}

std::vector<HotWarmCold> ClassifyHotWarmColdHistory(const Lottery &lottery, int newestDraw, int count)
{
    std::vector<HotWarmCold> result;
    if (count <= 0) return result;
    if (!ValidLottery(lottery)) {
        // For an invalid lottery the result still has `count` entries, each with three empty
        // groups, so callers indexing by position stay in range.
        result.resize(size_t(count));
        return result;
    }
    result.reserve(size_t(count));
    SlidingHeat heat(lottery, newestDraw);
    for (int n = 0; n < count; ++n) {
        // Slide is skipped on the first pass so element 0 is newestDraw itself; element n is then
        // newestDraw-n, each classified from the draws before it.
        if (n > 0) heat.Slide();
        result.push_back(heat.Groups());
    }
    return result;
}

// ---- texts ---------------------------------------------------------------------------------------

QString HotColdText(int id, Lang lang)
{
    // The label sets 183..185, 186..188 and 195..197 differ only in trailing spaces, each sized
    // for the column alignment of its own section; an unknown id yields an empty string, so it
    // prints nothing.
    switch (id) {
    case 180: return Tr(lang, "The Hot, Warm and Cold Balls.", "Горячие, Теплые и Холодные Шары.");
    case 181:
        return Tr(lang, "                         Win.Total     Draw #",
                  "                         Win.Total     Шары для тиража #");
    case 182: return Tr(lang, " Balls", "");
    case 183: return Tr(lang, "Hot:                      ", "Горячие:                  ");
    case 184: return Tr(lang, "Warm:                     ", "Теплые:                   ");
    case 185: return Tr(lang, "Cold:                     ", "Холодные:                 ");
    case 186: return Tr(lang, "Hot:                        ", "Горячие:                    ");
    case 187: return Tr(lang, "Warm:                       ", "Теплые:                     ");
    case 188: return Tr(lang, "Cold:                       ", "Холодные:                   ");
    case 189: return Tr(lang, ". Win.Total History <-- <--", ". История Win.Total <-- <--");
    case 190: return Tr(lang, " Hot Balls.", " Горячие Шары.");
    case 191: return Tr(lang, " Warm Balls.", " Теплые Шары.");
    case 192: return Tr(lang, " Cold Balls.", " Холодные Шары.");
    case 193: return Tr(lang, "WinCodes", "ВинКоды");
    case 194: return Tr(lang, ". WinCodes History <-- <--", ". История ВинКодов <-- <--");
    case 195: return Tr(lang, "Hot:                       ", "Горячие:                   ");
    case 196: return Tr(lang, "Warm:                      ", "Теплые:                    ");
    case 197: return Tr(lang, "Cold:                      ", "Холодные:                  ");
    case 198: return Tr(lang, "WinCodes Frequency:", "Частота выпадения ВинКодов:");
    case 199: return Tr(lang, "WinCode", " ВинКод");
    case 200: return Tr(lang, "Balls Frequency:", "Частота выпадения Шаров:");
    case 201: return Tr(lang, "Ball", "Шар");
    case 202: return Tr(lang, "Win", "Win");
    case 203: return Tr(lang, "Hot Balls Frequency:", "Частота выпадения Горячих Шаров:");
    case 204: return Tr(lang, "Warm Balls Frequency:", "Частота выпадения Теплых Шаров:");
    case 205: return Tr(lang, "Cold Balls Frequency:", "Частота выпадения Холодных Шаров:");
    default: return QString();
    }
}

// ---- the panel -----------------------------------------------------------------------------------

const PanelDef &HotColdPanelDef()
{
    // The static is built once on the first call, and the returned reference stays valid for the
    // rest of the program.
    static const PanelDef def{
        "PanelHotCold", "Hot. Warm. Cold.", "Горячие. Теплые. Холодные.",
        {
            {.name = "Label140", .kind = CtlKind::Label, .eng = "Okno", .rus = "Окно"},
            // 21 in the form; every Restart sets HotColdOknoDefault(lottery).
            {.name = "seHotColdOkno", .kind = CtlKind::Spin, .min = 1, .max = 9999, .def = "21", .sameRow = true},
            {.name = "Label198", .kind = CtlKind::Label, .eng = "History", .rus = "История"},
            {.name = "seHotColdHistory", .kind = CtlKind::Spin, .min = 1, .max = 9999, .def = "100", .sameRow = true},
            {.name = "checkHotColdFrequencyTable", .kind = CtlKind::Check, .def = "0",
             .eng = "Frequency", .rus = "Частота"},
            {.name = "checkHotColdSort", .kind = CtlKind::Check, .def = "0", .eng = "Sort",
             .rus = "Сортировка", .sameRow = true},
            {.name = "checkHotColdMarkov", .kind = CtlKind::Check, .def = "0", .eng = "Markov Chains",
             .rus = "Цепи Маркова"},
            {.name = "checkHotColdWinCode", .kind = CtlKind::Check, .def = "0", .eng = "WinCode",
             .rus = "ВинКод"},
        }};
    return def;
}

int HotColdOknoDefault(const Lottery &lottery)
{
    const int s = HotColdScale(lottery);
    // Scale is non-positive only for an invalid lottery, which falls back to the form's 21.
    if (s <= 0) return 21;
    // The clamp keeps the value inside the spin's range: K = 1 with N = 2000 gives scale 20000,
    // which is set as 9999.
    return std::clamp(s, 1, 9999);
}

HotColdOptions HotColdOptions::FromValues(const ControlValues &values)
{
    HotColdOptions o;
    // The names must match those in HotColdPanelDef; no range check is done here, and
    // HotColdReport raises okno and history to at least 1 itself.
    o.okno = values.Int(QStringLiteral("seHotColdOkno"));
    o.history = values.Int(QStringLiteral("seHotColdHistory"));
    o.frequency = values.Bool(QStringLiteral("checkHotColdFrequencyTable"));
    o.sort = values.Bool(QStringLiteral("checkHotColdSort"));
    o.markov = values.Bool(QStringLiteral("checkHotColdMarkov"));
    o.winCode = values.Bool(QStringLiteral("checkHotColdWinCode"));
    return o;
}

// ---- the report ----------------------------------------------------------------------------------

namespace {

const QString &RuleLine()
{
    static const QString line(122, QLatin1Char('='));
    return line;
}

// The Win and Total series of the three groups over a history, newest first.
struct HeatHistory {
    // Each array is indexed by Heat (0 hot, 1 warm, 2 cold), and each series holds exactly depth
    // values, newest first.
    iArray wins[3];
    iArray totals[3];
};

// Classifies the history draws draw-1 .. draw-depth with sliding window counts and records
// the Total and the Win of each group with the draw's own balls (none before the first draw).
HeatHistory BuildHeatHistory(const Lottery &lottery, int draw, int depth)
{
    HeatHistory h;
    for (int g = 0; g < 3; ++g) {
        h.wins[g].reserve(size_t(depth));
        h.totals[g].reserve(size_t(depth));
    }
    // A non-positive depth yields empty series.
    if (depth <= 0) return h;
    if (lottery.K <= 0 || lottery.N <= 0) {
        // Zero-filled series of full length keep the report's history rows and the WinCode loop,
        // which indexes 0..depth-1, in range.
        for (int g = 0; g < 3; ++g) {
            h.wins[g].assign(size_t(depth), 0);
            h.totals[g].assign(size_t(depth), 0);
        }
        return h;
    }
    // The window starts at draw-1, so step n classifies draw-1-n from the draws before it and
    // scores it against that draw's own row, giving the Win each group would have had at that
    // time.
    SlidingHeat heat(lottery, qint64(draw) - 1);
    for (int n = 0; n < depth; ++n) {
        if (n > 0) heat.Slide();
        int totals[3], wins[3];
        heat.TotalsAndWins(lottery.Row(qint64(draw) - 1 - n), totals, wins);
        for (int g = 0; g < 3; ++g) {
            h.wins[g].push_back(wins[g]);
            h.totals[g].push_back(totals[g]);
        }
    }
    return h;
}

} // namespace

Report HotColdReport(const Lottery &lottery, Lang lang, int draw, const HotColdOptions &options)
{
    Report r;
    draw = std::max(draw, INT_MIN / 2); // draw - depth stays inside int
    // Depth and okno of at least 1 keep the history series non-empty whatever the options held.
    const int depth = std::max(options.history, 1);
    const int okno = std::max(options.okno, 1);
    const iArray balls = GetDrawBalls(lottery, draw, false);
    // An empty ball list is read as a draw not yet in the table, and then no hits are marked.
    const bool drawn = !balls.empty();
    const HotWarmCold current = ClassifyHotWarmCold(lottery, draw);
    const iArray *groups[3] = {&current.hot, &current.warm, &current.cold};
    int currentWin[3]; // -1 when the draw is not drawn yet: nothing is marked
    for (int g = 0; g < 3; ++g) currentWin[g] = drawn ? CountMatches(*groups[g], balls) : -1;

    // The current classification.
    r.Add(HotColdText(180, lang));
    r.Add(QString());
    r.Add(HotColdText(181, lang) + QString::number(draw) + HotColdText(182, lang));
    for (int g = 0; g < 3; ++g) {
        // The printed Win shows 0 for an undrawn draw while currentWin keeps -1 for the tables
        // below.
        const QString head = HotColdText(183 + g, lang) +
                             WinTotalCell(std::max(currentWin[g], 0), int(groups[g]->size())) +
                             QStringLiteral("  ...   ");
        const QString numbers = FormatNumbers(0, *groups[g]);
        const int line = r.Add(head + numbers);
        // The highlight offset is the head's length, so marks land on the numbers and not on the
        // label or the Win.Total cell.
        if (drawn) r.HighlightNumbers(balls, line, int(head.size()), numbers, HlStyle::Hit);
    }

    // The Win.Total history.
    const HeatHistory history = BuildHeatHistory(lottery, draw, depth);
    AddSectionBreak(r);
    // The header spans draw-1 back to draw-depth, the same draws BuildHeatHistory filled in that
    // order.
    r.Add(HistoryHeader(draw - 1, draw - depth, HotColdText(189, lang)));
    std::vector<ChartSeries> wins;
    for (int g = 0; g < 3; ++g) {
        r.Add(WinTotalHistoryRow(HotColdText(186 + g, lang), history.wins[g], history.totals[g]));
        QString name = HotColdText(186 + g, lang).trimmed();
        name.chop(1); // the colon
        wins.push_back(ChartSeries{name, std::vector<double>(history.wins[g].begin(), history.wins[g].end())});
    }
    r.AddChart(HistoryChart(Tr(lang, "Win.Total history: wins of each group", "История Win.Total: выигрыши групп"),
                            draw - 1, wins));

    // The Win frequency tables, only without any option.
    if (!options.frequency && !options.markov && !options.winCode) {
        AddSectionBreak(r);
        TFrequency table;
        table.Otbor.ValueTitle = HotColdText(202, lang);
        table.Otbor.Sort = false;
        table.Otbor.SortUp = false;
        table.Otbor.DelZero = false;
        table.Otbor.PrintSeries = true;
        table.Otbor.PrintSteps = false;
        table.Otbor.SortSteps = false;
        table.Otbor.PrintFreqOrder = false;
        table.Otbor.InsertSpace = 0;
        for (int g = 0; g < 3; ++g) {
            if (g > 0) AddSectionBreak(r);
            table.Otbor.TableTitle = HotColdText(203 + g, lang);
            // When the draw is not drawn, -1 matches no Win value, since Wins are never negative,
            // so nothing is marked red.
            table.Otbor.SelectRed = iArray{currentWin[g]};
            table.CreateFrequencyTable(history.wins[g]);
            table.Print(r, lang);
        }
        r.Add(QString());
        r.Add(RuleLine());
    }

    r.Add(QString());
    r.Add(QString());

    if (options.markov) {
        r.Add(QString());
        for (int g = 0; g < 3; ++g) {
            AddSectionBreak(r);
            TMarkovTable markov;
            markov.Otbor.TableTitle = MarkovText(80, lang) + HotColdText(190 + g, lang);
            markov.Otbor.NameMaster = QStringLiteral("Total");
            markov.Otbor.NameSlave = QStringLiteral("Win");
            // Total is the master series and Win the slave; the next step shows the current group
            // size and the current Win, which is -1 when the draw is not drawn.
            markov.Otbor.ShowNext = {true, int(groups[g]->size())};
            markov.Otbor.ShowWin = {true, currentWin[g]};
            markov.CreateMarkovTable(history.totals[g], history.wins[g]);
            markov.Print(r, lang);
        }
    }

    if (options.winCode) {
        AddSectionBreak(r);
        r.Add(HotColdText(193, lang));
        r.Add(HistoryHeader(draw - 1, draw - depth, HotColdText(194, lang)));
        for (int g = 0; g < 3; ++g) r.Add(HistoryRow(HotColdText(195 + g, lang), history.wins[g], 3));
        iArray codes;
        codes.reserve(size_t(depth));
        // Indexing n < depth is in range because every wins series has exactly depth entries,
        // either pushed by the loop or assigned for an invalid lottery.
        for (int n = 0; n < depth; ++n)
            codes.push_back(CodeFromDigits(history.wins[0][size_t(n)], history.wins[1][size_t(n)],
                                           history.wins[2][size_t(n)]));
        r.Add(QString());
        TFrequencyWinCode table;
        table.Otbor.TableTitle = HotColdText(198, lang);
        table.Otbor.ValueTitle = HotColdText(199, lang);
        table.Otbor.PrintSeries = true;
        table.CreateFrequencyTable(codes);
        table.Print(r, lang);
        r.Add(QString());
    }

    if (options.frequency) {
        AddSectionBreak(r);
        TFrequency table;
        table.Otbor.TableTitle = HotColdText(200, lang);
        table.Otbor.ValueTitle = HotColdText(201, lang);
        table.Otbor.Sort = options.sort;
        table.Otbor.SortUp = false;
        table.Otbor.DelZero = false;
        table.Otbor.PrintSeries = false;
        table.Otbor.PrintSteps = false;
        table.Otbor.SortSteps = false;
        table.Otbor.PrintFreqOrder = true;
        table.Otbor.InsertSpace = 10;
        table.Otbor.SelectRed = balls;
        // The table counts the numbers GetDrawsNumbers gives for okno draws from draw-1, so, like
        // the classification, it excludes the analysed draw; SelectRed marks its balls and is
        // empty when the draw is not drawn.
        table.CreateFrequencyTable(GetDrawsNumbers(lottery, qint64(draw) - 1, okno, true));
        table.Print(r, lang);
    }
    return r;
}
