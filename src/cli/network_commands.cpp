// drawmancer-cli: the neural network (nn-create, nn-forecast, nn-show, nn-object) and past matches
// (past-matches, past-matches-filter; past-matches-history is a report of the reports table).
// Each command runs the window's buttons in order on a state of its own and prints what the
// results view shows at the end.
#include "cli/network_commands.h"

#include "common/arrays.h"
#include "forecast/past_matches.h"
#include "forecast/prognoz_report.h"
#include "forecast/prognoz_sources.h"
#include "shell/firstlast_settings.h"
#include "tools/neuralnet.h"

#include <QFile>
#include <QStringDecoder>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

// --seed N: the first reseed of the run takes N, the k-th N + k (mod 2^32); without it every
// reseed takes the clock, as the window does.
struct Seeds {
    std::optional<std::uint32_t> next;
    std::uint32_t Take()
    {
        if (!next) return Lcg32::ClockSeed();
        return (*next)++;
    }
};

std::optional<CommandOutcome> ReadSeed(const CliContext &c, Seeds &seeds)
{
    if (!c.Flag(QStringLiteral("seed"))) return std::nullopt;
    bool ok = false;
    const qint64 v = c.Option(QStringLiteral("seed")).trimmed().toLongLong(&ok);
    if (!ok || v < 0 || v > qint64(UINT32_MAX))
        return CommandUsageError(
            QStringLiteral("--seed takes a whole number 0..4294967295, not \"%1\".").arg(c.Option(QStringLiteral("seed"))));
    seeds.next = std::uint32_t(v);
    return std::nullopt;
}

const CliOptionDef kSeedOption{.name = "seed", .valueName = "S",
                               .helpEng = "Seed of the first reseed of the random generator; the k-th reseed of the "
                                          "run takes S + k (default: the clock, as the window does)."};

// ---- the neural network

NeuralNetOptions NetOptions(const CliContext &c) { return NeuralNetOptions::FromValues(c.values); }

// `nn-create`: "Создать"; prints the text of its message box.
CommandOutcome NetCreateCliCommand(const CliContext &c)
{
    Seeds seeds;
    if (auto e = ReadSeed(c, seeds)) return *e;
    const NeuralNetOptions o = NetOptions(c);
    TNeuralNetOld net;
    net.Create(o, seeds.Take());
    const std::vector<NetExample> set = BuildTrainingSet(c.lottery, c.draw, o.okno, net.KadrWidth, net.KadrHeight,
                                                         net.KadrMass);
    Report r;
    for (const QString &line : NetCreateMessage(set).split(QLatin1Char('\r'))) r.Add(line);
    return r;
}

// `nn-forecast`: "Прогноз".
CommandOutcome NetForecastCliCommand(const CliContext &c)
{
    Seeds seeds;
    if (auto e = ReadSeed(c, seeds)) return *e;
    TNeuralNetOld net;
    std::optional<Report> r = NetForecast(net, c.lottery, c.draw, NetOptions(c), seeds.Take());
    return r ? CommandOutcome(std::move(*r)) : CommandOutcome();
}

// `nn-show`: "Создать", then "Показать" of the box "Сеть".
CommandOutcome NetShowCliCommand(const CliContext &c)
{
    Seeds seeds;
    if (auto e = ReadSeed(c, seeds)) return *e;
    TNeuralNetOld net;
    net.Create(NetOptions(c), seeds.Take());
    return NetStateReport(net);
}

// `nn-object`: "Новая", then "Показать" of the box "Нейронная Сеть".
CommandOutcome NetObjectCliCommand(const CliContext &c)
{
    Seeds seeds;
    if (auto e = ReadSeed(c, seeds)) return *e;
    TNeuralNet net;
    net.Create(TNetParameters::FromOptions(NetOptions(c)), seeds.Take());
    NetObjectShow s = NetObjectReport(&net);
    CommandOutcome o(std::move(s.report));
    o.messages = s.messages;
    return o;
}

// ---- past matches

// The source table: --source FILE (or - for standard input) stands for the clipboard ("из
// Буфера"); without it the forecast runs ("New" and "Show" with PanelPrognoz and --seed) and its
// export table is taken ("из Прогноза").
struct SourceResult {
    iArray2D rows;
    PastMatchesOrigin origin = PastMatchesOrigin::Forecast;
    QStringList messages;
    std::optional<CommandOutcome> error;
};

