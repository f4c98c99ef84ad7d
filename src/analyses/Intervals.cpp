// Intervals: the report and its panel.
#include "analyses/Intervals.h"

#include "common/arrays.h"
#include "common/controls.h"
#include "common/history.h"
#include "tables/frequency.h"
#include "tables/markovchains.h"

namespace {
// The width of the dash rule that separates the report's interval blocks.
constexpr int kRuleWidth = 110;
// Shared by the spin's maximum and the depth clamp in IntervalsReport, so the two always agree.
constexpr int kHistoryMax = 9999;
} // namespace

// The width-2, zero-padded argument gives 7 as "editInterval07" and 12 as "editInterval12".
QString IntervalEditName(int i) { return QStringLiteral("editInterval%1").arg(i, 2, 10, QLatin1Char('0')); }

QString IntervalsText(int id, Lang lang)
{
    switch (id) {
    case 0: return Tr(lang, "Intervals. The Draw # ", "Интервалы. Тираж # ");
    case 1: return Tr(lang, "Interval ", "Интервал ");
    case 2: return Tr(lang, ". Win History <-- <--", ". История Win <-- <--");
    case 3: return Tr(lang, "Win Frequency:", "Частота выигрышей (Win) в Интервале:");
    // Ids 4..6 come from the shared Markov texts 80..82, so the Markov table keeps the same titles
    // as in other reports.
    case 4: return MarkovText(80, lang);
    case 5: return MarkovText(81, lang);
    case 6: return MarkovText(82, lang);
    default: return {};
    }
}

IntervalsOptions IntervalsOptions::FromValues(const ControlValues &values)
{
    IntervalsOptions o;
    o.history = values.Int(QStringLiteral("seIntervalsHistory"));
    // texts[i] comes from edit i+1, since the edit names are 1-based.
    for (int i = 0; i < IntervalCount; ++i) o.texts[size_t(i)] = values.Text(IntervalEditName(i + 1));
    o.markov = values.Bool(QStringLiteral("checkIntervalsMarkov"));
    return o;
}

std::array<IntervalDef, IntervalCount> ReadIntervals(const IntervalsOptions &options, int lottoN)
{
    std::array<IntervalDef, IntervalCount> result;
    for (size_t i = 0; i < result.size(); ++i) {
        // Each edit is parsed against lottoN, and its numbers are paired with the normal text the
        // parser gives back.
        Edited<iArray> e = ParseNumbersEdit(options.texts[i], lottoN);
        result[i] = {std::move(e.value), std::move(e.text)};
    }
    return result;
}

iArray IntervalWinHistory(const Lottery &lottery, const iArray &interval, int draw, int depth)
{
    iArray wins;
    if (depth <= 0) return wins;
    wins.reserve(size_t(depth));
    // The counter is built once from the interval and reused for every row.
    const GroupCounter counter(interval);
    for (int c = 1; c <= depth; ++c) {
        // c starts at 1, so the analysed draw itself is never included: draw 100 with depth 3
        // scores draws 99, 98 and 97. The qint64 widening keeps draw - c from overflowing.
        const qint64 d = qint64(draw) - c;
        wins.push_back(counter.WinWithRow(lottery.Row(d)));
    }
    return wins;
}

Report IntervalsReport(const Lottery &lottery, Lang lang, int draw, const IntervalsOptions &options,
                       std::array<QString, IntervalCount> *normalTexts)
{
    Report r;
    const std::array<IntervalDef, IntervalCount> intervals = ReadIntervals(options, lottery.N);
    // The normal texts are written before any output, so the caller gets them even when every
    // interval is empty and the report only has its title.
    if (normalTexts)
        for (size_t i = 0; i < intervals.size(); ++i) (*normalTexts)[i] = intervals[i].text;

    // Clamps the history to 1..9999 whatever value the control delivered.
    const int depth = qBound(1, options.history, kHistoryMax);
    const bool known = IsDrawKnown(lottery, draw);
    const iArray balls = GetDrawBalls(lottery, draw);
    const QString rule(kRuleWidth, QLatin1Char('-'));

    r.Add(IntervalsText(0, lang) + QString::number(draw));
    r.Add(QString());
    r.Add(rule);
    r.Add(QString());

    for (int i = 1; i <= IntervalCount; ++i) {
        const iArray &numbers = intervals[size_t(i - 1)].numbers;
        // An empty interval produces no block and no rule line, yet the others keep their own edit
        // numbers in their labels.
        if (numbers.empty()) continue;
        const QString head = IntervalsText(1, lang) + PadLeft(2, QString::number(i)) + QStringLiteral(":     ");
        const QString list = FormatNumbers(3, numbers);
        const int line = r.Add(head + list);
        r.HighlightNumbers(balls, line, int(head.size()), list, HlStyle::Hit);

        // Win is 0 for a draw not yet known; SelectRed is then left unset, so no frequency cell is
        // marked.
        const int win = known ? MatchesWithDraw(lottery, numbers, draw) : 0;
        r.Add(QStringLiteral("Win.Total:  ") + QString::number(win) + QLatin1Char('.') +
              QString::number(numbers.size()));
        r.Add(QString());

        const iArray history = IntervalWinHistory(lottery, numbers, draw, depth);
        r.Add(DrawHistoryHeader(draw, depth, IntervalsText(2, lang)));
        r.Add(IntervalsText(1, lang) + PadLeft(2, QString::number(i)) + QStringLiteral(":               ") +
              FormatNumbers(3, history));
        r.Add(QString());
        r.Add(QString());

        TFrequency table;
        table.Otbor.TableTitle = IntervalsText(3, lang);
        table.Otbor.ValueTitle = QStringLiteral("Win");
        // Zero counts are dropped from this table, unlike the Win tables of the Hot/Cold report.
        table.Otbor.DelZero = true;
        table.Otbor.Sort = false;
        table.Otbor.PrintSteps = false;
        table.Otbor.SortSteps = false;
        table.Otbor.PrintSeries = true;
        if (known) table.Otbor.SelectRed = iArray{win};
        table.CreateFrequencyTable(history);
        table.Print(r, lang);

        if (options.markov) {
            r.Add(QString());
            TMarkovTable markov;
            markov.Otbor.TableTitle = IntervalsText(4, lang);
            markov.Otbor.NameMaster = IntervalsText(5, lang);
            markov.Otbor.NameSlave = IntervalsText(6, lang);
            markov.Otbor.ShowNext.Show = true;
            // The next-step Win is shown only when the analysed draw is known.
            markov.Otbor.ShowWin = {known, known ? win : 0};
            markov.CreateMarkovTable(history);
            markov.Print(r, lang);
            r.Add(QString());
        }
        r.Add(QString());
        r.Add(rule);
        r.Add(QString());
    }
    return r;
}

