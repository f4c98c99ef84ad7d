#pragma once
// drawmancer-cli: argument parsing, loading the draws file as the window does, running one
// command of the table in commands.cpp and printing its report.
#include <QStringList>

// Exit status of the command line.
enum CliExit { CliOk = 0, CliInvalidData = 1, CliUsage = 2 };

// Runs the command line (arguments[0] is the program name). Prints the report on standard
// output, messages and usage errors on standard error; returns the exit status.
int RunCli(const QStringList &arguments);
