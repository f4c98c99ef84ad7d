#pragma once
// Skips (analysis mode 24): groups of numbers, how long ago each last fired, the Skips and the
// Skips Frequency reports and the Parsec button; the KENO researches (analyses/Keno.h) use the
// same machinery.
//
// A group of a type (FotonType) is `size` numbers of the available ones; it fires in a draw when
// at least `threshold` of its numbers are drawn. Its skip at draw `next` is the distance back to
// the latest earlier draw in which it fired (1 = draw next-1), 0 when it never fired.
//
// Skips are counted from one table of the draws as bits (one bit a draw, one row of words a
// number): the latest draw in which a group fired is the highest set bit of the words of its
// numbers combined (all of them ANDed, or a bit-sliced count against the threshold), found by
// going down the words from the draw: a few words a group instead of a scan of every draw, and
// the table (80 numbers x 10,000 draws = 100 KB) stays in the cache. Tests keep the literal
// group-by-group version (SkipOfGroup from every draw) and compare the two.
#include "common/lottery.h"
#include "common/report.h"
#include "common/types.h"

#include <cstdint>
#include <optional>
#include <vector>

class ControlValues;
struct PanelDef;
struct TFrequencyTable;

// FotonTypeValue(FotonType, What): What = 0 the group size, 1 the threshold, else 0; a code not
// among 11, 22, 33, 44, 23, 24, 34 gives 0.
int FotonTypeValue(int fotonType, int what);
// The FotonType of an item of cbSkipsDrop / comboKENOFotonTypeStat (0 Single .. 6 Drop 3.4);
// 0 for any other index.
int FotonTypeOfIndex(int index);

// TOtborFlash: the options of a set of groups.
struct TOtborFlash {
    int Next = 0;       // the draw for which skips are counted
    int Okno = 0;       // series length
    int FotonType = 22;
    bool StepsOn = false;
    bool StepsSort = false;
    bool SeriesOn = false;
};

// Groups at most and text of a Skips report at most; above them the report is refused with a
// message instead of taking gigabytes (four of 255 numbers are 172 million groups).
constexpr qint64 MaxSkipGroups = 20000000;
constexpr qint64 MaxSkipsReportBytes = 1000000000;

// ---- the fast engine ---------------------------------------------------------------------------

// The skips of every group of `size` positions of `numbers` (ascending, table order =
// lexicographic order of positions) at draw `next`; std::nullopt when cancelled or refused
// (groups or table above MaxSkipGroups).
std::optional<std::vector<int>> GroupSkipsAt(const Lottery &lottery, const iArray &numbers, int size,
                                             int threshold, int next, const ProgressFn &progress = {});

// The skip of every group fired in each draw b = next-1 .. next-history that lies in the table
// (the groups of `size` of b's drawn numbers among `numbers`, each with `threshold`), counted
// into a table of value -> count. std::nullopt when cancelled.
std::optional<std::vector<qint64>> FiredSkipCounts(const Lottery &lottery, const iArray &numbers, int size,
                                                   int threshold, int next, int history,
                                                   const ProgressFn &progress = {});

// A frequency count (tables/frequency.h) from a table of value -> count.
TFrequencyTable FrequencyFromCounts(const std::vector<qint64> &counts);

// ---- options, reports, panel -------------------------------------------------------------------

struct SkipsOptions {
    int history = 100;        // seSkipsHistory, 1..9999
    int typeIndex = 1;        // cbSkipsDrop, 0..6 (default Double)
    bool sort = false;        // checkSkipsLastSort
    bool filtered = false;    // checkSkipsLastFiltered
    QString filterText;       // poleSkipsLastFilter
    bool freqShow20 = false;  // checkSkipsFreqShow20
    bool freqSort = false;    // checkSkipsFreqSort
    iArray available;         // the available numbers (empty = 1..N)

    static SkipsOptions FromValues(const ControlValues &values);
};

struct SkipsOutcome {
    Report report;
    QString filterText;  // poleSkipsLastFilter in its normal form (only when filtered)
    bool rewriteFilter = false;
    QStringList messages; // a refusal
};

// PrintSkipsReport: every group with its skip, "X" when it fires in `draw`, its series.
// std::nullopt when cancelled.
std::optional<SkipsOutcome> SkipsReport(const Lottery &lottery, Lang lang, int draw, const SkipsOptions &options,
                                        const ProgressFn &progress = {});
// PrintSkipsFrequency.
std::optional<Report> SkipsFrequencyReport(const Lottery &lottery, Lang lang, int draw,
                                           const SkipsOptions &options, const ProgressFn &progress = {});
// Parsec: the new History of the type: MeanIntervalX10(size, threshold), divided by 10 (halves to
// even) while above 999, at most twice; 0 when there is none (the History then stays).
int SkipsParsec(int typeIndex, int lottoK, int lottoN);

// The report's bilingual texts: 0 the Skips heading, 1 the frequency title, 2 its value title.
QString SkipsText(int id, Lang lang);

// The line of one group: counter, group, skip, fire mark and the rest (`tail`).
QString SkipsGroupText(const iArray &group); // QuantumsString: 3 columns a number, padded to 15

constexpr int SkipsAnalysisMode = 24;
inline constexpr const char *SkipsCommand = "skips";
inline constexpr const char *SkipsFrequencyCommand = "skips-frequency";

// PanelSkips as data ("Skips." / "Пропуски.").
const PanelDef &SkipsPanelDef();
// PanelTreble: its "Forecast" button prints the KENO triplets; the rest has no command.
const PanelDef &TreblePanelDef();