const PanelDef &IntervalsPanelDef()
{
    static const PanelDef def{
        "PanelIntervals", "Intervals.", "Интервалы.",
        {
            {.name = "Label115", .kind = CtlKind::Label, .eng = "History", .rus = "История"},
            {.name = "seIntervalsHistory", .kind = CtlKind::Spin, .min = 1, .max = kHistoryMax, .def = "100",
             .sameRow = true},
            {.name = "Label116", .kind = CtlKind::Label, .eng = "Interval 01", .rus = "Интервал 01"},
            {.name = "editInterval01", .kind = CtlKind::Edit, .sameRow = true},
            {.name = "Label117", .kind = CtlKind::Label, .eng = "Interval 02", .rus = "Интервал 02"},
            {.name = "editInterval02", .kind = CtlKind::Edit, .sameRow = true},
            {.name = "Label118", .kind = CtlKind::Label, .eng = "Interval 03", .rus = "Интервал 03"},
            {.name = "editInterval03", .kind = CtlKind::Edit, .sameRow = true},
            {.name = "Label119", .kind = CtlKind::Label, .eng = "Interval 04", .rus = "Интервал 04"},
            {.name = "editInterval04", .kind = CtlKind::Edit, .sameRow = true},
            {.name = "Label120", .kind = CtlKind::Label, .eng = "Interval 05", .rus = "Интервал 05"},
            {.name = "editInterval05", .kind = CtlKind::Edit, .sameRow = true},
            {.name = "Label121", .kind = CtlKind::Label, .eng = "Interval 06", .rus = "Интервал 06"},
            {.name = "editInterval06", .kind = CtlKind::Edit, .sameRow = true},
            {.name = "Label122", .kind = CtlKind::Label, .eng = "Interval 07", .rus = "Интервал 07"},
            {.name = "editInterval07", .kind = CtlKind::Edit, .sameRow = true},
            {.name = "Label123", .kind = CtlKind::Label, .eng = "Interval 08", .rus = "Интервал 08"},
            {.name = "editInterval08", .kind = CtlKind::Edit, .sameRow = true},
            {.name = "Label124", .kind = CtlKind::Label, .eng = "Interval 09", .rus = "Интервал 09"},
            {.name = "editInterval09", .kind = CtlKind::Edit, .sameRow = true},
            {.name = "Label125", .kind = CtlKind::Label, .eng = "Interval 10", .rus = "Интервал 10"},
            {.name = "editInterval10", .kind = CtlKind::Edit, .sameRow = true},
            {.name = "Label126", .kind = CtlKind::Label, .eng = "Interval 11", .rus = "Интервал 11"},
            {.name = "editInterval11", .kind = CtlKind::Edit, .sameRow = true},
            {.name = "Label127", .kind = CtlKind::Label, .eng = "Interval 12", .rus = "Интервал 12"},
            {.name = "editInterval12", .kind = CtlKind::Edit, .sameRow = true},
            {.name = "checkIntervalsMarkov", .kind = CtlKind::Check, .def = "0", .eng = "Markov Chains",
             .rus = "Цепи Маркова"},
            {.name = "btnIntervalsRefresh", .kind = CtlKind::Button, .eng = "Refresh", .rus = "Обновить"},
            {.name = "Label96", .kind = CtlKind::Label, .eng = "Set", .rus = "Набор"},
            {.name = "seIntervalsSet", .kind = CtlKind::Spin, .min = 0, .max = 9, .def = "0", .sameRow = true},
            {.name = "btnIntervalsSetSave", .kind = CtlKind::Button, .eng = "Save", .rus = "Сохранить",
             .sameRow = true},
        }};
    return def;
}
