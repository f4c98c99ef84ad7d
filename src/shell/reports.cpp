// The one table of reports (window and command line).
#include "shell/reports.h"

#include "analyses/ChetnieAndSleepy.h"
#include "analyses/Difference.h"
#include "analyses/Karnauh.h"
#include "analyses/FirstLastBall.h"
#include "analyses/HotCold.h"
#include "analyses/Intervals.h"
#include "analyses/Kadry.h"
#include "analyses/SummaBallsTira.h"
#include "forecast/past_matches.h"
#include "common/arrays.h"
#include "shell/intervals_store.h"
#include "shell/settings.h"
#include "tools/Dogon.h"

namespace {
// The Karnauh table or its Win.Total history; a cancelled run keeps the view.
AnalysisOutput KarnauhOutput(const AnalysisInput &in, bool history)
{
    KarnauhOptions o = KarnauhOptions::FromValues(in.controls);
    o.available = in.available;
    std::optional<Report> r = history ? KarnauhHistoryReportTask(in.lottery, in.lang, in.draw, o, in.progress)
                                      : KarnauhReportTask(in.lottery, in.lang, in.draw, o, in.progress);
    AnalysisOutput out;
    if (r) out.report = std::move(*r);
    else out.keepView = true;
    return out;
}

// Intervals: the report and the edits' compact texts to write back.
AnalysisOutput IntervalsOutput(const AnalysisInput &in)
{
    std::array<QString, IntervalCount> texts;
    AnalysisOutput out = IntervalsReport(in.lottery, in.lang, in.draw, IntervalsOptions::FromValues(in.controls), &texts);
    for (int i = 1; i <= IntervalCount; ++i) out.rewrite.push_back({IntervalEditName(i), texts[size_t(i - 1)]});
    return out;
}

// Frames: long with a deep history; the view keeps its end in sight.
AnalysisOutput FramesOutput(const AnalysisInput &in)
{
    std::optional<Report> r = FramesReportTask(in.lottery, in.lang, in.draw, KadryOptions::FromValues(in.controls), in.progress);
    AnalysisOutput out;
    if (r) out.report = std::move(*r);
    else out.keepView = true;
    out.caretAtEnd = true;
    return out;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// ONE line per report. An analysis declares its function in its own header, includes it here
// and adds a row: {name, AnalysisMode or -1, {panels}, English, Russian, function, longWork}.
// The mode table of dispatch.cpp maps each mode to the name given here.
// ---------------------------------------------------------------------------------------------
const std::vector<ReportDef> &AllReports()
{
    static const std::vector<ReportDef> all = {
        {HotColdCommand, HotColdAnalysisMode, {"PanelHotCold"}, "Hot / Warm / Cold", "Горячие / Теплые / Холодные",
         [](const AnalysisInput &in) -> AnalysisOutput {
             return HotColdReport(in.lottery, in.lang, in.draw, HotColdOptions::FromValues(in.controls));
         }},
        {EvenCommand, EvenAnalysisMode, {"PanelEven"}, "Even", "Четные",
         [](const AnalysisInput &in) -> AnalysisOutput {
             return EvenReport(in.lottery, in.lang, in.draw, EvenOptions::FromValues(in.controls));
         }},
        {ConsecutiveCommand, ConsecutiveAnalysisMode, {"PanelSleepy"}, "Consecutive numbers", "Слипы",
         [](const AnalysisInput &in) -> AnalysisOutput {
             return ConsecutiveReport(in.lottery, in.lang, in.draw, ConsecutiveOptions::FromValues(in.controls));
         }},
        {FirstLastCommand, FirstBallAnalysisMode, {"PanelFirstBall"}, "First / Last Ball",
         "Первый / Последний Шар",
         [](const AnalysisInput &in) -> AnalysisOutput {
             return FirstLastBallReport(in.lottery, in.lang, in.draw, FirstLastBallOptions::FromValues(in.controls));
         }},
        {SumCommand, SumAnalysisMode, {"PanelSummaBalls"}, "Sum", "Сумма Шаров",
         [](const AnalysisInput &in) -> AnalysisOutput {
             return SumReport(in.lottery, in.lang, in.draw, SummaBallsOptions::FromValues(in.controls));
         }},
        {SumForBetsCommand, SumForBetsAnalysisMode, {"PanelSumForBets"}, "Sum for Bets", "Sum for Bets",
         [](const AnalysisInput &in) -> AnalysisOutput {
             return SumForBetsReport(in.lottery, in.lang, in.draw, SumForBetsOptions::FromValues(in.controls));
         }},
        {KarnauhCommand, KarnauhAnalysisMode, {"PanelKarnauh"}, "Karnauh Table", "Таблица Карнаух",
         [](const AnalysisInput &in) -> AnalysisOutput { return KarnauhOutput(in, false); }, true},
        {KarnauhHistoryCommand, -1, {"PanelKarnauh"}, "Karnauh Win.Total History", "История Win.Total Карнаух",
         [](const AnalysisInput &in) -> AnalysisOutput { return KarnauhOutput(in, true); }, true},
        {DifferenceCommand, DifferenceAnalysisMode, {"PanelDifference"}, "Differences", "Разницы",
         [](const AnalysisInput &in) -> AnalysisOutput {
             return DifferencesReport(in.lottery, in.lang, in.draw, DifferenceOptions::FromValues(in.controls));
         }},
        // The martingale table (btnDogonStart); the command line calls it `martingale`.
        {DogonCommand, -1, {"PanelDogon"}, "Martingale strategy", "Догон",
         [](const AnalysisInput &in) -> AnalysisOutput {
             MartingaleOutput m = MartingaleTable(in.controls, in.lang);
             AnalysisOutput out(std::move(m.report));
             out.rewrite = std::move(m.rewrite);
             out.messages = std::move(m.messages);
             return out;
         }},
        // Intervals and frames.
        {IntervalsCommand, -1, {"PanelIntervals"}, "Intervals", "Интервалы", IntervalsOutput},
        {FramesCommand, KadryAnalysisMode, {"PanelKadry"}, "Frames", "Кадры", FramesOutput, true},
        // Past matches: the history of the matches of past draws (the filter works on a table
        // the window keeps, so it is not a report of this table).
        {PastMatchesHistoryCommand, -1, {"PanelFilterFromLast"},
         "Past matches: the matches of the last draws with the draws before each",
         "Совпадения в прошедших тиражах",
         [](const AnalysisInput &in) -> AnalysisOutput {
             return PastMatchesHistoryReport(in.lottery, in.draw, PastMatchesOptions::FromValues(in.controls));
         }},
    };
    return all;
}

const ReportDef *FindReport(const QString &name)
{
    for (const ReportDef &r : AllReports())
        if (name == QLatin1String(r.name)) return &r;
    return nullptr;
}

// ---- lottery-dependent control values -----------------------------------------------------------

std::vector<std::pair<QString, QString>> StartControlValues(const Lottery &lottery)
{
    std::vector<std::pair<QString, QString>> v;
    if (lottery.K > 0 && lottery.N > 0)
        v.push_back({QStringLiteral("seHotColdOkno"), QString::number(HotColdOknoDefault(lottery))});
    v.push_back({QStringLiteral("seKarnauhParsec"), QStringLiteral("2")});
    v.push_back({QStringLiteral("seKarnauhParsec"), QStringLiteral("1")});
    v.push_back({QStringLiteral("sePositionsNumber"), QStringLiteral("1")});
    for (const auto &value : IntervalsSetControlValues(0)) v.push_back(value);
    return v;
}

std::vector<std::pair<QString, QString>> ControlHandlerValues(const QString &control, const ControlValues &values,
                                                              const Lottery &lottery)
{
    if (control == QLatin1String("seKarnauhParsec"))
        return {{QStringLiteral("seKarnauhOkno"),
                 QString::number(KarnauhOknoForParsec(values.Int(control), lottery.K, lottery.N))}};
    if (control == QLatin1String("seIntervalsSet")) return IntervalsSetControlValues(values.Int(control));
    return {};
}

void ApplyStartControlValues(const Lottery &lottery, ControlValues &values)
{
    const ControlValues given = values;
    auto set = [&](const QString &name, const QString &value) {
        if (!given.Has(name)) values.Set(name, value);
    };
    // The start sequence, handlers included.
    for (const auto &[name, value] : StartControlValues(lottery)) {
        set(name, value);
        for (const auto &[other, v] : ControlHandlerValues(name, values, lottery)) set(other, v);
    }
    // The user's own settings come after it: their handlers run as a turn of the control would.
    for (auto it = given.All().constBegin(); it != given.All().constEnd(); ++it)
        for (const auto &[other, v] : ControlHandlerValues(it.key(), values, lottery)) set(other, v);
}

QString StartValueRule(const QString &control)
{
    if (control == QLatin1String("seHotColdOkno")) return QStringLiteral("Round(10N/K)");
    if (control == QLatin1String("seKarnauhOkno")) return QStringLiteral("seKarnauhParsec * Round(10N/K)");
    return QString();
}
