#pragma once
// Slices (research): a slice is a block of Size consecutive numbers on the circle 1..N, one for
// every starting number (slice 44 of 6 of 45 with size 6 is 44 45 1 2 3 4). The Slice report
// shows, for every slice whose numbers have all been drawn recently enough (an active slice),
// how many of its numbers the next draw holds, the history of that count and its frequency and
// Markov tables; the TotalWin history lists, draw by draw, the counts of all active slices.
// The reports' own texts are fixed (the same in both languages); the frequency and Markov tables
// print their headings in the report language.
#include "common/lottery.h"
#include "common/report.h"
#include "common/types.h"

#include <optional>

class ControlValues;
struct PanelDef;

// ---- core computation ----------------------------------------------------------------------

// TSlice: Range[i] = Id + i for i = 0 .. Size-1, a value above N reduced by N (once).
struct TSlice {
    int Id = 0;
    int Size = 0;
    iArray Range;
    int Win = 0;
    int SliceType = 0; // always 0
    int MaxSkip = 0;
    bool IsTrue = true;

    TSlice(int sliceId, int sliceSize, int lottoN);
    void Rebuild() {} // does nothing
    // Win = MatchesWithDraw(Range, next) (0 for a draw not in the table); with MaxSkip > 0 the
    // slice is inactive as soon as one of its numbers has SkipOfNumber(number, next) > MaxSkip
    // (a number never drawn before, skip 0, never makes it inactive).
    void Refresh(const Lottery &lottery, int next);
};

// The N slices of size `size` with the given MaxSkip (Id = 1 .. N).
std::vector<TSlice> CreateSlices(int lottoN, int size, int maxSkip);

// The wins and the activity of every slice at each of the draws t-1, t-2, ..., t-count (row c
// for draw t-1-c), from one ascending pass over the draws: the same values as Refresh at each of
// these draws, without a backward search per number. `progress` (optional) may cancel: then
// std::nullopt.
struct SliceHistory {
    std::vector<iArray> wins;   // wins[c][s] for slice s (Id s + 1)
    std::vector<bArray> active; // active[c][s]
};
std::optional<SliceHistory> ComputeSliceHistory(const Lottery &lottery, const std::vector<TSlice> &slices, int t,
                                                int count, const ProgressFn &progress = {});

// ---- options, reports, panel -----------------------------------------------------------------

struct SliceOptions {
    int history = 100; // seSliceHistory, 1..9999 (H)
    int size = 6;      // seSliceSize, 3..20 (S)
    int maxSkip = 0;   // seSliceMaxSkip, 0..100
    static SliceOptions FromValues(const ControlValues &values);
};

// PrintSlicesReport for the analysed draw `draw`; `progress` (optional) gets (done, total) at a
// coarse grain and may cancel, which gives std::nullopt.
std::optional<Report> SliceReportTask(const Lottery &lottery, Lang lang, int draw, const SliceOptions &options,
                                      const ProgressFn &progress);
Report SliceReport(const Lottery &lottery, Lang lang, int draw, const SliceOptions &options);
// PrintSlicesTotalWinHistory, same contract.
std::optional<Report> SliceHistoryReportTask(const Lottery &lottery, int draw, const SliceOptions &options,
                                             const ProgressFn &progress);
Report SliceHistoryReport(const Lottery &lottery, int draw, const SliceOptions &options);

// ---- the panel and the window's glue

// menuSlice: AnalysisMode 0, PanelMain + PanelShowResult + PanelSlice, the view cleared; the
// next-draw limit stays as it is. The spins take effect at the next button press (seSliceHistory
// is a re-run control, of mode 0: nothing). Both reports run as long work (busy, progress,
// Cancel).
inline constexpr const char *SliceCommand = "slice";                // btnSliceShow
inline constexpr const char *SliceHistoryCommand = "slice-history"; // btnSliceTotalWinHistory

// PanelSlice as data ("Срезы (Slice)" in both languages).
const PanelDef &SlicePanelDef();
