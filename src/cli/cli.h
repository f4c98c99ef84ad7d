#pragma once
// drawmancer-cli: argument parsing, loading the draws file as the window does, running one
// command of the table in commands.cpp and printing its report.
#include <QStringList>

// Exit status of the command line (listed in --help and the README).
enum CliExit {
    CliOk = 0,
    CliInvalidData = 1,  // invalid draws file or file name
    CliOutputFailed = 1, // the output could not be written (full disk, closed standard output)
    CliUsage = 2,
    CliNothingKept = 3,  // forecast refused, or no combination kept: nothing to print
};

// Runs the command line (arguments[0] is the program name). Prints the report on standard
// output, messages and usage errors on standard error; returns the exit status.
int RunCli(const QStringList &arguments);
