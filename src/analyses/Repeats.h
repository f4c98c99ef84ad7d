#pragma once
// Repeats (analysis mode 8): how many numbers of a draw repeat the numbers of C earlier draws
// that end I draws before it. The previous set of draw d is the set of the numbers of draws
// d-I, d-I-1, ..., d-I-C+1; the draw's win is how many of its numbers lie in it, its total the
// size of the set. The main report shows the set for the analysed draw, the Win.Total and Win
// histories, their frequency and Markov tables; the Statistic prints the win history for every
// indent 1 .. M.
#include "common/lottery.h"
#include "common/report.h"
#include "common/types.h"

class ControlValues;
struct PanelDef;

struct RepeatsOptions {
    int history = 100;  // seRepeatsHistory, 1..9999
    int count = 1;      // seRepeatsCount (C), 1..99
    int otstup = 1;     // seRepeatsOtstup (I), 1..999
    int numOtstup = 10; // seRepeatsNumOtstup (M), 1..50
    int statSelect = 0; // seRepeatsStatSelect (V), 0..20
    bool select = false; // checkRepeatsStatSelect

    static RepeatsOptions FromValues(const ControlValues &values);
};

// Win and total of draw d with indent i and count c, from the draws table (literal).
struct RepeatsWin {
    int win = 0;
    int total = 0;
};
RepeatsWin RepeatsWinOf(const Lottery &lottery, qint64 d, int indent, int count);

// PrintRepeatsReport; the view keeps the caret at the end.
Report RepeatsReport(const Lottery &lottery, Lang lang, int draw, const RepeatsOptions &options);
// PrintRepeatsStatistic.
Report RepeatsStatisticReport(const Lottery &lottery, Lang lang, int draw, const RepeatsOptions &options);

constexpr int RepeatsAnalysisMode = 8;
inline constexpr const char *RepeatsCommand = "repeats";
inline constexpr const char *RepeatsStatisticCommand = "repeats-statistic";

// PanelLastTira as data ("Repeats." / "Повторы.").
const PanelDef &RepeatsPanelDef();
