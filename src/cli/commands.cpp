// The command table of drawmancer-cli. See commands.h for how to add a command: one row below.
#include "cli/commands.h"

#include "cli/cli.h"
#include "cli/cli_checks.h"
#include "cli/network_commands.h"

#include "analyses/ChetnieAndSleepy.h"
#include "analyses/Difference.h"
#include "analyses/DrawsMap.h"
#include "analyses/Intervals.h"
#include "analyses/Kadry.h"
#include "analyses/FirstLastBall.h"
#include "analyses/HotCold.h"
#include "analyses/Karnauh.h"
#include "analyses/Keno.h"
#include "analyses/Repeats.h"
#include "analyses/Skips.h"
#include "analyses/RangeStat.h"
#include "analyses/Roots.h"
#include "analyses/Slice.h"
#include "analyses/Triplets.h"
#include "analyses/SummaBallsTira.h"
#include "common/arrays.h"
#include "forecast/bonus_table.h"
#include "forecast/filters_history.h"
#include "forecast/prognoz_report.h"
#include "forecast/prognoz_sources.h"
#include "picture/drawsmap_paint.h"
#include "shell/drawsfile.h"
#include "shell/reports.h"
#include "shell/firstlast_settings.h"
#include "shell/export.h"
#include "shell/office/office_export.h"
#include "tools/Calculator.h"
#include "tools/Dogon.h"
#include "tools/random_numbers.h"
#include "tools/random_pool.h"

#include <algorithm>
#include <cstdint>
#include <optional>

// Builds an outcome with no report and one message. Exit status 2 is the value of CliUsage.
CommandOutcome CommandUsageError(const QString &message)
{
    CommandOutcome o;
    o.messages << message;
    o.exitCode = 2;
    return o;
}

