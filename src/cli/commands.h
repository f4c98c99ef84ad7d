#pragma once
// The commands of drawmancer-cli, in one table (commands.cpp, AllCommands()).
//
// HOW TO ADD A COMMAND (an analysis, a tool ...): add one row to the table in commands.cpp:
//
//     {.name = "hotcold",
//      .helpEng = "Hot, warm and cold numbers for the next draw.",
//      .panels = {"PanelHotCold"},                       // controls it reads: --set NAME=VALUE
//      .options = {{.name = "history", .valueName = "H", // optional friendly options; with
//                   .helpEng = "History depth.",         // .control the value goes into that
//                   .control = "seHotColdHistory"}},     // control (validated like --set)
//      .run = [](const CliContext &c) -> CommandOutcome {
//          return HotColdReport(c.lottery, c.lang, c.draw, HotColdOptions::FromValues(c.values));
//      }},
//
// The runner (cli.cpp) has already loaded FILE exactly as the window does (exit 1 when it is
// invalid, so a command always sees a valid, non-empty lottery), checked the draw, read the
// available numbers, validated every --set, and filled `values` (seNextTira and poleSharyEnable
// included). A command returns a Report (printed in the chosen --format) or a CommandOutcome
// with messages for standard error and an exit code. It never prints by itself.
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
    int exitCode = 0;         // 0 success, 1 invalid data, 2 usage error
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
    std::vector<const char *> panels;  // panels whose controls the command reads
    std::vector<CliOptionDef> options; // the command's own options
    const char *argsSyntax = "";       // extra positional arguments, "" when none are taken
    CommandFn run;
};

const std::vector<CommandDef> &AllCommands();
const CommandDef *FindCommand(const QString &name);
