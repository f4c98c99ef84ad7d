// Even and consecutive numbers: the counters, the two reports and their panels.
#include "analyses/ChetnieAndSleepy.h"

#include "common/history.h"
#include "common/combi_counters.h"
#include "tables/frequency.h"
#include "tables/markovchains.h"

#include <algorithm>
#include <climits>

// ---- the counters ------------------------------------------------------------------------------

int EvenCount(const iArray &balls) { return CountEven(balls); }

// The count comes from the forecast's CountSleepy, so reports and filters count the same way.
int ConsecutiveCount(const iArray &balls, int lottoN) { return CountSleepy(balls, lottoN); }

// Works on a sorted copy. For each neighbouring pair that differs by 1 it pushes both members,
// then adds 1 and lottoN for the wrap-around. Example with N = 36: [36,2,1,9] sorts to [1,2,9,36],
// the pair gives [1,2], the wrap adds 1 and 36, and the result is [1,1,2,36].
iArray ConsecutiveNumbers(const iArray &balls, int lottoN)
{
    iArray result;
    // The wrap-around test below reads front() and back(), so an empty input has to return before
    // it.
    if (balls.empty()) return result;
    iArray sorted = balls;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 0; i + 1 < sorted.size(); ++i) {
        // The difference is taken in qint64 so that balls near the int limits cannot overflow.
        if (qint64(sorted[i + 1]) - sorted[i] == 1) {
            result.push_back(sorted[i]);
            result.push_back(sorted[i + 1]);
        }
    }
    if (sorted.front() == 1 && sorted.back() == lottoN) {
        result.push_back(1);
        result.push_back(lottoN);
    }
    // Sorting keeps repeated members next to each other, which the std::unique call in CountReport
    // needs.
    std::sort(result.begin(), result.end());
    return result;
}

// ---- texts -------------------------------------------------------------------------------------

QString EvenConsecutiveText(int id, Lang lang)
{
    // Each id gives an English and a Russian text; ids 151/171 and 154/174 share a text, and any
    // other id gives an empty string.
    switch (id) {
    case 150: return Tr(lang, "Even Numbers statistics. Draws ## ", "Статистика выпадения \"Четных\" Шаров. Тиражи ## ");
    case 151:
    case 171: return Tr(lang, "Draw #       Numbers", "Тираж        Шары   ");
    case 152: return Tr(lang, "   Even ", "  Четные");
    case 153:
        return Tr(lang, "The count of Even Numbers in the next Draw #", "Число \"Четных\" Шаров в следующем тираже #");
    case 154:
    case 174: return Tr(lang, ". History <-- <--", ". История <-- <--");
    case 155: return Tr(lang, "Even:                      ", "Четные:                    ");
    case 156: return Tr(lang, "Even Frequency:", "Частота выпадения Четных:");
    case 157: return Tr(lang, "Even", "Четные");
    case 158: return Tr(lang, " Even.", " Четные.");
    case 170: return Tr(lang, "Consecutive Numbers. Draws ## ", "Статистика выпадения \"Слипов\". Тиражи ## ");
    case 172: return Tr(lang, "Consecutive Numbers", "   Слипы");
    case 173:
        return Tr(lang, "The count of Consecutive Numbers in the next Draw #", "Число \"Слипов\" в следующем тираже #");
    case 175: return Tr(lang, "Consecutive Numbers:       ", "Слипы:                     ");
    case 176: return Tr(lang, "Consecutive Numbers Frequency:", "Частота выпадения Слипов:");
    case 177: return Tr(lang, "ConsNum", "Слипы");
    case 180: return Tr(lang, " Consecutive Numbers.", " Слипы.");
    default: return QString();
    }
}

// ---- the reports -------------------------------------------------------------------------------

