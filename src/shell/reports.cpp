// The one table of reports (window and command line).
#include "shell/reports.h"

#include "analyses/ChetnieAndSleepy.h"
#include "analyses/Difference.h"
#include "analyses/Karnauh.h"
#include "analyses/FirstLastBall.h"
#include "analyses/HotCold.h"
#include "analyses/SummaBallsTira.h"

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
} // namespace

// ---------------------------------------------------------------------------------------------
// ONE line per report. An analysis declares its function in its own header, includes it here
// and adds a row: {name, AnalysisMode or -1, {panels}, English, Russian, function, longWork}.
// Table D of Part 1.3 (dispatch.cpp) maps each mode to the name given here.
// ---------------------------------------------------------------------------------------------
const std::vector<ReportDef> &AllReports()
{
    static const std::vector<ReportDef> all = {
        // {"hotcold", 2, {"PanelHotCold"}, "Hot / Warm / Cold", "Горячие / Теплые / Холодные",
        //  &HotColdReport},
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
    };
    return all;
}

const ReportDef *FindReport(const QString &name)
{
    for (const ReportDef &r : AllReports())
        if (name == QLatin1String(r.name)) return &r;
    return nullptr;
}