namespace {

// `check`: the runner has already shown every message of the load and stopped with exit 1 on an
// invalid file; a valid file gets one summary line.
CommandOutcome CheckCommand(const CliContext &c)
{
    // The summary shows K, N, the number of rows in draws, firstDrawNumber and LastDraw(), in that
    // order. For example: "OK: 6 of 45, 1200 draws, 1 - 1200."
    const Lottery &l = c.lottery;
    Report r;
    r.Add(Tr(c.lang, "OK: %1 of %2, %3 draws, %4 - %5.", "OK: %1 из %2, тиражей: %3, %4 - %5.")
              .arg(l.K)
              .arg(l.N)
              .arg(qint64(l.draws.size()))
              .arg(l.firstDrawNumber)
              .arg(l.LastDraw()));
    return r;
}

// `draws`: the Draws panel's "In draw order" view, or "In numerical order" with --sorted.
CommandOutcome DrawsCommand(const CliContext &c)
{
    Report r;
    const iArray2D &t = c.lottery.draws;
    // Without --sorted the loaded table is passed as it is. With --sorted, SortedDrawsTable gives
    // the numerically ordered view, so a draw "17 3 40" would show as "3 17 40".
    r.Load(DrawsMemoLines(c.Flag(QStringLiteral("sorted")) ? SortedDrawsTable(t) : t));
    return r;
}

// `karnauh` / `karnauh-history`. A parsec given without a window sets the window to
// parsec * 10N/K, as turning the parsec spin does in the window.
std::vector<CliOptionDef> KarnauhCliOptions(bool table)
{
    // `.control` names the panel control that each option stands for. The history, okno, parsec
    // and numbers options are shared by both Karnauh commands.
    std::vector<CliOptionDef> o = {
        {.name = "history", .valueName = "H", .helpEng = "History depth.", .control = "seKarnauhHistory"},
        {.name = "okno", .valueName = "W", .helpEng = "Window of draws.", .control = "seKarnauhOkno"},
        {.name = "parsec", .valueName = "P", .helpEng = "Window of P * 10N/K draws (unless --okno is given).",
         .control = "seKarnauhParsec"},
        {.name = "numbers", .valueName = "0..3", .helpEng = "0 available, 1 hot, 2 warm, 3 cold numbers.",
         .control = "comboKarnauhHotCold"},
    };
    // Only the table command (table == true) gets --win. karnauh-history is built with false and
    // has no such option.
    if (table) o.push_back({.name = "win", .helpEng = "Show the past success of each row.", .control = "checkKarnauhShowWin"});
    return o;
}

// The forecast's settings that are not controls: the seed of the random choice (--seed, or the
// clock as the window does) and the First/Last Auto percentages (--firstlast-auto, or the stored
// ones). A usage error when one is wrong.
std::optional<CommandOutcome> ReadForecastSettings(const CliContext &c, std::uint32_t &seed,
                                                   FirstLastAutoPercents &percents)
{
    // The clock seed is taken first and replaced only by a --seed value that passes the check
    // below. A refused --seed returns before seed is changed again.
    seed = Lcg32::ClockSeed();
    if (c.Flag(QStringLiteral("seed"))) {
        bool ok = false;
        // The text is trimmed, so " 42 " is accepted. It is read as a 64-bit number so that values
        // above UINT32_MAX can be refused rather than wrapped: "4294967296" and "-1" both fail the
        // range check, and "abc" fails toLongLong.
        const qint64 v = c.Option(QStringLiteral("seed")).trimmed().toLongLong(&ok);
        if (!ok || v < 0 || v > qint64(UINT32_MAX))
            return CommandUsageError(
                QStringLiteral("--seed takes a whole number 0..4294967295, not \"%1\".").arg(c.Option(QStringLiteral("seed"))));
        seed = std::uint32_t(v);
    }
    if (c.Flag(QStringLiteral("firstlast-auto"))) {
        const QString text = c.Option(QStringLiteral("firstlast-auto"));
        // ParseFirstLastAutoOption needs exactly three whole numbers 0..100. For example,
        // "25,35,40" fills percents, while "25,35" or "25,35,140" is a usage error.
        if (!ParseFirstLastAutoOption(text, &percents))
            return CommandUsageError(
                QStringLiteral("--firstlast-auto takes three percentages 0..100 (\"25,35,40\"), not \"%1\".").arg(text));
    } else {
        // Without --firstlast-auto, the percentages the program starts with are used.
        percents = StartupFirstLastAutoPercents();
    }
    // This check runs whether or not the two options above were given, because both controls can
    // be switched on through the values alone.
    if (c.values.Bool(QStringLiteral("checkFilterFirstBall")) && c.values.Bool(QStringLiteral("checkFilterFirstLastAuto")))
        return CommandUsageError(QStringLiteral("checkFilterFirstBall and checkFilterFirstLastAuto exclude each other; "
                                                "set only one of them."));
    // nullopt means seed and percents are both filled and the caller may run the forecast.
    return std::nullopt;
}

// --seed N for the reports that draw random numbers: the value of the first reseed of the run
// (each later reseed takes the next value). False (with a usage error in `error`) when the text
// is not a number 0..4294967295.
bool ParseSeed(const CliContext &c, std::optional<std::uint32_t> *seed, CommandOutcome *error)
{
    // The seed is reset first, so a command given no --seed returns true with an empty optional.
    // RunCommand then leaves the input's seed fields at their defaults.
    seed->reset();
    if (!c.Flag(QStringLiteral("seed"))) return true;
    bool ok = false;
    // The same rule as ReadForecastSettings: a trimmed whole number 0..4294967295. Here the error
    // goes to `error` and false is returned instead of an optional outcome.
    const qint64 v = c.Option(QStringLiteral("seed")).trimmed().toLongLong(&ok);
    if (!ok || v < 0 || v > qint64(UINT32_MAX)) {
        *error = CommandUsageError(
            QStringLiteral("--seed takes a whole number 0..4294967295, not \"%1\".").arg(c.Option(QStringLiteral("seed"))));
        return false;
    }
    *seed = std::uint32_t(v);
    return true;
}

// `filters-history`: "Show" of the filters history with the forecast panel's controls and the
// First/Last Auto percentages read as `forecast` reads them.
CommandOutcome FiltersHistoryRun(const CliContext &c)
{
    std::uint32_t seed = 0;
    FirstLastAutoPercents percents;
    // A wrong --seed, wrong percentages or both First Ball filters switched on end the command
    // with the usage error. The seed read here is not used by the history.
    if (auto error = ReadForecastSettings(c, seed, percents)) return *error;
    FiltersHistoryOutput h = FiltersHistoryReport(c.lottery, c.lang, c.draw, c.values, percents);
    // The history may produce no report. An empty Report is then printed, which prints nothing.
    return h.report ? *h.report : Report();
}

// `forecast`: "New" then "Show" as the window runs them; prints what the results view shows at
// the end. The choice is drawn with --seed, or seeded from the clock as the window does.
CommandOutcome ForecastCommand(const CliContext &c)
{
    std::uint32_t seed = 0;
    FirstLastAutoPercents percents;
    if (auto error = ReadForecastSettings(c, seed, percents)) return *error;
    // RunPrognoz runs "New" and then "Show" with the seed and percentages read above. Its messages
    // are passed on unchanged.
    const PrognozRunOutput run = RunPrognoz(c.lottery, c.lang, c.draw, c.available, c.values, percents, seed);
    CommandOutcome o;
    o.report = run.report;
    o.messages = run.messages;
    // Refused, or nothing kept: the window shows only a message; a script sees its own status.
    if (o.report.LineCount() == 0) o.exitCode = CliNothingKept;
    return o;
}

// `drawsmap --output FILE.png`: the draws map the window shows for the next draw, painted
// without a display and written as PNG. Prints nothing; a file that cannot be written is
// reported with the system's error and exit status 1.
CommandOutcome DrawsMapPictureCommand(const CliContext &c)
{
    // Option returns an empty string when --output is absent, so both an absent option and an
    // empty value give the usage error.
    const QString output = c.Option(QStringLiteral("output"));
    if (output.isEmpty()) return CommandUsageError(QStringLiteral("drawsmap needs --output FILE.png."));
    // The grid depends only on N. The content is the window's view for c.draw.
    const DrawsMapGrid grid = BuildDrawsMapGrid(c.lottery.N);
    const DrawsMapContent content =
        ShowDrawsMap(c.lottery, grid, c.draw, c.values.Bool(QStringLiteral("checkTiraMapShowNext")));
    QString error;
    CommandOutcome o;
    // Only failure adds a message. A successful save leaves the outcome empty, with exit 0 and
    // nothing on standard output.
    if (!SaveDrawsMapPng(DrawsMapImage(grid, content), output, &error)) {
        o.messages << Tr(c.lang, "The picture was not saved: %1: %2", "Картинка не сохранена: %1: %2").arg(output, error);
        o.exitCode = CliInvalidData;
    }
    return o;
}

// ---- export, calculator, martingale ---------------------------------------------------------

// `export`: "New" and "Show" as `forecast` runs them, then the File menu's export of the table
// shown to --output: xlsx, odt, csv or text (the clipboard text). Prints nothing on standard
// output; the messages of the forecast and of the export go to standard error. Exit 0 when the
// file was written, 1 when there was nothing to write, too much, or the write failed.
CommandOutcome ExportCommand(const CliContext &c)
{
    // Clipboard is only a default that ExportTargetFromName overwrites. The flag is tested first,
    // so an absent --to gives the message with an empty name inside the quotes.
    ExportTarget target = ExportTarget::Clipboard;
    const QString to = c.Option(QStringLiteral("to"));
    if (!c.Flag(QStringLiteral("to")) || !ExportTargetFromName(to, &target))
        return CommandUsageError(QStringLiteral("export needs --to xlsx|odt|csv|text, not \"%1\".").arg(to));
    const QString path = c.Option(QStringLiteral("output"));
    // The output path is checked before the forecast runs, so a missing path costs no forecast
    // work.
    if (path.isEmpty()) return CommandUsageError(QStringLiteral("export needs --output PATH."));
    std::uint32_t seed = 0;
    FirstLastAutoPercents percents;
    if (auto error = ReadForecastSettings(c, seed, percents)) return *error;

    // Unlike ForecastCommand, the forecast object is kept here so that ExportTable can be read
    // after "Show". New and Show are therefore run separately on the same prognoz.
    TMainPrognoz prognoz;
    // The filter sources are built with the percentages from ReadForecastSettings, as RunPrognoz
    // would build them for `forecast`.
    const PrognozNewOutput made = RunNewPrognoz(prognoz, c.lottery, c.lang, c.draw, c.available, c.values,
                                                MakeFilterSources(c.lottery, percents));
    CommandOutcome o;
    o.messages << made.messages;
    const PrognozShowOutput shown =
        RunShowPrognoz(prognoz, c.lottery, c.lang, c.values.Int(QStringLiteral("sePrognozNumCombiShow")),
                       c.values.Bool(QStringLiteral("cbPrognozAuto")), seed, made.filtersStatistic);
    o.messages << shown.messages;

    // The table is what "Show" left on display: all kept combinations, or the random choice.
    const iArray2D table = prognoz.ExportTable();
    // An empty refusal text means the row count fits the target. Otherwise nothing is written and
    // the refusal is the message. Going by the help text, a table of 3,000 rows is refused for
    // xlsx or odt (at most 2,000) but fits csv or text.
    const QString refusal = ExportRefusal(qint64(table.size()), target, c.lang);
    if (!refusal.isEmpty()) {
        o.messages << refusal;
        o.exitCode = CliInvalidData;
        return o;
    }
    // WriteExportFile returns an empty text on success or the error text it met. That text is
    // wrapped into the export's failure message.
    const QString error = WriteExportFile(path, table, target);
    if (!error.isEmpty()) {
        o.messages << ExportWriteFailedMessage(error, c.lang);
        o.exitCode = CliInvalidData;
    }
    return o;
}

// `calculator`: the text of the calculator's result label.
CommandOutcome CalculatorCliCommand(const CliContext &c)
{
    Report r;
    // CalculatorOptions is read from the values (seCalculatorDraw, seCalculatorLotto,
    // seCalculatorBalls), and the result label's text is the only line. FILE's draws are not used.
    r.Add(CalculatorText(CalculatorOptions::FromValues(c.values), c.lang));
    return r;
}

// `martingale`: the table of GO!. Odds that are not a number are a usage error here: the window
// shows the message and writes no table.
CommandOutcome MartingaleCommand(const CliContext &c)
{
    MartingaleOutput m = MartingaleTable(c.values, c.lang);
    // Messages with no table lines are what the window shows instead of a table, so here they
    // become a usage error with exit 2. The messages are joined with '\r' and every '\r' is then
    // turned into '\n'. For example, {"a", "b"} becomes "a\nb", and any '\r' inside a message also
    // becomes a line break.
    if (!m.messages.isEmpty() && m.report.LineCount() == 0)
        return CommandUsageError(m.messages.join(QLatin1Char('\r')).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    // With a table, the messages are kept beside it and the exit status stays 0.
    CommandOutcome o(std::move(m.report));
    o.messages = m.messages;
    return o;
}

// Rows are collected in --help order: the main rows, the tool rows, the network commands, then the
// research rows. Report-backed rows without panels then take their report's panels, and every
// report not yet named by a row is appended as a command of its own.
std::vector<CommandDef> BuildCommands()
{
    // One row per command; order is the order of --help.
    const std::vector<CommandDef> rows = {
        {.name = "check",
         .helpEng = "Loads FILE as the window does. Its messages go to standard error; a valid "
                    "file prints one line \"OK: K of N, D draws, FIRST - LAST.\".",
         .run = CheckCommand},
        {.name = "draws",
         .helpEng = "The draws as the Draws panel shows them \"In draw order\".",
         .options = {{.name = "sorted", .helpEng = "Each draw's numbers sorted: \"In numerical order\"."}},
         .run = DrawsCommand},
        {.name = HotColdCommand,
         .helpEng = "Hot, warm and cold numbers for the next draw, with their Win.Total history.",
         .options = {{.name = "history", .valueName = "H", .helpEng = "History depth.", .control = "seHotColdHistory"}},
         .report = HotColdCommand},
        {.name = EvenCommand,
         .helpEng = "Even numbers of the last draws and the history of their count.",
         .options = {{.name = "history", .valueName = "H", .helpEng = "History depth.", .control = "seEvenHistory"}},
         .report = EvenCommand},
        {.name = ConsecutiveCommand,
         .helpEng = "Consecutive numbers of the last draws and the history of their count.",
         .options = {{.name = "history", .valueName = "H", .helpEng = "History depth.", .control = "seSleepyHistory"}},
         .report = ConsecutiveCommand},
        {.name = KarnauhCommand,
         .helpEng = "The Karnauh table for the next draw: the numbers by their Karnauh value -10 .. +10, "
                    "with --win the past success of each row.",
         .options = KarnauhCliOptions(true),
         .report = KarnauhCommand},
        {.name = KarnauhHistoryCommand,
         .helpEng = "The Karnauh Win.Total history: per value row, drawn.total of each past draw.",
         .options = KarnauhCliOptions(false),
         .report = KarnauhHistoryCommand},
        {.name = DifferenceCommand,
         .helpEng = "Differences (gaps between the numbers of a draw) and their zone codes.",
         .options = {{.name = "history", .valueName = "H", .helpEng = "Depth of the zone-code history.",
                      .control = "seDifferenceHistory"},
                     {.name = "wincode", .helpEng = "Zone-code history and its frequency.",
                      .control = "checkDifferenceWinCode"},
                     {.name = "zones", .helpEng = "Frequency of single differences and the zones.",
                      .control = "checkDifferenceSource"}},
         .report = DifferenceCommand},
        {.name = SumCommand,
         .helpEng = "Sums of the last draws, the sum of the next draw, the history of sums and their frequency.",
         .options = {{.name = "history", .valueName = "H", .helpEng = "History depth.", .control = "seSummaBallsHistory"}},
         .report = SumCommand},
        {.name = SumForBetsCommand,
         .helpEng = "The history of sums as a win/lost series against a level (English only).",
         .options = {{.name = "history", .valueName = "H", .helpEng = "History depth.", .control = "seSumForBetsHistory"},
                     {.name = "level", .valueName = "L", .helpEng = "Win level (5..300).", .control = "seSumForBetsLevel"},
                     {.name = "high", .helpEng = "Wins are sums >= L (default: sums <= L).",
                      .control = "rbSumForBetsHighLevel"}},
         .report = SumForBetsCommand},
        {.name = FirstLastCommand,
         .helpEng = "First (smallest) and last (largest) ball: history, frequency tables, optional Markov table.",
         .options = {{.name = "history", .valueName = "H", .helpEng = "History depth.", .control = "seFirstBallHistory"}},
         .report = FirstLastCommand},
        // Intervals, frames and the draws map.
        {.name = IntervalsCommand,
         .helpEng = "Up to twelve intervals (editInterval01..12, range syntax): the wins of each in the next "
                    "draw, their history, frequency and optional Markov table. --set seIntervalsSet=N loads "
                    "stored set N into the edits, as the window does (later --set values of an edit win).",
         .options = {{.name = "history", .valueName = "H", .helpEng = "History depth.", .control = "seIntervalsHistory"},
                     {.name = "markov", .helpEng = "A Markov table per interval.", .control = "checkIntervalsMarkov"}},
         .report = IntervalsCommand},
        {.name = FramesCommand,
         .helpEng = "Frames: the numbers whose frame (Width numbers x Height draws around them) holds at least "
                    "Mass drawn cells (Frames+) and the rest (Frames-), with their Win.Total history and "
                    "Markov tables.",
         .options = {{.name = "history", .valueName = "D", .helpEng = "History depth.", .control = "seKadryHistory"},
                     {.name = "height", .valueName = "H", .helpEng = "Frame height (draws).", .control = "seKadryHeight"},
                     {.name = "width", .valueName = "W", .helpEng = "Frame width (numbers).", .control = "seKadryWidth"},
                     {.name = "mass", .valueName = "M", .helpEng = "Least mass of Frames+.", .control = "seKadryMass"}},
         .report = FramesCommand},
        {.name = DrawsMapCommand,
         .helpEng = "Writes the draws map the window shows (20 draws before the next draw and, with "
                    "checkTiraMapShowNext, the 10 from it on) as a PNG picture. Needs no display.",
         .panels = {"PanelTiraMap"},
         .options = {{.name = "output", .valueName = "FILE.png", .helpEng = "The picture file to write."}},
         .run = DrawsMapPictureCommand},
        // Repeats, skips and the KENO researches.
        {.name = RepeatsCommand,
         .helpEng = "Repeats: how many numbers of each draw were drawn in C earlier draws ending I draws before "
                    "it; Win.Total and Win histories, frequency and Markov tables.",
         .options = {{.name = "history", .valueName = "H", .helpEng = "History depth.", .control = "seRepeatsHistory"}},
         .report = RepeatsCommand},
        {.name = RepeatsStatisticCommand,
         .helpEng = "The repeats Win history for every indent 1 .. Num (optionally only the value of Select).",
         .options = {{.name = "history", .valueName = "H", .helpEng = "History depth.", .control = "seRepeatsHistory"}},
         .report = RepeatsStatisticCommand},
        {.name = SkipsCommand,
         .helpEng = "Every group of the type (cbSkipsDrop) of the available numbers with its skip, X when it fires "
                    "in the next draw, and its series over History draws. --set btnSkipsParsec=1 clicks Parsec.",
         .options = {{.name = "history", .valueName = "H", .helpEng = "Series length.", .control = "seSkipsHistory"}},
         .report = SkipsCommand},
        {.name = SkipsFrequencyCommand,
         .helpEng = "How often each skip occurred when a group fired, over History draws.",
         .options = {{.name = "history", .valueName = "H", .helpEng = "Number of draws.", .control = "seSkipsHistory"}},
         .report = SkipsFrequencyCommand},
        {.name = KenoForecastCommand,
         .helpEng = "KENO trigger forecast: 10000 random groups of Size numbers whose trigger equals TriggerCode "
                    "and whose past wins at that trigger are mostly above 2.",
         .options = {{.name = "seed", .valueName = "S",
                      .helpEng = "Seed of the random groups, to repeat them: the k-th group takes S + k "
                                 "(default: from the clock)."}},
         .report = KenoForecastCommand},
        {.name = "forecast",
         .helpEng = "The forecast: every combination of the available numbers that passes the switched-on "
                    "filters (PanelPrognoz), shown all or as an evenly spread random choice, with the win "
                    "statistics and the filter statistics.",
         .panels = {"PanelPrognoz"},
         .options = {{.name = "count", .valueName = "A", .helpEng = "Combinations of the random choice (1..500).",
                      .control = "sePrognozNumCombiShow"},
                     {.name = "auto", .helpEng = "Show the random choice even when all could be shown.",
                      .control = "cbPrognozAuto"},
                     {.name = "seed", .valueName = "S",
                      .helpEng = "Seed of the random choice, to repeat it (default: from the clock)."},
                     {.name = "firstlast-auto", .valueName = "P1,P2,P3",
                      .helpEng = "The First/Last Auto percentages (default: the stored ones)."}},
         .run = ForecastCommand},
        // ---- export, calculator, martingale
        {.name = "export",
         .helpEng = "Runs the forecast as the forecast command does, then exports the table it shows, as "
                    "the File menu's Export does: a workbook (xlsx, one row per combination, integer "
                    "cells), a document with one table (odt), CSV, or the clipboard text (text: each "
                    "number followed by a blank, CR LF line ends). Office files take at most 2,000 rows, "
                    "CSV and text 1,000,000. Exit 0 when the file was written, 1 when not.",
         .panels = {"PanelPrognoz"},
         .options = {{.name = "to", .valueName = "xlsx|odt|csv|text", .helpEng = "What to write."},
                     {.name = "output", .valueName = "PATH", .helpEng = "The file to write (replaced atomically)."},
                     {.name = "count", .valueName = "A", .helpEng = "Combinations of the random choice (1..500).",
                      .control = "sePrognozNumCombiShow"},
                     {.name = "auto", .helpEng = "Export the random choice even when all could be shown.",
                      .control = "cbPrognozAuto"},
                     {.name = "seed", .valueName = "S",
                      .helpEng = "Seed of the random choice, to repeat it (default: from the clock)."},
                     {.name = "firstlast-auto", .valueName = "P1,P2,P3",
                      .helpEng = "The First/Last Auto percentages (default: the stored ones)."}},
         .run = ExportCommand},
        {.name = CalculatorCommand,
         .helpEng = "The combinations calculator: the odds of a ticket matching exactly M of the K numbers "
                    "drawn out of N, printed as the result label shows them (the system's thousands "
                    "separator). It does not use FILE's draws.",
         .panels = {"PanelCalculator"},
         .options = {{.name = "k", .valueName = "K", .helpEng = "Numbers drawn (1..20).", .control = "seCalculatorDraw"},
                     {.name = "n", .valueName = "N", .helpEng = "Numbers in the lottery (1..80).",
                      .control = "seCalculatorLotto"},
                     {.name = "m", .valueName = "M", .helpEng = "Numbers matched (1..20).", .control = "seCalculatorBalls"}},
         .run = CalculatorCliCommand},
        {.name = DogonCommand,
         .helpEng = "The martingale table of GO!: per step the stake, the step's stakes, the total spent, "
                    "the win and the profit. The integer fields read their first number; the odds take a "
                    "decimal comma or point.",
         .panels = {"PanelDogon"},
         .options = {{.name = "steps", .valueName = "S", .helpEng = "Number of steps (1..500).", .control = "seDogonSteps"},
                     {.name = "odds", .valueName = "O", .helpEng = "Payout multiple of a winning stake (\"45,0\").",
                      .control = "editDogonOdds"}},
         .run = MartingaleCommand,
         .report = DogonCommand},
    };
    // The bonus table, the filters history and the random generators.
    const CliOptionDef seedOption{.name = "seed", .valueName = "S",
                                  .helpEng = "Seed of the first reseed of the random generator; the k-th reseed of the run "
                                             "takes S + k (default: from the clock)."};
    // These rows reuse seedOption, so each of these commands documents the same reseed rule.
    const std::vector<CommandDef> toolRows = {
        {.name = BonusTableCommand,
         .helpEng = "The bonus table for the next draw (Russian only): the bonus of every even and consecutive count "
                    "and the Karnauh pairs, as \"Print\" of the tests panel shows it.",
         .report = BonusTableCommand},
        {.name = FiltersHistoryCommand,
         .helpEng = "The filters history: the switched-on filters of PanelPrognoz replayed on each of the "
                    "seFiltersHistory draws before the next draw, \".\" where the real draw passed, \"x\" where not.",
         .panels = {"PanelPrognoz"},
         .options = {{.name = "history", .valueName = "H", .helpEng = "History depth (1..9999).",
                      .control = "seFiltersHistory"},
                     {.name = "firstlast-auto", .valueName = "P1,P2,P3",
                      .helpEng = "The First/Last Auto percentages (default: the stored ones)."}},
         .run = FiltersHistoryRun},
        {.name = RandomGeneratorCommand,
         .helpEng = "The random number generator: a pool of random rows of the available numbers, its win "
                    "statistic against the next draw, its deviation and its rows.",
         .options = {{.name = "range", .valueName = "R", .helpEng = "Numbers per row (4..25).", .control = "seRNGRangeSize"},
                     {.name = "pool", .valueName = "P", .helpEng = "Rows (1..9999).", .control = "seRNGPoolSize"},
                     seedOption},
         .report = RandomGeneratorCommand},
        {.name = Even5x36Command,
         .helpEng = "\"Go!\" of the 5 of 36 even panel: its headings (it creates no rows).",
         .options = {seedOption},
         .report = Even5x36Command},
    };
    // Research reports. The range edits are set with --set (poleRangeStatSource="5 12 3 7"); the
    // X and Reverse buttons are clicked with --set BUTTON=1 at their place on the command line.
    const std::vector<CommandDef> researchRows = {
        {.name = RangeStatCommand,
         .helpEng = "The range statistic of the series in poleRangeStatSource (newest value first): its frequency "
                    "table and, with --markov, its Markov table.",
         .options = {{.name = "sort", .helpEng = "Frequency table by count.", .control = "checkRangeStatSort"},
                     {.name = "series", .helpEng = "Series strings.", .control = "checkRangeStatSeries"},
                     {.name = "show-steps", .helpEng = "Steps.", .control = "checkRangeStatSteps"},
                     {.name = "sort-steps", .helpEng = "Gaps after the first step sorted.",
                      .control = "checkRangeStatStepsSort"},
                     {.name = "markov", .helpEng = "Adds the Markov table.", .control = "checkRangeStatMarkov"}},
         .report = RangeStatCommand},
        {.name = RangesMarkovCommand,
         .helpEng = "The Markov table of two ranges paired element by element (poleMarkovRange1, poleMarkovRange2).",
         .report = RangesMarkovCommand},
        {.name = SliceCommand,
         .helpEng = "Slices (Russian texts): every active block of S consecutive numbers on the circle with its win at "
                    "the next draw, its win history and their frequency and Markov tables.",
         .options = {{.name = "history", .valueName = "H", .helpEng = "History depth (1..9999).", .control = "seSliceHistory"},
                     {.name = "size", .valueName = "S", .helpEng = "Slice size (3..20).", .control = "seSliceSize"},
                     {.name = "max-skip", .valueName = "M", .helpEng = "A slice is active when none of its numbers "
                      "was last drawn more than M draws ago (0..100; 0: every slice).", .control = "seSliceMaxSkip"}},
         .report = SliceCommand},
        {.name = SliceHistoryCommand,
         .helpEng = "Slices: the TotalWin history, per past draw the sorted wins of the active slices.",
         .options = {{.name = "history", .valueName = "H", .helpEng = "History depth (1..9999).", .control = "seSliceHistory"},
                     {.name = "size", .valueName = "S", .helpEng = "Slice size (3..20).", .control = "seSliceSize"},
                     {.name = "max-skip", .valueName = "M", .helpEng = "Largest skip of an active slice's numbers (0..100).",
                      .control = "seSliceMaxSkip"}},
         .report = SliceHistoryCommand},
        {.name = TripletsCommand,
         .helpEng = "Triplets (Russian texts): a random source of Okno available numbers, every ticket of K of its "
                    "numbers and the compact triplets of neighbours in it. More than 1.000.000 tickets are refused.",
         .options = {{.name = "okno", .valueName = "W", .helpEng = "Size of the random source (1..9999).",
                      .control = "seTripletsOkno"},
                     seedOption},
         .report = TripletsCommand},
        {.name = TripletsHistoryCommand,
         .helpEng = "Triplets: frequency tables of the distances and skips of the compact triplets drawn before "
                    "the next draw (Russian texts).",
         .options = {{.name = "history", .valueName = "H", .helpEng = "Draws (1..9999).", .control = "seTripletsHistory"}},
         .report = TripletsHistoryCommand},
        {.name = RootsCommand,
         .helpEng = "Roots: the twenty draws before the next draw with their numbers and, per number, how many of its "
                    "neighbourhood x-1, x, x+1 the draw before held.",
         .report = RootsCommand},
    };
    // Rows are copied rather than moved because the constant vectors are kept as they are.
    std::vector<CommandDef> all = rows;
    all.insert(all.end(), toolRows.begin(), toolRows.end());
    // The neural network and past matches (network_commands.cpp).
    for (const CommandDef &c : NetworkCommands()) all.push_back(c);
    // The research rows come after the network commands, so they appear last in --help, before any
    // reports appended below.
    all.insert(all.end(), researchRows.begin(), researchRows.end());
    // A report's command reads the panels of its report.
    for (CommandDef &c : all)
        if (*c.report && c.panels.empty())
            if (const ReportDef *r = FindReport(QLatin1String(c.report))) c.panels = r->panels;
    // Every report without a row of its own is a command too, described by its report.
    for (const ReportDef &r : AllReports()) {
        // A report counts as listed when a row runs it or carries its name. DogonCommand is listed
        // by the martingale row's `.report`, even though that row is run by MartingaleCommand, so
        // no second row is added for it.
        const bool listed = std::any_of(all.begin(), all.end(), [&](const CommandDef &c) {
            return QLatin1String(c.report) == QLatin1String(r.name) || QLatin1String(c.name) == QLatin1String(r.name);
        });
        // An appended row takes the report's name as the command name, its English text as help
        // and its panels. It has no options and no run function, so RunCommand runs the report
        // itself.
        if (!listed) all.push_back({.name = r.name, .helpEng = r.eng, .panels = r.panels, .report = r.name});
    }
    // The names are not checked for duplicates here. FindCommand returns the first row with a
    // given name.
    return all;
}

} // namespace

const std::vector<CommandDef> &AllCommands()
{
    // The table is built once, on the first call, and is then never changed. Pointers returned by
    // FindCommand stay valid for the rest of the program.
    static const std::vector<CommandDef> all = BuildCommands();
    return all;
}

const CommandDef *FindCommand(const QString &name)
{
    // A linear, exact and case-sensitive comparison of the name. The first match in --help order
    // wins, and an unknown name gives nullptr.
    for (const CommandDef &c : AllCommands())
        if (name == QLatin1String(c.name)) return &c;
    return nullptr;
}

CommandOutcome RunCommand(const CommandDef &command, const CliContext &c)
{
    // A run function takes precedence over `.report`. For the martingale row this means
    // MartingaleCommand runs, and the report name only serves the listing and panels above.
    if (command.run) return command.run(c);
    const ReportDef *def = FindReport(QLatin1String(command.report));
    // A row whose report name is not registered gives a usage error naming the command.
    if (!def) return CommandUsageError(QStringLiteral("command %1 has no report.").arg(QLatin1String(command.name)));
    CommandOutcome error;
    std::optional<std::uint32_t> seed;
    // Every report command reads --seed the same way. A wrong value stops the command before the
    // report runs.
    if (!ParseSeed(c, &seed, &error)) return error;
    // The final member starts empty and is filled below only when a seed was given.
    AnalysisInput in{c.lottery, c.lang, c.draw, c.available, c.values, {}};
    if (seed) {
        in.seed = *seed;                  // reports that count their own reseeds from it
        in.reseed = SeedSequence(*seed); // the k-th reseed of the run takes seed + k
    }
    // The report function gets the loaded lottery, the language, the draw, the available numbers
    // and the control values. Its report and messages are passed on, and the exit status stays 0.
    const AnalysisOutput out = def->fn(in);
    CommandOutcome o;
    o.report = out.report; // a report that keeps the window's view prints nothing
    o.messages = out.messages;
    return o;
}