SourceResult ReadSource(const CliContext &c)
{
    SourceResult s;
    Seeds seeds;
    if (auto e = ReadSeed(c, seeds)) {
        s.error = e;
        return s;
    }
    if (c.Flag(QStringLiteral("source"))) {
        s.origin = PastMatchesOrigin::Clipboard;
        const QString path = c.Option(QStringLiteral("source"));
        QFile file;
        const bool opened = path == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                       : (file.setFileName(path), file.open(QIODevice::ReadOnly));
        if (!opened) {
            CommandOutcome o;
            o.messages << Tr(c.lang, "The source cannot be read: %1: %2", "Источник не читается: %1: %2")
                              .arg(path, file.errorString());
            o.exitCode = 1;
            s.error = o;
            return s;
        }
        // Read piece by piece: a huge source is cut at the row limit without being held whole.
        PastMatchesTextReader reader;
        QStringDecoder decode(QStringDecoder::Utf8);
        while (!reader.Full()) {
            const QByteArray chunk = file.read(1 << 20);
            if (chunk.isEmpty()) break;
            reader.Feed(QString(decode(chunk)));
        }
        const PastMatchesSource source = reader.Finish();
        const QString cap = PastMatchesCapMessage(source, c.lang);
        if (!cap.isEmpty()) s.messages << cap;
        s.rows = source.rows;
        return s;
    }
    // The forecast as `forecast` runs it.
    if (c.values.Bool(QStringLiteral("checkFilterFirstBall")) && c.values.Bool(QStringLiteral("checkFilterFirstLastAuto"))) {
        s.error = CommandUsageError(QStringLiteral("checkFilterFirstBall and checkFilterFirstLastAuto exclude each other; "
                                                   "set only one of them."));
        return s;
    }
    TMainPrognoz prognoz;
    const PrognozNewOutput made = RunNewPrognoz(prognoz, c.lottery, c.lang, c.draw, c.available, c.values,
                                                MakeFilterSources(c.lottery, StartupFirstLastAutoPercents()));
    s.messages << made.messages;
    const PrognozShowOutput shown =
        RunShowPrognoz(prognoz, c.lottery, c.lang, c.values.Int(QStringLiteral("sePrognozNumCombiShow")),
                       c.values.Bool(QStringLiteral("cbPrognozAuto")), seeds.Take(), made.filtersStatistic);
    s.messages << shown.messages;
    s.rows = prognoz.ExportTable();
    return s;
}

// `past-matches`: the source as "из Буфера" / "из Прогноза" shows it.
CommandOutcome PastMatchesCliCommand(const CliContext &c)
{
    SourceResult s = ReadSource(c);
    if (s.error) return *s.error;
    CommandOutcome o(ShowFilterSource(s.rows, s.origin));
    o.messages = s.messages;
    return o;
}

// `past-matches-filter`: the source, then "Показать". With --output FILE the filtered table is
// written as "в Буфер" puts it on the clipboard.
CommandOutcome PastMatchesFilterCliCommand(const CliContext &c)
{
    SourceResult s = ReadSource(c);
    if (s.error) return *s.error;
    std::optional<PastMatchesFilterOutput> f =
        FilterByPastMatches(c.lottery, c.draw, s.rows, PastMatchesOptions::FromValues(c.values));
    CommandOutcome o;
    o.messages = s.messages;
    if (!f) return o;
    o.report = std::move(f->report);
    if (c.Flag(QStringLiteral("output"))) {
        const QString path = c.Option(QStringLiteral("output"));
        QFile file(path);
        const QByteArray bytes = TableToText(f->filtered, QStringLiteral("\r\n")).toUtf8();
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush()) {
            o.messages << Tr(c.lang, "The table was not written: %1: %2", "Таблица не записана: %1: %2")
                              .arg(path, file.errorString());
            o.exitCode = 1;
        }
    }
    return o;
}

const CliOptionDef kSourceOption{.name = "source", .valueName = "FILE|-",
                                 .helpEng = "The table of tickets as the clipboard would hold it (one ticket a line), "
                                            "from FILE or, with -, standard input: \"из Буфера\". Without it the "
                                            "forecast runs (PanelPrognoz, --seed) and its shown table is taken: "
                                            "\"из Прогноза\"."};

} // namespace

std::vector<CommandDef> NetworkCommands()
{
    return {
        {.name = NetCreateCommand,
         .helpEng = "Neural network, \"Создать\": builds the training examples (frames of every number over "
                    "seNetOkno draws with at least seNetKadrMass drawn cells) and prints the message: examples, "
                    "targets 0 and 1.",
         .panels = {"PanelNeuralNet"},
         .options = {kSeedOption},
         .run = NetCreateCliCommand},
        {.name = NetForecastCommand,
         .helpEng = "Neural network, \"Прогноз\": a new network trained over the examples for seEpochs epochs, "
                    "then its output for every number of the next draw.",
         .panels = {"PanelNeuralNet"},
         .options = {kSeedOption},
         .run = NetForecastCliCommand},
        {.name = NetShowCommand,
         .helpEng = "Neural network, \"Создать\" then \"Показать\": the state of the new working network.",
         .panels = {"PanelNeuralNet"},
         .options = {kSeedOption},
         .run = NetShowCliCommand},
        {.name = NetObjectCommand,
         .helpEng = "Neural network object, \"Новая\" then \"Показать\" (type \"Повторы x4\": seRepeatsNumOtstup "
                    "outputs, four times as many inputs).",
         .panels = {"PanelNeuralNet"},
         .options = {kSeedOption},
         .run = NetObjectCliCommand},
        {.name = PastMatchesCommand,
         .helpEng = "Past matches, the source table: the forecast's shown table (\"из Прогноза\") or, with "
                    "--source, a table of tickets (\"из Буфера\").",
         .panels = {"PanelFilterFromLast", "PanelPrognoz"},
         .options = {kSourceOption, kSeedOption},
         .run = PastMatchesCliCommand},
        {.name = PastMatchesFilterCommand,
         .helpEng = "Past matches, \"Показать\": every ticket of the source with how many of the last W draws "
                    "matched it in 0, 1, 2 ... numbers; with checkFilterFromLastFilter only the tickets whose "
                    "counts lie in the groups of poleFilterFromLastFilter (\"0 / 1 .. 3 / ...\").",
         .panels = {"PanelFilterFromLast", "PanelPrognoz"},
         .options = {kSourceOption, kSeedOption,
                     {.name = "output", .valueName = "FILE",
                      .helpEng = "Also writes the kept tickets as \"в Буфер\" puts them on the clipboard."}},
         .run = PastMatchesFilterCliCommand},
    };
}
