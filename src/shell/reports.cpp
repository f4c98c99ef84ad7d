// The one table of reports (window and command line).
#include "shell/reports.h"

#include "analyses/ChetnieAndSleepy.h"
#include "analyses/Difference.h"
#include "analyses/Karnauh.h"
#include "analyses/FirstLastBall.h"
#include "analyses/HotCold.h"
#include "analyses/Intervals.h"
#include "analyses/Kadry.h"
#include "analyses/Keno.h"
#include "analyses/Repeats.h"
#include "analyses/Skips.h"
#include "analyses/SummaBallsTira.h"
#include "forecast/past_matches.h"
#include "analyses/RangeStat.h"
#include "analyses/Roots.h"
#include "analyses/Slice.h"
#include "analyses/SummaBallsTira.h"
#include "analyses/Triplets.h"
#include "common/arrays.h"
#include "forecast/bonus_table.h"
#include "forecast/filters_history.h"
#include "shell/firstlast_settings.h"
#include "shell/intervals_store.h"
#include "shell/settings.h"
#include "tools/random_numbers.h"
#include "tools/random_pool.h"
#include "tools/Dogon.h"

namespace {
// The Karnauh table or its Win.Total history; a cancelled run keeps the view.
AnalysisOutput KarnauhOutput(const AnalysisInput &in, bool history)
{
    // The options come from the panel controls, but the available numbers come from the input,
    // which already holds the normalised field (empty means 1..N), so they overwrite whatever
    // FromValues left there.
    KarnauhOptions o = KarnauhOptions::FromValues(in.controls);
    o.available = in.available;
    // Both tasks return an empty optional when the progress callback stops them; history picks the
    // Win.Total history task over the plain table, with the same options.
    std::optional<Report> r = history ? KarnauhHistoryReportTask(in.lottery, in.lang, in.draw, o, in.progress)
                                      : KarnauhReportTask(in.lottery, in.lang, in.draw, o, in.progress);
    AnalysisOutput out;
    if (r) out.report = std::move(*r);
    else out.keepView = true;
    return out;
}

// ---- the bonus table, the filters history and the random generators
AnalysisOutput FiltersHistoryOutputOf(const AnalysisInput &in)
{
    // Besides the panel controls, the report reads the stored first/last auto percents, so a
    // change in the settings panel reaches it without any control of its own.
    FiltersHistoryOutput h = FiltersHistoryReport(in.lottery, in.lang, in.draw, in.controls,
                                                  ReadFirstLastAutoPercents(), in.progress);
    AnalysisOutput out;
    // The edit rewrites are copied before the report is checked, so the window writes the
    // normalised texts back even when the run was cancelled and the view is kept.
    for (auto it = h.rewritten.constBegin(); it != h.rewritten.constEnd(); ++it) out.rewrite.push_back({it.key(), it.value()});
    if (h.report) out.report = std::move(*h.report);
    else out.keepView = true;
    return out;
}

AnalysisOutput RandomGeneratorOutput(const AnalysisInput &in)
{
    // The caller's reseed is passed through unchanged; when it is empty the seeds come from the
    // clock, so only a front end that fills it gets a repeatable result.
    std::optional<Report> r = RandomGeneratorReport(in.lottery, in.lang, in.draw, in.available,
                                                    RandomGeneratorOptions::FromValues(in.controls), in.reseed,
                                                    in.progress);
    AnalysisOutput out;
    if (r) out.report = std::move(*r);
    else out.keepView = true;
    return out;
}

// ---- research reports
// A long report: its result, or the view kept when it was cancelled.
AnalysisOutput Kept(std::optional<Report> r, bool caretAtEnd = false)
{
    // On cancel the report stays default and keepView is set; caretAtEnd is copied in both cases,
    // though it only matters when a report is shown.
    AnalysisOutput out;
    if (r) out.report = std::move(*r);
    else out.keepView = true;
    out.caretAtEnd = caretAtEnd;
    return out;
}

// These reports leave the caret at the end of the view.
AnalysisOutput AtEnd(Report r)
{
    // Goes through the implicit Report constructor, so keepView stays false and the report is
    // always shown.
    AnalysisOutput out(std::move(r));
    out.caretAtEnd = true;
    return out;
}

// The ticket report draws its source from the available numbers (one reseed per run).
AnalysisOutput TripletsOutput(const AnalysisInput &in)
{
    const TripletsOptions o = TripletsOptions::FromValues(in.controls);
    // The ticket source is built from the available numbers and the window size okno before the
    // task starts, so the task works on a fixed array and does not draw numbers itself.
    const iArray source = GetRandomNumbersOf(o.okno, false, true, true, in.lottery.N, in.available, in.reseed);
    return Kept(TripletTicketsReportTask(in.lottery, in.lang, in.draw, source, in.progress), true);
}

// Intervals: the report and the edits' compact texts to write back.
AnalysisOutput IntervalsOutput(const AnalysisInput &in)
{
    // IntervalsReport fills this array through the pointer; slot i - 1 holds the compact text of
    // edit i, so texts[0] goes to IntervalEditName(1).
    std::array<QString, IntervalCount> texts;
    AnalysisOutput out = IntervalsReport(in.lottery, in.lang, in.draw, IntervalsOptions::FromValues(in.controls), &texts);
    // One rewrite per interval edit is appended after the report, whatever the report contains, so
    // every edit field is written back on each run.
    for (int i = 1; i <= IntervalCount; ++i) out.rewrite.push_back({IntervalEditName(i), texts[size_t(i - 1)]});
    return out;
}

// Frames: long with a deep history; the view keeps its end in sight.
AnalysisOutput FramesOutput(const AnalysisInput &in)
{
    // Unlike Kept, the caret flag is set on the shared path after the branch, so a cancelled run
    // also carries caretAtEnd.
    std::optional<Report> r = FramesReportTask(in.lottery, in.lang, in.draw, KadryOptions::FromValues(in.controls), in.progress);
    AnalysisOutput out;
    if (r) out.report = std::move(*r);
    else out.keepView = true;
    out.caretAtEnd = true;
    return out;
}

// ---- repeats, skips and the KENO researches
AnalysisOutput SkipsOutput(const AnalysisInput &in)
{
    // As with Karnauh, the available numbers from the input replace the options' own value before
    // the run.
    SkipsOptions o = SkipsOptions::FromValues(in.controls);
    o.available = in.available;
    std::optional<SkipsOutcome> r = SkipsReport(in.lottery, in.lang, in.draw, o, in.progress);
    AnalysisOutput out;
    // A cancelled run returns with keepView only: no messages and no filter rewrite reach the
    // window.
    if (!r) {
        out.keepView = true;
        return out;
    }
    out.report = std::move(r->report);
    // The outcome's messages travel with the report; the window shows them before it, and the
    // command line prints them on standard error.
    out.messages = r->messages;
    // The last-filter edit is written back only when the outcome asks for it, with the filter text
    // the report produced.
    if (r->rewriteFilter) out.rewrite.push_back({QStringLiteral("poleSkipsLastFilter"), r->filterText});
    return out;
}

// Wraps any callable that takes no arguments and returns optional<Report>; the callers' lambdas
// capture the input by reference, which holds because run is called here before this function
// returns.
template <typename Fn> AnalysisOutput OptionalOutput(Fn &&run)
{
    std::optional<Report> r = run();
    AnalysisOutput out;
    if (r) out.report = std::move(*r);
    else out.keepView = true;
    return out;
}

// Shared by the KENO rows so each one sees the same options, with the input's available numbers in
// place of the controls' value.
KenoOptions KenoOptionsOf(const AnalysisInput &in)
{
    KenoOptions o = KenoOptions::FromValues(in.controls);
    o.available = in.available;
    return o;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// ONE line per report. An analysis declares its function in its own header, includes it here
// and adds a row: {name, AnalysisMode or -1, {panels}, English, Russian, function, longWork}.
// The mode table of dispatch.cpp maps each mode to the name given here.
// ---------------------------------------------------------------------------------------------
const std::vector<ReportDef> &AllReports()
{
    // A function-local static is built once, on the first call; FindReport returns pointers into
    // it, which stay valid because the vector is never changed afterwards. The trailing booleans
    // are longWork and then random.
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
        // Repeats, skips and the KENO researches.
        {RepeatsCommand, RepeatsAnalysisMode, {"PanelLastTira"}, "Repeats", "Повторы",
         [](const AnalysisInput &in) -> AnalysisOutput {
             // Only the plain Repeats report moves the caret to the end; its statistic row below
             // keeps the default start.
             AnalysisOutput out = RepeatsReport(in.lottery, in.lang, in.draw, RepeatsOptions::FromValues(in.controls));
             out.caretAtEnd = true;
             return out;
         }},
        {RepeatsStatisticCommand, -1, {"PanelLastTira"}, "Repeats Statistic", "Статистика Повторов",
         [](const AnalysisInput &in) -> AnalysisOutput {
             return RepeatsStatisticReport(in.lottery, in.lang, in.draw, RepeatsOptions::FromValues(in.controls));
         }},
        {SkipsCommand, -1, {"PanelSkips"}, "Skips", "Пропуски", SkipsOutput, true},
        {SkipsFrequencyCommand, -1, {"PanelSkips"}, "Skips Frequency", "Частота Пропусков",
         [](const AnalysisInput &in) -> AnalysisOutput {
             // The options are built inside the wrapped callable, so they are created only when
             // OptionalOutput runs it.
             return OptionalOutput([&] {
                 SkipsOptions o = SkipsOptions::FromValues(in.controls);
                 o.available = in.available;
                 return SkipsFrequencyReport(in.lottery, in.lang, in.draw, o, in.progress);
             });
         },
         true},
        {KenoTripletsCommand, -1, {"PanelKENO", "PanelSkips"}, "KENO: triplets and their pair skips",
         "KENO: триплеты и пропуски их пар",
         [](const AnalysisInput &in) -> AnalysisOutput {
             // This KENO report takes no language, and unlike OptionalOutput it keeps the
             // outcome's messages alongside the report.
             std::optional<KenoOutcome> r = KenoTripletsReport(in.lottery, in.draw, KenoOptionsOf(in), in.progress);
             AnalysisOutput out;
             if (!r) {
                 out.keepView = true;
                 return out;
             }
             out.report = std::move(r->report);
             out.messages = r->messages;
             return out;
         },
         true},
        {KenoTripletSkipsCommand, -1, {"PanelKENO"}, "KENO: triplet skip statistic", "KENO: статистика пропусков триплетов",
         [](const AnalysisInput &in) -> AnalysisOutput {
             return OptionalOutput([&] { return KenoTripletSkipsReport(in.lottery, in.lang, in.draw, KenoOptionsOf(in), in.progress); });
         },
         true},
        {KenoForecastCommand, -1, {"PanelKENO"}, "KENO: trigger forecast (10000 random groups)",
         "KENO: прогноз по триггеру (10000 случайных групп)",
         [](const AnalysisInput &in) -> AnalysisOutput {
             // This row alone builds its seeds from in.seed rather than in.reseed; the
             // ReseedSource lives on this lambda's stack and the callable runs before it ends, so
             // the reference stays valid. Its second true marks it random.
             ReseedSource reseed(in.seed);
             return OptionalOutput([&] { return KenoForecastReport(in.lottery, in.draw, KenoOptionsOf(in), reseed, in.progress); });
         },
         true, true},
        {KenoRepeatsCommand, -1, {"PanelKENO"}, "KENO: repeats skip statistic", "KENO: статистика пропусков повторов",
         [](const AnalysisInput &in) -> AnalysisOutput {
             return OptionalOutput([&] { return KenoRepeatsReport(in.lottery, in.lang, in.draw, KenoOptionsOf(in), in.progress); });
         },
         true},
        // Bonus table, filters history, random generators.
        {BonusTableCommand, -1, {}, "Bonus Table", "Таблица Бонусов",
         [](const AnalysisInput &in) -> AnalysisOutput { return BonusTableReport(in.lottery, in.draw); }},
        {FiltersHistoryCommand, -1, {"PanelPrognoz"}, "Filters History", "История Фильтров",
         FiltersHistoryOutputOf, true},
        {RandomGeneratorCommand, -1, {"PanelRandomNumberGenerator"}, "Random Number Generator",
         "Генератор Случайных Чисел", RandomGeneratorOutput, true},
        {Even5x36Command, -1, {"PanelEven5x36"}, "Even for 5x36", "Четные для 5х36",
         [](const AnalysisInput &in) -> AnalysisOutput {
             // Even for 5x36 reads the available numbers directly rather than through its options.
             return Even5x36Report(in.lottery, in.draw, in.available, Even5x36Options::FromValues(in.controls));
         }},
        // Research reports: range statistic, Markov chains for ranges, slices, triplets, roots.
        {RangeStatCommand, -1, {"PanelRangeStat"}, "Range statistic", "Статистика ряда",
         [](const AnalysisInput &in) { return AtEnd(RangeStatReport(in.lang, RangeStatOptions::FromValues(in.controls))); }},
        {RangesMarkovCommand, -1, {"PanelMarkov"}, "Markov Chains of two ranges", "Цепи Маркова двух рядов",
         [](const AnalysisInput &in) {
             // The range statistic and the Markov report read only the language and their
             // controls, not the lottery or the draw, and always end with the caret at the end.
             return AtEnd(RangesMarkovReport(in.lang, RangesMarkovOptions::FromValues(in.controls)));
         }},
        {SliceCommand, -1, {"PanelSlice"}, "Slices", "Срезы",
         [](const AnalysisInput &in) {
             return Kept(SliceReportTask(in.lottery, in.lang, in.draw, SliceOptions::FromValues(in.controls), in.progress));
         },
         true},
        {SliceHistoryCommand, -1, {"PanelSlice"}, "Slices: TotalWin history", "Срезы: история TotalWin",
         [](const AnalysisInput &in) {
             return Kept(SliceHistoryReportTask(in.lottery, in.draw, SliceOptions::FromValues(in.controls), in.progress));
         },
         true},
        {TripletsCommand, -1, {"PanelTriplets"}, "Triplets: tickets", "Триплеты: тикеты", TripletsOutput, true},
        {TripletsHistoryCommand, -1, {"PanelTriplets"}, "Triplets: statistics", "Триплеты: статистика",
         [](const AnalysisInput &in) {
             // The statistics task keeps the caret at the end, like the tickets row, whether or
             // not the run completed.
             return Kept(TripletStatisticsReportTask(in.lottery, in.lang, in.draw,
                                                     TripletsOptions::FromValues(in.controls), in.progress),
                         true);
         },
         true},
        {RootsCommand, -1, {"PanelKorni"}, "Roots", "Корни",
         [](const AnalysisInput &in) -> AnalysisOutput { return RootsReport(in.lottery, in.lang, in.draw); }},
        // The martingale table (btnDogonStart); the command line calls it `martingale`.
        {DogonCommand, -1, {"PanelDogon"}, "Martingale strategy", "Догон",
         [](const AnalysisInput &in) -> AnalysisOutput {
             // The martingale table reads only the controls and the language; its edit rewrites
             // and messages are moved into the output together with the report.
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
             // Works on the loaded draws up to the next draw with the past-matches options; it
             // does not use the window's filter table.
             return PastMatchesHistoryReport(in.lottery, in.draw, PastMatchesOptions::FromValues(in.controls));
         }},
    };
    return all;
}

// A linear search in table order: the first row whose name matches exactly wins, and an unknown
// name gives nullptr.
const ReportDef *FindReport(const QString &name)
{
    for (const ReportDef &r : AllReports())
        if (name == QLatin1String(r.name)) return &r;
    return nullptr;
}

// ---- lottery-dependent control values -----------------------------------------------------------

std::vector<std::pair<QString, QString>> StartControlValues(const Lottery &lottery)
{
    // The order of entries matters: ApplyStartControlValues runs each entry's change handler right
    // after setting it, so later entries see the earlier ones.
    std::vector<std::pair<QString, QString>> v;
    // Skipped when K or N is zero, as after a refused file name, so the window-size default is
    // never computed for an empty lottery; by the rule of StartValueRule, K = 6 and N = 45 give
    // 75.
    if (lottery.K > 0 && lottery.N > 0)
        v.push_back({QStringLiteral("seHotColdOkno"), QString::number(HotColdOknoDefault(lottery))});
    // In ApplyStartControlValues both entries are skipped when the user gave seKarnauhParsec;
    // otherwise 2 and then 1 are set, each followed by the parsec handler, so seKarnauhOkno ends
    // at 1 times the window size.
    v.push_back({QStringLiteral("seKarnauhParsec"), QStringLiteral("2")});
    v.push_back({QStringLiteral("seKarnauhParsec"), QStringLiteral("1")});
    v.push_back({QStringLiteral("sePositionsNumber"), QStringLiteral("1")});
    // The values of stored interval set 0 follow, in the order IntervalsSetControlValues gives
    // them.
    for (const auto &value : IntervalsSetControlValues(0)) v.push_back(value);
    return v;
}

std::vector<std::pair<QString, QString>> ControlHandlerValues(const QString &control, const ControlValues &values,
                                                              const Lottery &lottery)
{
    // The Parsec button of the Skips panel: History := the mean waiting time of the group type.
    if (control == QLatin1String("btnSkipsParsec")) {
        // The parsec is derived from the chosen drop type and the lottery's K and N; a result of
        // zero or less leaves seSkipsHistory as it was.
        const int p = SkipsParsec(values.Int(QStringLiteral("cbSkipsDrop")), lottery.K, lottery.N);
        if (p > 0) return {{QStringLiteral("seSkipsHistory"), QString::number(p)}};
        return {};
    }
    // The parsec is read from values, so the handler uses the number just set; by the rule of
    // StartValueRule, K = 6, N = 45 and parsec 2 give 150.
    if (control == QLatin1String("seKarnauhParsec"))
        return {{QStringLiteral("seKarnauhOkno"),
                 QString::number(KarnauhOknoForParsec(values.Int(control), lottery.K, lottery.N))}};
    // Choosing an interval set rewrites the interval edits with the stored texts of that set.
    if (control == QLatin1String("seIntervalsSet")) return IntervalsSetControlValues(values.Int(control));
    return {};
}

// Only btnSkipsParsec qualifies, since its click is handled entirely by ControlHandlerValues.
bool IsClickableButton(const QString &button) { return button == QLatin1String("btnSkipsParsec"); }

void ApplyStartControlValues(const Lottery &lottery, ControlValues &values)
{
    // A snapshot of what the user set. set checks this copy, not values, so start entries that
    // values already holds still apply: without it, the second seKarnauhParsec entry (1) would be
    // skipped after the first (2) was written.
    const ControlValues given = values;
    auto set = [&](const QString &name, const QString &value) {
        if (!given.Has(name)) values.Set(name, value);
    };
    // The start sequence, handlers included.
    for (const auto &[name, value] : StartControlValues(lottery)) {
        set(name, value);
        // The handler reads the live values, so it sees start values and user values alike, while
        // set still protects every control the user gave.
        for (const auto &[other, v] : ControlHandlerValues(name, values, lottery)) set(other, v);
    }
    // The user's own settings come after it: their handlers run as a turn of the control would.
    for (auto it = given.All().constBegin(); it != given.All().constEnd(); ++it)
        for (const auto &[other, v] : ControlHandlerValues(it.key(), values, lottery)) set(other, v);
}

// ---- buttons that only rewrite edits -------------------------------------------------------------

std::vector<std::pair<QString, QString>> ButtonEditValues(const QString &button, const ControlValues &values)
{
    // Only the range tools' buttons are handled; for any other button the range helper's result is
    // returned unchanged.
    return RangeEditButtonValues(button, values);
}

bool IsEditButton(const QString &button)
{
    // A button counts as an edit button only when it appears by exact name in the range tools'
    // table.
    for (const RangeEditButton &b : RangeEditButtons())
        if (button == QLatin1String(b.button)) return true;
    return false;
}

QString StartValueRule(const QString &control)
{
    // These texts only describe the rule for help output; the values themselves are computed by
    // HotColdOknoDefault and KarnauhOknoForParsec, so a change there needs a matching change here.
    if (control == QLatin1String("seHotColdOkno")) return QStringLiteral("Round(10N/K)");
    if (control == QLatin1String("seKarnauhOkno")) return QStringLiteral("seKarnauhParsec * Round(10N/K)");
    return QString();
}
