#pragma once
// Small checks of drawmancer-cli kept apart from the argument parsing: writing the output with
// every write checked, and reading the numbers of its own options.
#include "forecast/prognoz_filters.h"
#include <QString>
#include <cstdio>

// Call first in main: a standard descriptor (0, 1, 2) that the caller closed is taken by
// /dev/null, so that no file the program opens later lands on it and receives the report; the
// output then still fails as written to a closed descriptor.
void GuardStandardDescriptors();

// Writes text (UTF-8) to f and flushes it. False, with the system's error text in `why`, when
// any of it could not be written (a full disk, a closed descriptor).
bool WriteChecked(std::FILE *f, const QString &text, QString *why = nullptr);

// --firstlast-auto P1,P2,P3: exactly three whole numbers 0..100, separated by commas, semicolons
// or blanks. A sign or a number outside 0..100 is refused (not read as another number).
bool ParseFirstLastAutoOption(const QString &text, FirstLastAutoPercents *percents);
