// Sum of numbers and sum for bets.
#include "analyses/SummaBallsTira.h"

#include "common/history.h"
#include "tables/frequency.h"

#include <algorithm>

namespace {

QString Num(qint64 v) { return QString::number(v); }

} // namespace

int SumForBetsWin(int sum, int level, bool high)
{
    // With level 82, sum 83 scores 1 only for high, 81 only for low, and 82 for both.
    if (high) return sum >= level ? 1 : 0;
    return sum <= level ? 1 : 0;
}

iArray DrawSumHistory(const Lottery &lottery, int newest, int count)
{
    // A zero or negative count gives an empty history rather than zeros.
    if (count <= 0) return {};
    iArray sums(size_t(count), 0);
    // With no stored draws every element stays 0, and the table's bounds are never consulted.
    if (lottery.draws.empty()) return sums;
    // Element i is draw newest - i; only the stored draws newest .. newest-count+1 are read.
    const qint64 top = std::min<qint64>(newest, lottery.LastDraw());
    const qint64 bottom = std::max<qint64>(qint64(newest) - count + 1, lottery.firstDrawNumber);
    for (qint64 d = top; d >= bottom; --d) sums[size_t(qint64(newest) - d)] = GetDrawSum(lottery, d, false);
    return sums;
}

// ---- the Sum report -------------------------------------------------------------------------------

Report SumReport(const Lottery &lottery, Lang lang, int draw, const SummaBallsOptions &options)
{
    Report view;
    const qint64 t = draw;
    // A history below 1 is raised to 1, so the history line and the table always cover draw t - 1.
    const int h = std::max(1, options.history);

    // 1-2. Title.
    view.Add(Tr(lang, "Sum for the Draws ## ", "Сумма Шаров тиражей ## ") + Num(t - SumListedDraws) + "-"
             + Num(t - 1));
    view.Add(QString());

    // 3. Header. The Russian "Сумма" is right-aligned like "Sum" over the sum column (the literal
    // "  Сумма" would stick out by one column).
    view.Add(Tr(lang, "Draw         Balls  ", "Тираж        Шары   ") + QString(5 * std::max(0, lottery.K), ' ')
             + Tr(lang, "   Sum", " Сумма"));

    // 4. The twenty draws before T, oldest first.
    for (qint64 d = t - SumListedDraws; d <= t - 1; ++d) {
        const iArray balls = GetDrawBalls(lottery, d, true);
        view.Add(FormatInt(6, d) + QString(4, ' ') + FormatNumbers(5, balls) + QString(12, ' ')
                 + FormatInt(4, GetDrawSum(lottery, d, false)));
    }
    view.Add(QString());

    // 6. The sum of draw T.
    const int sumT = GetDrawSum(lottery, t, false);
    view.Add(Tr(lang, "Sum in the next Draw # ", "Сумма Шаров в следующем тираже # ") + Num(t) + ": "
             + (sumT < 1 ? QStringLiteral("???") : Num(sumT)));

    // 7-9. The history of sums, newest first.
    const iArray sums = DrawSumHistory(lottery, draw - 1, h);
    view.Add(QString());
    view.Add(QString(79, '-'));
    view.Add(HistoryHeader(int(t - 1), int(t - h), Tr(lang, ". History", ". История") + " <-- <--"));
    view.Add(Tr(lang, "Sum:                         ", "Сумма Шаров:                 ") + FormatNumbers(0, sums));
    // The chart takes t - 1 as the draw of its first point, the newest sum.
    view.AddChart(HistoryChart(Tr(lang, "Sum history", "История суммы шаров"), int(t - 1),
                               {ChartSeries{Tr(lang, "Sum", "Сумма"), std::vector<double>(sums.begin(), sums.end())}}));

    // 10. Four empty lines.
    for (int i = 0; i < 4; ++i) view.Add(QString());

    // 11. The frequency table of the sums.
    TFrequency freq;
    freq.Otbor.TableTitle = Tr(lang, "Sum Frequency:", "Частота выпадения \"Сумма Шаров тиража\":");
    freq.Otbor.ValueTitle = Tr(lang, "Sum", "Сумма");
    freq.Otbor.DelZero = true;
    // The sort checkbox decides whether the frequency rows are sorted.
    freq.Otbor.Sort = options.sort;
    freq.Otbor.PrintSteps = false;
    freq.Otbor.PrintSeries = true;
    freq.Otbor.PrintFreqOrder = true;
    if (sumT >= 1) freq.Otbor.SelectRed = {sumT};
    freq.CreateFrequencyTable(sums);
    freq.Print(view, lang);
    return view;
}