namespace {

const QString &RuleLine()
{
    // One line of 122 '=' characters is built on the first call and shared by every report.
    static const QString line(122, QLatin1Char('='));
    return line;
}

// What differs between the two sister reports.
struct CountReportKind {
    // The ids are keys for EvenConsecutiveText. count and marked get the same lottoN, and the even
    // variants ignore it.
    int titleId, headingEndId, countLineId, historyEndId, labelId, freqTitleId, freqValueId, markovId;
    bool padCount; // the count line pads the count to 3 characters
    int (*count)(const iArray &balls, int lottoN);
    iArray (*marked)(const iArray &balls, int lottoN);
};

int EvenOf(const iArray &balls, int) { return EvenCount(balls); }
// Keeps the draw's order and repeats. v % 2 == 0 also accepts 0 and negative even values.
iArray EvenNumbersOf(const iArray &balls, int)
{
    iArray even;
    for (int v : balls)
        if (v % 2 == 0) even.push_back(v);
    return even;
}

const CountReportKind EvenKind{150, 152, 153, 154, 155, 156, 157, 158, true, &EvenOf, &EvenNumbersOf};
// The consecutive variant uses 172 for the heading end and 180 for the Markov title, and leaves
// its count unpadded.
const CountReportKind ConsecutiveKind{170, 172, 173, 174, 175, 176, 177, 180, false, &ConsecutiveCount,
                                      &ConsecutiveNumbers};

Report CountReport(const CountReportKind &kind, const Lottery &lottery, Lang lang, int draw, int history)
{
    Report r;
    draw = std::max(draw, INT_MIN / 2); // draw - depth stays inside int
    // A history of zero or below still gives one value in the series.
    const int depth = std::max(history, 1);
    const int n = lottery.N;
    constexpr int listed = EvenConsecutiveListedDraws;
    constexpr int ballsColumn = 10; // 6 for the draw number, then four blanks

    // For draw 120 the title ends "100-119": the 20 listed draws just before the analysed one.
    r.Add(EvenConsecutiveText(kind.titleId, lang) + QString::number(draw - listed) + QLatin1Char('-') +
          QString::number(draw - 1));
    r.Add(QString());
    // The heading leaves 5 columns per ball, and a negative K counts as 0.
    r.Add(EvenConsecutiveText(151, lang) + QString(5 * std::max(lottery.K, 0), QLatin1Char(' ')) +
          EvenConsecutiveText(kind.headingEndId, lang));

    // The last 20 draws, oldest first, with their marked balls.
    for (int d = draw - listed; d <= draw - 1; ++d) {
        const iArray balls = GetDrawBalls(lottery, d, true);
        const QString ballsText = FormatNumbers(5, balls);
        const int line = r.Add(FormatInt(6, d) + QStringLiteral("    ") + ballsText + QString(12, QLatin1Char(' ')) +
                               FormatInt(4, kind.count(balls, n)));
        iArray marked = kind.marked(balls, n);
        // std::unique only removes neighbouring repeats. ConsecutiveNumbers returns sorted output,
        // so a 4 shared by two pairs in [3,4,4,5] is highlighted once.
        marked.erase(std::unique(marked.begin(), marked.end()), marked.end()); // one span per number
        for (int v : marked) {
            // Two characters: the number, or a one-digit number and the blank after it; a
            // three-digit number (N above 99) is marked whole.
            const int p = FindNumberInText(v, ballsText);
            // The highlight is at least 2 characters wide (7 marks "7 ", 120 marks all three
            // digits) and is applied only when the number is found in the line.
            if (p >= 0) r.HighlightText(line, ballsColumn + p, std::max(2, int(QString::number(v).size())), HlStyle::Marked);
        }
    }
    r.Add(QString());

    // The analysed draw.
    const iArray balls = GetDrawBalls(lottery, draw, true);
    const bool drawn = !balls.empty();
    const int current = drawn ? kind.count(balls, n) : 0;
    QString countText = QStringLiteral("???");
    // Even pads the count to 3 characters ("  2"), while consecutive writes a bare "2".
    if (drawn) countText = kind.padCount ? FormatInt(3, current) : QString::number(current);
    r.Add(EvenConsecutiveText(kind.countLineId, lang) + QString::number(draw) + QStringLiteral(": ") + countText);

    // The history of the count, newest first.
    iArray series;
    series.reserve(size_t(depth));
    for (int i = 0; i < depth; ++i) {
        // The series runs newest first: i = 0 reads draw - 1. A missing row counts 0, and the
        // row's first element, the draw number, is skipped.
        const iArray *row = lottery.Row(qint64(draw) - 1 - i);
        series.push_back(row ? kind.count(iArray(row->begin() + 1, row->end()), n) : 0);
    }
    r.Add(QString());
    r.Add(QString());
    r.Add(RuleLine());
    r.Add(HistoryHeader(draw - 1, draw - depth, EvenConsecutiveText(kind.historyEndId, lang)));
    r.Add(HistoryRow(EvenConsecutiveText(kind.labelId, lang), series, 3));
    {
        // The chart name comes from the label with blanks and a trailing colon removed, so "Even:"
        // becomes "Even".
        QString name = EvenConsecutiveText(kind.labelId, lang).trimmed();
        if (name.endsWith(QLatin1Char(':'))) name.chop(1);
        r.AddChart(HistoryChart(name, draw - 1, {ChartSeries{name, std::vector<double>(series.begin(), series.end())}}));
    }
    r.Add(QString());
    r.Add(QString());

    // Zero counts are kept and nothing is sorted, so the table follows the series. Only the
    // analysed draw's count is marked red.
    TFrequency table;
    table.Otbor.TableTitle = EvenConsecutiveText(kind.freqTitleId, lang);
    table.Otbor.ValueTitle = EvenConsecutiveText(kind.freqValueId, lang);
    table.Otbor.DelZero = false;
    table.Otbor.Sort = false;
    table.Otbor.PrintSteps = false;
    table.Otbor.SortSteps = false;
    table.Otbor.PrintSeries = true;
    if (drawn) table.Otbor.SelectRed = iArray{current};
    table.CreateFrequencyTable(series);
    table.Print(r, lang);
    r.Add(QString());
    r.Add(RuleLine());

    TMarkovTable markov;
    markov.Otbor.TableTitle = MarkovText(80, lang) + EvenConsecutiveText(kind.markovId, lang);
    markov.Otbor.NameMaster = MarkovText(81, lang);
    markov.Otbor.NameSlave = MarkovText(82, lang);
    markov.Otbor.ShowNext.Show = true;
    // The Markov table marks the analysed count as the win only when the draw has balls.
    markov.Otbor.ShowWin = {drawn, current};
    markov.CreateMarkovTable(series); // ShowNext.Value becomes the newest count
    markov.Print(r, lang);
    r.Add(QString());
    r.Add(RuleLine());
    return r;
}

} // namespace

