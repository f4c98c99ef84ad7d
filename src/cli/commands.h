#pragma once
// The commands of drawmancer-cli, in one table (commands.cpp, AllCommands()).
//
// Every report of the reports table (shell/reports.h, AllReports) is a command of the same name
// without a row here: it prints what the window shows for the same draw, available numbers,
// language and controls, through the same function. A row here only adds what is particular
// to the command line: its help text and friendly options that stand for controls:
//
//     {.name = HotColdCommand,
//      .helpEng = "Hot, warm and cold numbers for the next draw.",
//      .options = {{.name = "history", .valueName = "H", // --history H sets the control
//                   .helpEng = "History depth.",         // (validated like --set)
//                   .control = "seHotColdHistory"}},
//      .report = HotColdCommand},
//
// Commands that are not reports (check, draws, forecast) give their own `run`.
//
// The runner (cli.cpp) has already loaded FILE exactly as the window does (exit 1 when it is
// invalid, so a command always sees a valid, non-empty lottery), checked the draw, read the
// available numbers, validated every --set, and filled `values`: the controls the user set
// (--set, friendly options), seNextTira and poleSharyEnable, and every control the window's
// start sequence derives from the lottery (ApplyStartControlValues). A command returns a Report
// (printed in the chosen --format) or a CommandOutcome with messages for standard error and an
// exit code. It never prints by itself.
#include "common/lottery.h"
#include "common/report.h"
#include "common/types.h"
#include "shell/panels.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct CliContext {
    const Lottery &lottery;       // valid and non-empty
    Lang lang;
    int draw;                     // the next draw D, firstDrawNumber .. nextDrawMax
    iArray available;             // the available numbers (a set; all 1..N when none given)
    QString availableText;        // the field's normal text (" 1 2 3 ")
    const ControlValues &values;  // defaults, --set values, friendly options, seNextTira, ...
    QHash<QString, QString> options; // the command's own options that were given: name -> value
                                     // ("1" for a flag)
    QStringList args;             // extra positional arguments after COMMAND

    bool Flag(const QString &name) const { return options.contains(name); }
    QString Option(const QString &name, const QString &def = QString()) const
    {
        return options.value(name, def);
    }
};

struct CommandOutcome {
    Report report;            // printed on standard output in the chosen format
    QStringList messages;     // printed on standard error; "\r" starts a new line
    int exitCode = 0;         // 0 success, 1 invalid data, 2 usage error, 3 nothing kept
    CommandOutcome() = default;
    CommandOutcome(Report r) : report(std::move(r)) {} // NOLINT: a command may just return a report
};
// A usage error found by a command (bad extra argument ...): exit code 2 with the message.
CommandOutcome CommandUsageError(const QString &message);

using CommandFn = std::function<CommandOutcome(const CliContext &)>;

struct CliOptionDef {
    const char *name;            // long option name without "--"; commands may share a name
                                 // (--history) if all of them take a value, or none does
    const char *valueName = "";  // empty for a flag
    const char *helpEng = "";
    const char *control = "";    // when set: the value is written into this control
};

struct CommandDef {
    const char *name;
    const char *helpEng;
    std::vector<const char *> panels;  // panels whose controls the command reads (a report's
                                       // command takes those of its report)
    std::vector<CliOptionDef> options; // the command's own options
    const char *argsSyntax = "";       // extra positional arguments, "" when none are taken
    CommandFn run;                     // empty for a report's command
    const char *report = "";           // the report of AllReports it prints, "" when none
};

// The rows of the table followed by a command for every report that has no row.
const std::vector<CommandDef> &AllCommands();
const CommandDef *FindCommand(const QString &name);
// Runs a command: its own `run`, or the function of its report.
CommandOutcome RunCommand(const CommandDef &command, const CliContext &context);