// ---- the Sum for Bets report (English only) -------------------------------------------------------

Report SumForBetsReport(const Lottery &lottery, Lang /*lang: English only*/, int draw, const SumForBetsOptions &options)
{
    Report view;
    const qint64 t = draw;
    // h is raised to at least 1 as in SumReport; span reads newest to oldest, in the order of the
    // series.
    const int h = std::max(1, options.history);
    const QString span = Num(t - 1) + " - " + Num(t - h);

    view.Add("The \"Sum For Bets\" analisys and statistic for the draws # " + Num(t - h) + "-" + Num(t - 1));
    view.Add(QString());

    const iArray sums = DrawSumHistory(lottery, draw - 1, h);
    iArray wins;
    wins.reserve(sums.size());
    // wins[i] is the result for draw t - 1 - i. A draw outside the table has sum 0, which scores 1
    // on the low side and 0 on the high side for any level of at least 1.
    for (int s : sums) wins.push_back(SumForBetsWin(s, options.level, options.high));

    view.Add(QString());
    view.Add(QString(75, '-'));
    view.Add("The History of the \"Sum\" <-- <-- (" + span + ")");
    view.Add("Sum:            " + FormatNumbers(0, sums));
    view.Add(QString());
    view.Add("The Win/Lost History <-- <-- (" + span + ")");
    view.Add("Win/Lost Seria: " + FormatNumbers(0, wins));
    view.Add(QString());
    return view;
}

// ---- options and panels ---------------------------------------------------------------------------

SummaBallsOptions SummaBallsOptions::FromValues(const ControlValues &values)
{
    SummaBallsOptions o;
    // The history is read unclamped here; both reports raise it to at least 1.
    o.history = values.Int(QStringLiteral("seSummaBallsHistory"));
    o.sort = values.Bool(QStringLiteral("checkSummaBallsSort"));
    return o;
}

SumForBetsOptions SumForBetsOptions::FromValues(const ControlValues &values)
{
    SumForBetsOptions o;
    o.history = values.Int(QStringLiteral("seSumForBetsHistory"));
    o.level = values.Int(QStringLiteral("seSumForBetsLevel"));
    // The radio pair: whichever of the two is given decides (High when both are); neither
    // given means the default, Low.
    const QString low = QStringLiteral("rbSumForBetsLowLevel"), high = QStringLiteral("rbSumForBetsHighLevel");
    if (values.Has(high)) o.high = values.Bool(high);
    else if (values.Has(low)) o.high = !values.Bool(low);
    else o.high = false;
    return o;
}

const PanelDef &SummaBallsPanelDef()
{
    // Built once, on the first call, as a function-local static and shared by later calls.
    static const PanelDef def{
        "PanelSummaBalls", "Sum.", "Сумма Шаров.",
        {
            {.name = "Label1", .kind = CtlKind::Label, .eng = "History", .rus = "История"},
            {.name = "seSummaBallsHistory", .kind = CtlKind::Spin, .min = 1, .max = 9999, .def = "100",
             .sameRow = true},
            {.name = "checkSummaBallsSort", .kind = CtlKind::Check, .def = "1", .eng = "Sort",
             .rus = "Сортировка"},
        }};
    return def;
}

const PanelDef &SumForBetsPanelDef()
{
    // Not in the language tables: the design captions in both languages.
    static const PanelDef def{
        "PanelSumForBets", "Sum for Bets", "Sum for Bets",
        {
            {.name = "lbSumForBetsHistory", .kind = CtlKind::Label, .eng = "History", .rus = "History"},
            {.name = "seSumForBetsHistory", .kind = CtlKind::Spin, .min = 1, .max = 9999, .def = "100",
             .sameRow = true},
            {.name = "lbSumForBetsLevel", .kind = CtlKind::Label, .eng = "Win Level", .rus = "Win Level"},
            {.name = "seSumForBetsLevel", .kind = CtlKind::Spin, .min = 5, .max = 300, .def = "82",
             .sameRow = true},
            {.name = "rbSumForBetsLowLevel", .kind = CtlKind::Radio, .def = "1", .eng = "<= (Low)",
             .rus = "<= (Low)", .group = "SumForBetsLevel"},
            {.name = "rbSumForBetsHighLevel", .kind = CtlKind::Radio, .def = "0", .eng = ">= (High)",
             .rus = ">= (High)", .group = "SumForBetsLevel", .sameRow = true},
        }};
    return def;
}