// Both public reports are thin calls into CountReport that differ only in their CountReportKind.
Report EvenReport(const Lottery &lottery, Lang lang, int draw, const EvenOptions &options)
{
    return CountReport(EvenKind, lottery, lang, draw, options.history);
}

Report ConsecutiveReport(const Lottery &lottery, Lang lang, int draw, const ConsecutiveOptions &options)
{
    return CountReport(ConsecutiveKind, lottery, lang, draw, options.history);
}

// ---- the panels --------------------------------------------------------------------------------

EvenOptions EvenOptions::FromValues(const ControlValues &values)
{
    EvenOptions o;
    // The spin value is passed on as read; CountReport raises anything below 1 to 1.
    o.history = values.Int(QStringLiteral("seEvenHistory"));
    return o;
}

ConsecutiveOptions ConsecutiveOptions::FromValues(const ControlValues &values)
{
    ConsecutiveOptions o;
    o.history = values.Int(QStringLiteral("seSleepyHistory"));
    return o;
}

const PanelDef &EvenPanelDef()
{
    static const PanelDef def{
        "PanelEven", "Even.", "Четные.",
        {
            {.name = "Label132", .kind = CtlKind::Label, .eng = "History", .rus = "История"},
            {.name = "seEvenHistory", .kind = CtlKind::Spin, .min = 1, .max = 9999, .def = "100", .sameRow = true},
        }};
    return def;
}

const PanelDef &SleepyPanelDef()
{
    static const PanelDef def{
        "PanelSleepy", "Consecutive numbers.", "Слипы.",
        {
            {.name = "Label133", .kind = CtlKind::Label, .eng = "History", .rus = "История"},
            {.name = "seSleepyHistory", .kind = CtlKind::Spin, .min = 1, .max = 9999, .def = "100", .sameRow = true},
        }};
    return def;
}
