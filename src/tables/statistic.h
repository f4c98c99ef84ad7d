#pragma once
// Win statistic: how many combinations of a table matched 0, 1, 2, ... of the
// drawn numbers, printed with their shares, appended or inserted at a line of a report.
//
// Order: construct, ReLoad, set Zagolovok, Print. One object may be reloaded and printed again.
#include "common/report.h"
#include "common/types.h"
#include <QString>

class TWinStatistic {
public:
    QString Zagolovok;  // heading line, set by the caller before Print
    int TotalComb = 0;  // number of combinations tested
    iArray WinStat;     // WinStat[m] = combinations with exactly m matches, m = 0..M

    // Recounts from the combinations (one per row) and the drawn balls: M = min(longest row,
    // balls); a row's matches are CountMatches(row, balls), counted when <= M. `progress`
    // (optional) gets (rows done, rows) every few thousand rows; returning false cancels and
    // leaves the previous counts unchanged (the result is then false).
    bool ReLoad(const iArray2D &table, const iArray &balls, const ProgressFn &progress = {});
    // Prints Zagolovok, the total line and one line per m. iLine < 0 appends; iLine >= 0
    // inserts the lines as iLine, iLine + 1, ... (clamped to the end of the report).
    void Print(Report &r, int iLine, Lang lang) const;
};

// Bilingual texts: "Total Combinations    = " and "Count matches ".
enum class WinStatisticTextId { TotalCombinations, CountMatches };
QString WinStatisticText(WinStatisticTextId id, Lang lang);
