#pragma once
// The ten stored interval sets of the Intervals analysis: settings-store sub-keys
// "Intervals\Set00" .. "Intervals\Set09", each with the string values "Interval_01" ..
// "Interval_12" (the edits' texts in their compact form; empty for an empty edit). Set 0 holds
// the intervals last used: the window stores it on every report and every Restart loads it.
#include "analyses/Intervals.h"

#include <QString>
#include <array>

using IntervalTexts = std::array<QString, IntervalCount>;

constexpr int IntervalSetCount = 10;

// "Intervals\Set00" .. "Intervals\Set09" (setNo clamped into 0..9).
QString IntervalsSetKey(int setNo);

// LoadIntervalsSet: the twelve texts as stored, not normalised; a missing key or value gives
// an empty text. A stored text longer than an edit holds (32767 characters) is cut there, as
// the edit would cut it, so the window and the command line see the same text.
IntervalTexts LoadIntervalsSet(int setNo);

// SaveIntervalsSet: normalises each text (ParseNumbersEdit against N) and stores them all.
struct IntervalsSetSaved {
    IntervalTexts texts; // the normal forms, for the edits
    QString error;       // empty when stored; otherwise the message to show (the system's error)
};
IntervalsSetSaved SaveIntervalsSet(int setNo, const IntervalTexts &texts, int lottoN, Lang lang);

// The edits' values for `--set seIntervalsSet=N` and the window's seIntervalsSet handler:
// editInterval01..12 -> the texts of set N.
std::vector<std::pair<QString, QString>> IntervalsSetControlValues(int setNo);
