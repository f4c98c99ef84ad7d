// drawmancer-cli: parses the arguments, loads FILE exactly as the window does, runs one command
// of the table (commands.cpp) and prints its report in the chosen format.
#include "cli/cli.h"

#include "charts/charts.h"
#include "cli/cli_checks.h"
#include "cli/commands.h"
#include "common/arrays.h"
#include "common/report.h"
#include "shell/drawsfile.h"
#include "shell/panels.h"
#include "shell/reports.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_WIN
#include <io.h>
#define DM_ISATTY(fd) _isatty(fd)
#define DM_FILENO(f) _fileno(f)
#else
#include <unistd.h>
#define DM_ISATTY(fd) isatty(fd)
#define DM_FILENO(f) fileno(f)
#endif

namespace {

const QString kProgram = QStringLiteral("drawmancer-cli");

void Write(FILE *f, const QString &text) { WriteChecked(f, text); }

// The report (or help) on standard output; output that cannot be written is a failure, said on
// standard error: the status then is 1 whatever the command's own was.
int WriteOutput(const QString &text, int status)
{
    QString why;
    if (WriteChecked(stdout, text, &why)) return status;
    Write(stderr, kProgram + QStringLiteral(": cannot write the output: ") + why + QLatin1Char('\n'));
    return CliOutputFailed;
}

// A message as the window shows it in a box: the sentences of a composed message (joined by a
// carriage return) each on a line of their own.
void WriteMessage(const QString &message)
{
    Write(stderr, message.split(QLatin1Char('\r')).join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

int UsageError(const QString &message)
{
    Write(stderr, kProgram + QStringLiteral(": ") + message + QStringLiteral("\nTry '") + kProgram +
                      QStringLiteral(" --help' for more information.\n"));
    return CliUsage;
}

enum class Format { Text, Ansi, Html, Json };

bool ParseFormat(const QString &text, Format *f)
{
    if (text == QLatin1String("text")) *f = Format::Text;
    else if (text == QLatin1String("ansi")) *f = Format::Ansi;
    else if (text == QLatin1String("html")) *f = Format::Html;
    else if (text == QLatin1String("json")) *f = Format::Json;
    else return false;
    return true;
}

// ANSI colours by default only on a terminal, and never when NO_COLOR is set (non-empty).
Format DefaultFormat()
{
    if (DM_ISATTY(DM_FILENO(stdout)) && qEnvironmentVariableIsEmpty("NO_COLOR")) return Format::Ansi;
    return Format::Text;
}

QString Render(const Report &r, Format f, const QString &title)
{
    switch (f) {
    case Format::Text: return RenderText(r);
    case Format::Ansi: return RenderAnsi(r);
    case Format::Html: return RenderHtml(r, title);
    case Format::Json: return RenderJson(r);
    }
    return RenderText(r);
}

bool IsOptionControl(CtlKind k)
{
    return k == CtlKind::Spin || k == CtlKind::Check || k == CtlKind::Edit || k == CtlKind::Combo ||
           k == CtlKind::Radio;
}

// One help line per option control of a panel: name, accepted values, default, caption.
QStringList ControlHelpLines(const PanelDef &panel)
{
    QStringList lines;
    const ControlDef *label = nullptr; // the label just before a control names it
    for (const ControlDef &c : panel.controls) {
        if (c.kind == CtlKind::Label) {
            label = &c;
            continue;
        }
        const ControlDef *before = label;
        label = nullptr;
        if (c.kind == CtlKind::Button && IsEditButton(QLatin1String(c.name))) {
            // A button that rewrites an edit is clicked by --set NAME=1 at its place on the line.
            lines << QStringLiteral("      ") + QString::fromLatin1(c.name).leftJustified(28) +
                         QStringLiteral(" 1 clicks it at that point of the command line. ") + QString::fromUtf8(c.eng);
            continue;
        }
        if (!IsOptionControl(c.kind)) continue;
        QString values;
        switch (c.kind) {
        case CtlKind::Spin:
            values = (c.min == 0 && c.max == 0) ? QStringLiteral("number")
                                                : QStringLiteral("%1..%2").arg(c.min).arg(c.max);
            break;
        case CtlKind::Check: values = QStringLiteral("0|1"); break;
        case CtlKind::Radio:
            values = QStringLiteral("0|1");
            if (*c.group) values += QStringLiteral(" (group %1)").arg(QLatin1String(c.group));
            break;
        case CtlKind::Combo: {
            const QStringList items = ComboItems(c, Lang::Eng);
            QStringList numbered;
            for (qsizetype i = 0; i < items.size(); ++i)
                numbered << QStringLiteral("%1=%2").arg(i).arg(items[i]);
            values = numbered.isEmpty() ? QStringLiteral("index") : numbered.join(QStringLiteral(", "));
            break;
        }
        default: values = QStringLiteral("text"); break;
        }
        if (c.disabled) values += QStringLiteral(" (shown disabled: only 0)");
        if (c.name == QLatin1String("seNextTira")) values += QStringLiteral(" (the same as --draw)");
        if (c.name == QLatin1String("poleSharyEnable")) values += QStringLiteral(" (the same as --available)");
        QString caption = QString::fromUtf8(c.eng);
        if (caption.isEmpty() && before && c.sameRow) caption = QString::fromUtf8(before->eng);
        if (caption.isEmpty()) caption = QString::fromUtf8(c.hintEng);
        const QString rule = StartValueRule(QLatin1String(c.name));
        const QString def = rule.isEmpty() ? QStringLiteral("\"%1\"").arg(QString::fromUtf8(c.def)) : rule;
        QString line = QStringLiteral("      ") + QString::fromLatin1(c.name).leftJustified(28) +
                       QStringLiteral(" %1, default %2").arg(values, def);
        if (!caption.isEmpty()) line += QStringLiteral(". ") + caption;
        lines << line;
    }
    return lines;
}

// Text wrapped at 100 columns with the given indent, each line ended by "\n".
QString Wrapped(const QString &text, int indent)
{
    const QString pad(indent, QLatin1Char(' '));
    QString out, line = pad;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (line.size() > indent && line.size() + 1 + word.size() > 100) {
            out += line + QLatin1Char('\n');
            line = pad;
        }
        if (line.size() > indent) line += QLatin1Char(' ');
        line += word;
    }
    return out + line + QLatin1Char('\n');
}

QString CommandsHelp()
{
    QString h = QStringLiteral("\nCommands:\n");
    for (const CommandDef &cmd : AllCommands()) {
        QString head = QStringLiteral("  ") + QLatin1String(cmd.name);
        for (const CliOptionDef &o : cmd.options) {
            head += QStringLiteral(" [--") + QLatin1String(o.name);
            if (*o.valueName) head += QLatin1Char(' ') + QLatin1String(o.valueName);
            head += QLatin1Char(']');
        }
        if (*cmd.argsSyntax) head += QLatin1Char(' ') + QLatin1String(cmd.argsSyntax);
        h += head + QLatin1Char('\n');
        h += Wrapped(QString::fromUtf8(cmd.helpEng), 6);
        for (const CliOptionDef &o : cmd.options) {
            QString line = QStringLiteral("      --") + QLatin1String(o.name);
            if (*o.valueName) line += QLatin1Char(' ') + QLatin1String(o.valueName);
            h += line + QLatin1Char('\n');
            QString help = QString::fromUtf8(o.helpEng);
            if (*o.control) help += QStringLiteral(" Sets %1.").arg(QLatin1String(o.control));
            h += Wrapped(help, 10);
        }
        for (const char *panelName : cmd.panels) {
            const PanelDef *panel = FindPanelDef(QLatin1String(panelName));
            if (!panel) continue;
            h += QStringLiteral("    Controls of %1 (--set NAME=VALUE):\n").arg(QLatin1String(panelName));
            for (const QString &l : ControlHelpLines(*panel)) h += l + QLatin1Char('\n');
        }
    }
    h += QStringLiteral(
        "\nFILE's name gives K and N (5x36.txt, 6 of 45.txt). Messages that the window shows in a\n"
        "box go to standard error, one sentence a line.\n"
        "\nExit status:\n"
        "  0  success\n"
        "  1  invalid draws file or file name, or the output could not be written\n"
        "  2  usage error (also a --draw outside the file's draws)\n"
        "  3  forecast: refused (too many combinations) or no combination kept\n");
    return h;
}

} // namespace

int RunCli(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Loads the draws FILE exactly as the Drawmancer window does, runs COMMAND and prints its\n"
        "report."));
    const QCommandLineOption helpOpt(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                     QStringLiteral("Shows this help: the options, the commands and "
                                                    "the controls each command reads."));
    const QCommandLineOption versionOpt(QStringLiteral("version"), QStringLiteral("Shows the version."));
    const QCommandLineOption langOpt(QStringLiteral("lang"),
                                     QStringLiteral("Language of reports and messages (default eng)."),
                                     QStringLiteral("eng|rus"), QStringLiteral("eng"));
    const QCommandLineOption drawOpt(QStringLiteral("draw"),
                                     QStringLiteral("The next draw D, from the first draw of FILE to the "
                                                    "last + 1 (the default)."),
                                     QStringLiteral("D"));
    const QCommandLineOption availableOpt(QStringLiteral("available"),
                                          QStringLiteral("The available numbers (default: all 1..N)."),
                                          QStringLiteral("TEXT"));
    const QCommandLineOption setOpt(QStringLiteral("set"),
                                    QStringLiteral("Sets a panel control by its name (repeatable); "
                                                   "the commands list their controls below."),
                                    QStringLiteral("CONTROL=VALUE"));
    const QCommandLineOption formatOpt(QStringLiteral("format"),
                                       QStringLiteral("How the report is printed: text, ansi (colours; "
                                                      "the default on a terminal unless NO_COLOR is "
                                                      "set), html (a standalone page) or json (lines "
                                                      "and highlight spans)."),
                                       QStringLiteral("text|ansi|html|json"));
    parser.addOption(helpOpt);
    parser.addOption(versionOpt);
    parser.addOption(langOpt);
    parser.addOption(drawOpt);
    parser.addOption(availableOpt);
    parser.addOption(setOpt);
    parser.addOption(formatOpt);
    const QCommandLineOption chartOpt(QStringLiteral("chart"),
                                      QStringLiteral("Also writes the report's charts into one PNG image "
                                                     "(no display needed)."),
                                      QStringLiteral("FILE.png"));
    parser.addOption(chartOpt);

    // The commands' own options, each name registered once (commands may share a name); they
    // are listed under their commands in the help, not among the global options.
    QHash<QString, QString> optionValueName; // name -> value name ("" for a flag)
    for (const CommandDef &cmd : AllCommands()) {
        for (const CliOptionDef &o : cmd.options) {
            const QString name = QLatin1String(o.name);
            if (optionValueName.contains(name)) continue;
            optionValueName.insert(name, QLatin1String(o.valueName));
            QCommandLineOption opt(name, QString::fromUtf8(o.helpEng), QLatin1String(o.valueName));
            opt.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(opt);
        }
    }
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("The draws file; its name gives K and N (6x45.txt)."));
    parser.addPositionalArgument(QStringLiteral("COMMAND"), QStringLiteral("One of the commands below."),
                                 QStringLiteral("COMMAND [ARGS...]"));

    if (!parser.parse(arguments)) return UsageError(parser.errorText());
    if (parser.isSet(helpOpt)) {
        return WriteOutput(parser.helpText() + CommandsHelp(), CliOk);
    }
    if (parser.isSet(versionOpt)) return WriteOutput(kProgram + QStringLiteral(" 3.13\n"), CliOk);

    // ---- everything that can be checked without the file
    const QStringList positional = parser.positionalArguments();
    if (positional.size() < 2) return UsageError(QStringLiteral("FILE and COMMAND are required."));
    const QString path = positional[0];
    const QString commandName = positional[1];
    const QStringList extraArgs = positional.mid(2);

    const QString langText = parser.value(langOpt);
    if (langText != QLatin1String("eng") && langText != QLatin1String("rus"))
        return UsageError(QStringLiteral("--lang takes eng or rus, not \"%1\".").arg(langText));
    const Lang lang = LangFromCode(langText);

    Format format = DefaultFormat();
    if (parser.isSet(formatOpt) && !ParseFormat(parser.value(formatOpt), &format))
        return UsageError(QStringLiteral("--format takes text, ansi, html or json, not \"%1\".")
                              .arg(parser.value(formatOpt)));

    const CommandDef *cmd = FindCommand(commandName);
    if (!cmd) {
        QStringList names;
        for (const CommandDef &c : AllCommands()) names << QLatin1String(c.name);
        return UsageError(QStringLiteral("unknown command \"%1\"; the commands are: %2.")
                              .arg(commandName, names.join(QStringLiteral(", "))));
    }
    if (!extraArgs.isEmpty() && !*cmd->argsSyntax)
        return UsageError(QStringLiteral("unexpected argument \"%1\" after command %2.")
                              .arg(extraArgs.first(), commandName));

    ControlValues values;
    // The command's own options; an option of another command is a usage error.
    QHash<QString, QString> cmdOptions;
    QSet<QString> ownNames;
    for (const CliOptionDef &o : cmd->options) ownNames.insert(QLatin1String(o.name));
    for (auto it = optionValueName.constBegin(); it != optionValueName.constEnd(); ++it) {
        if (!parser.isSet(it.key())) continue;
        if (!ownNames.contains(it.key()))
            return UsageError(QStringLiteral("--%1 is not an option of command %2.").arg(it.key(), commandName));
        cmdOptions.insert(it.key(), it.value().isEmpty() ? QStringLiteral("1") : parser.value(it.key()));
    }

    // --set NAME=VALUE, validated against the panel tables. seNextTira and poleSharyEnable are the
    // same as --draw and --available.
    bool drawGiven = parser.isSet(drawOpt);
    QString drawText = parser.value(drawOpt);
    bool availableGiven = parser.isSet(availableOpt);
    QString availableInput = parser.value(availableOpt);
    // The --set assignments in command-line order, buttons included: a click (--set BUTTON=1)
    // runs its handler at its place, once the file is loaded.
    std::vector<std::pair<QString, QString>> setOrder;
    for (const QString &assignment : parser.values(setOpt)) {
        const qsizetype eq = assignment.indexOf(QLatin1Char('='));
        if (eq <= 0)
            return UsageError(QStringLiteral("--set takes CONTROL=VALUE, not \"%1\".").arg(assignment));
        const QString name = assignment.left(eq).trimmed();
        const QString value = assignment.mid(eq + 1);
        if (IsEditButton(name)) {
            // A click at this point: later --set values see the rewritten edit.
            if (value.trimmed() == QLatin1String("1")) {
                ControlValues sofar; // the values set before this click
                for (const auto &[n, v] : setOrder) sofar.Set(n, v);
                for (const auto &[edit, text] : ButtonEditValues(name, sofar))
                    setOrder.push_back({edit, text}); // replayed in order below
                continue;
            }
            if (value.trimmed() == QLatin1String("0")) continue;
            return UsageError(QStringLiteral("--set %1: %2 is a button: 1 clicks it, not \"%3\".").arg(assignment, name, value));
        }
        if (const ControlDef *def = FindControlDef(name); def && def->kind == CtlKind::Button) {
            if (!IsClickableButton(name))
                return UsageError(QStringLiteral("--set %1: %2 cannot be clicked from the command line.").arg(assignment, name));
            if (value.trimmed() != QLatin1String("1"))
                return UsageError(QStringLiteral("--set %1: a button takes 1 (a click), not \"%2\".").arg(assignment, value));
            setOrder.push_back({name, value});
            continue;
        }
        const QString error = ValidateControlValue(name, value);
        if (!error.isEmpty()) return UsageError(QStringLiteral("--set %1: %2.").arg(assignment, error));
        if (name == QLatin1String("seNextTira")) {
            if (drawGiven) return UsageError(QStringLiteral("the draw is given twice (--draw, --set seNextTira)."));
            drawGiven = true;
            drawText = value;
        } else if (name == QLatin1String("poleSharyEnable")) {
            if (availableGiven)
                return UsageError(
                    QStringLiteral("the available numbers are given twice (--available, --set poleSharyEnable)."));
            availableGiven = true;
            availableInput = value;
        } else {
            setOrder.push_back({name, value});
        }
    }
    // Friendly options that stand for a control.
    for (const CliOptionDef &o : cmd->options) {
        if (!*o.control || !cmdOptions.contains(QLatin1String(o.name))) continue;
        const QString value = cmdOptions.value(QLatin1String(o.name));
        const QString error = ValidateControlValue(QLatin1String(o.control), value);
        if (!error.isEmpty()) return UsageError(QStringLiteral("--%1 %2: %3.").arg(QLatin1String(o.name), value, error));
        setOrder.push_back({QLatin1String(o.control), value});
    }

    qint64 drawValue = 0;
    if (drawGiven) {
        int v = 0; // a number of any length: past the int range it is simply outside the draws
        if (!ParseIntSaturating(drawText, &v))
            return UsageError(QStringLiteral("--draw takes a whole number, not \"%1\".").arg(drawText));
        drawValue = v;
    }

    // ---- the file, exactly as the window loads it
    const FileNameLottery name = ReadLotteryFromFileName(path);
    if (!name.ok) {
        WriteMessage(FileNameErrorMessage(lang));
        return CliInvalidData;
    }
    // The window keeps the file by its full path and names it so in its messages.
    // Only `draws` prints a memo view (of an invalid file); the others need none.
    const LoadResult load = LoadDrawsFile(QFileInfo(path).absoluteFilePath(), name.K, name.N, lang,
                                          commandName == QLatin1String("draws"));
    for (const QString &m : load.messages) WriteMessage(m);
    if (!load.valid) {
        // The Draws panel still shows an invalid file "In draw order", for correction; `draws`
        // prints that view too (the sorted view stays empty). The exit status says it is invalid.
        if (commandName == QLatin1String("draws") && !cmdOptions.contains(QStringLiteral("sorted"))) {
            Report view;
            view.Load(load.memoLines);
            return WriteOutput(Render(view, format, name.title + QStringLiteral(" -- ") + commandName),
                               CliInvalidData);
        }
        return CliInvalidData;
    }
    const Lottery &lottery = load.lottery;

    int draw = lottery.nextDrawMax;
    if (drawGiven) {
        if (drawValue < lottery.firstDrawNumber || drawValue > lottery.nextDrawMax)
            return UsageError(QStringLiteral("--draw %1 is outside the draws of the file: %2 .. %3 (the "
                                             "last draw + 1).")
                                  .arg(drawText.trimmed())
                                  .arg(lottery.firstDrawNumber)
                                  .arg(lottery.nextDrawMax));
        draw = int(drawValue);
    }
    const Edited<iArray> available =
        GetAvailableNumbers(availableGiven ? availableInput : ResetAvailableNumbersText(lottery.N), lottery.N);
    values.SetInt(QStringLiteral("seNextTira"), draw);
    values.Set(QStringLiteral("poleSharyEnable"), available.text);
    // The controls set, in command-line order (friendly options last), each with its change
    // handler, as turning, typing and clicking one after another would run them: a click
    // (--set BUTTON=1) runs its handler at its place; a handler's value stands unless the user
    // sets that control later on the line.
    for (size_t k = 0; k < setOrder.size(); ++k) {
        const ControlDef *def = FindControlDef(setOrder[k].first);
        if (!def || def->kind != CtlKind::Button) values.Set(setOrder[k].first, setOrder[k].second);
        for (const auto &[other, v] : ControlHandlerValues(setOrder[k].first, values, lottery)) {
            const bool later = std::any_of(setOrder.begin() + qsizetype(k) + 1, setOrder.end(),
                                           [&other](const auto &p) { return p.first == other; });
            if (!later) values.Set(other, v);
        }
    }
    // The controls the window's start sequence derives from the lottery, unless given.
    ApplyStartControlValues(lottery, values);

    const CliContext context{lottery, lang, draw, available.value, available.text, values, cmdOptions, extraArgs};
    const CommandOutcome outcome = RunCommand(*cmd, context);
    if (outcome.exitCode == CliUsage) return UsageError(outcome.messages.join(QLatin1Char('\n')));
    for (const QString &m : outcome.messages) WriteMessage(m);
    const QString title = name.title + QStringLiteral(" -- ") + commandName;
    int status = outcome.exitCode;
    if (format == Format::Text) {
        // Streamed: a report of hundreds of megabytes is never held twice. Every write is
        // checked; output that cannot be written is a failure, said on standard error.
        QString why;
        bool failed = !WriteChecked(stdout, QString(), &why); // a standard output closed at start
        if (!failed) {
            errno = 0;
            WriteRenderedText(outcome.report, [&failed](const char *data, qsizetype size) {
                if (!failed && std::fwrite(data, 1, size_t(size), stdout) != size_t(size)) failed = true;
            });
            if (std::fflush(stdout) != 0 || std::ferror(stdout)) failed = true;
            if (failed) why = QString::fromLocal8Bit(std::strerror(errno ? errno : EIO));
        }
        if (failed) {
            Write(stderr, kProgram + QStringLiteral(": cannot write the output: ") + why + QLatin1Char('\n'));
            return CliOutputFailed;
        }
    } else {
        status = WriteOutput(Render(outcome.report, format, title), outcome.exitCode);
        if (status != outcome.exitCode) return status; // the output could not be written
    }
    if (parser.isSet(chartOpt)) {
        QString error;
        if (!WriteChartsImage(outcome.report.Charts(), parser.value(chartOpt), &error)) {
            WriteMessage(QStringLiteral("%1: %2").arg(parser.value(chartOpt), error));
            return outcome.exitCode == CliOk ? CliInvalidData : outcome.exitCode;
        }
    }
    return status;
}
