#pragma once
// Draw history and win counting: the analysed draw, reading the draws of a
// lottery, the Win of a group with a draw, skips and steps, WinCodes, the Win.Total cell and the
// history header/row texts. Free functions over `const Lottery&`; no state, no globals.
//
// Terms: draw D is the analysed draw (the caller's "next draw", FirstDrawNumber..NextDrawMax).
// A draw number outside the loaded table is a missing draw: it has no balls and Wins with it
// are 0. The Win of a group G with a draw is CountMatches(G, balls): how many elements of G were
// drawn (repeated elements of G count separately). Histories are listed newest first.
#include "common/lottery.h"
#include "common/types.h"
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

// ---- the analysed draw

// True when draw `draw` is in the table, i.e. its balls are known.
bool IsDrawKnown(const Lottery &lot, qint64 draw);
// The analysed draw clamped to FirstDrawNumber..NextDrawMax (the range of the next-draw spin).
int ClampAnalysedDraw(const Lottery &lot, qint64 draw);

// ---- allocation-free Win counting

// Counts the Win of one group with many draws without allocating: the multiplicity of every
// value 0..255 is kept in a table on the stack (N <= 255, so every ball of a checked lottery
// is in range); values outside 0..255 are handled by a scan. Keeps a pointer to `group`, which
// must outlive the counter.
class GroupCounter {
public:
    explicit GroupCounter(const iArray &group);
    // CountMatches(group, balls[0..n)): each group element counts once if it occurs among the
    // balls; repeated balls do not count twice.
    int Win(const int *balls, size_t n) const;
    // Win with a row of the draws table ([draw number, balls...]); nullptr (missing draw) is 0.
    int WinWithRow(const iArray *row) const;
    int Total() const { return int(group_->size()); }

private:
    const iArray *group_;
    std::array<int, 256> mult_{};
    bool hasOutside_ = false; // the group holds values outside 0..255
};

// ---- reading the draws

// The balls of draw `draw` in file order (sorted ascending if `sorted`); empty for a missing
// draw or an empty table.
iArray GetDrawBalls(const Lottery &lot, qint64 draw, bool sorted = false);
// The balls of draws lastDraw, lastDraw-1, ..., lastDraw-count+1 (lastDraw included),
// concatenated newest first; missing draws add nothing. Without keepRepeats the result is a
// set (duplicates removed, ascending).
iArray GetDrawsNumbers(const Lottery &lot, qint64 lastDraw, qint64 count, bool keepRepeats);
// The Win of `group` with draw `draw` (0 for a missing draw).
int MatchesWithDraw(const Lottery &lot, const iArray &group, qint64 draw);
// Sum of the draw's balls (0 for a missing draw); with dropLast the last ball in file order is
// left out.
int GetDrawSum(const Lottery &lot, qint64 draw, bool dropLast = false);
// How many of the draws lastDraw .. lastDraw-count+1 contain `number`.
int CountDrawsContaining(const Lottery &lot, int number, qint64 lastDraw, qint64 count);
// How many of the draws lastDraw .. lastDraw-count+1 have a Win of `group` of at least minWin.
int CountDrawsWithWin(const Lottery &lot, const iArray &group, qint64 lastDraw, qint64 count,
                      int minWin);

// ---- skips and histories

// Looking back from `draw` (itself excluded): 1 if `number` is in draw-1, 2 if first found in
// draw-2, ...; 0 if no earlier loaded draw contains it.
int SkipOfNumber(const Lottery &lot, int number, qint64 draw);
// Distance back from `draw` to the most recent earlier loaded draw whose Win of `group` is at
// least minWin; 0 if there is none.
int SkipOfGroup(const Lottery &lot, const iArray &group, qint64 draw, int minWin);
// For draws draw-1, draw-2, ..., draw-count (newest first), stopping at the first missing
// draw: the Win of `group` if it is at least minWin, else 0. May be shorter than `count`.
iArray WinHistory(const Lottery &lot, const iArray &group, qint64 draw, qint64 count, int minWin);
// The successive skips of `group` going back from `draw`: s = SkipOfGroup(draw - Sum); stop
// when s <= 0; append s; Sum += s; go on while Sum <= maxSpan. The first element is the current
// skip, the others the gaps between earlier hits, newest first; with sortRest all but the first
// are sorted ascending. `progress` (optional) gets (Sum, maxSpan) after each step; returning
// false stops early with the steps found so far.
iArray GroupSteps(const Lottery &lot, const iArray &group, qint64 draw, qint64 maxSpan,
                  bool sortRest, int minWin, const ProgressFn &progress = {});
// FormatInt(5, first) + "   ..   " + every other step followed by one blank;
// no steps: "    .   ..   ".
QString FormatSteps(const iArray &steps);

// ---- WinCodes: three Wins packed as 100*w1 + 10*w2 + w3

// 100*w1 + 10*w2 + w3; -1 if any digit is outside 0..9.
int CodeFromDigits(int w1, int w2, int w3);
// [code div 100, (code mod 100) div 10, code mod 10], digits outside 0..9 replaced by -1;
// [-1, -1, -1] for a negative code.
iArray CodeToDigits(int code);
// [Win of g1, Win of g2, Win of g3] with `balls`, each outside 0..9 replaced by -1; empty if
// `balls` is empty.
iArray WinCodeOfGroups(const iArray &g1, const iArray &g2, const iArray &g3, const iArray &balls);
// Three characters, each the digit if 0..9, otherwise "x"; "xxx" for fewer than three digits.
QString WinCodeToText(const iArray &digits);
// WinCodeToText(CodeToDigits(code)): 212 -> "212", 7 -> "007", -1 -> "xxx".
QString WinCodeText(int code);

// ---- Win.Total and history rows

// The Win.Total cell: PadLeft(2, win) + "." + total, padded on the right to 5 (" 0.5 ", " 2.12").
QString WinTotalCell(int win, int total);
// The current Win used for highlighting: the Win of `group` with draw D, or -1 when D has no
// balls (so nothing is highlighted). Print max(0, CurrentWin(...)) as the cell's Win.
int CurrentWin(const Lottery &lot, const iArray &group, qint64 draw);
// The history header of a history of depth `depth` before draw D: HistoryHeader(D-1, D-depth,
// ending, prefix) (report.h), e.g. "<29 blanks><-- <-- ## 99 - 90. Win.Total History <-- <--".
QString DrawHistoryHeader(qint64 draw, qint64 depth, const QString &ending,
                          const QString &prefix = QString(29, QLatin1Char(' ')));
// A history row of numbers: label + FormatNumbers(width, values) (values newest first).
QString HistoryRow(const QString &label, const iArray &values, int width);
// A history row of Win.Total cells: label + for every draw WinTotalCell(win, total) + "  ".
// Uses the shorter of the two arrays.
QString WinTotalHistoryRow(const QString &label, const iArray &wins, const iArray &totals);
