#pragma once
// The Karnauh table (unit Karnauh, analysis mode 5), its Win.Total history and the Karnauh
// auto-filter that the forecast applies as filter 07.
//
// Every number gets a small signed score, its Karnauh value, from how often it was drawn in the
// window of W draws before draw t (H) and how long ago it was last drawn (S: 1 = in draw t-1,
// 0 = in no earlier draw of the table):
//   value = Round((H + 2) * (W - S + 2) / (H + 1)) - W - 1      (Round: halves to even)
// and, in every use, clamped to -10 .. +10. A number with S = 0 has no value: its table row is
// [0, 0], so it is listed as the number 0 in the row of value 0.
//
// No function here reads a widget or a global: the lottery, the language and the options are
// passed in; reports are returned as data (common/report.h).
#include "common/lottery.h"
#include "common/report.h"
#include "common/types.h"

#include <array>
#include <optional>
#include <vector>

class ControlValues;
struct PanelDef;

constexpr int KarnauhMinValue = -10;
constexpr int KarnauhMaxValue = 10;
constexpr int KarnauhRowCount = 21; // value rows -10 .. +10; row i holds value i - 10

// Number selection of comboKarnauhHotCold.
enum class KarnauhSelection { Available = 0, Hot = 1, Warm = 2, Cold = 3 };

// ---- core computation ----------------------------------------------------------------------

struct KarnauhValue {
    int value = 0;
    bool has = false; // false when S = 0 (no earlier draw of the table holds the number)
};
// GetKarnauhValue(Number, Tira, Okno): the unclamped value, computed literally (the window and
// the skip are scanned for this one number). okno < 1 gives no value.
KarnauhValue GetKarnauhValue(const Lottery &lottery, int number, int tira, int okno);
// The value for given counts: Round((h + 2) * (okno - skip + 2) / (h + 1)) - okno - 1.
int KarnauhValueOf(int h, qint64 skip, int okno);
// -10 .. +10.
int ClampKarnauhValue(int value);
// CreateKarnauhTable(Numbers, Tira, Okno, Clamp): one row [number, value] per element of
// `numbers`, in list order; [0, 0] for a number without a value. One backward pass over the
// draws serves all numbers.
iArray2D CreateKarnauhTable(const Lottery &lottery, const iArray &numbers, int tira, int okno,
                            bool clamp);
// The 21 value rows of a clamped table: row i = the numbers of value i - 10, ascending. Values
// outside -10 .. +10 are not placed.
iArray2D KarnauhValueRows(const iArray2D &table);

// The numbers of a selection for draw t: the available numbers (the same for every t; empty
// means 1..N), or the hot / warm / cold numbers of draw t (ClassifyHotWarmCold).
iArray KarnauhSelectionNumbers(const Lottery &lottery, KarnauhSelection sel, int tira,
                               const iArray &available);

// Per past draw d = t - 1 - j (j = 0 .. count - 1, newest first) and per value row i:
// size[j][i] = how many numbers of the selection for d have the clamped value i - 10 at d
// (numbers without a value count in row 10, as the table lists them as 0), hits[j][i] = how many
// of those are balls of d. One ascending pass with sliding window counts and last-seen draws:
// O((count + okno) * K + count * N) instead of count * N * okno. Shared by the ShowWin column
// and the Win.Total history.
struct KarnauhHistory {
    int tira = 0;
    int count = 0;
    std::vector<std::array<int, KarnauhRowCount>> hits;
    std::vector<std::array<int, KarnauhRowCount>> size;
};
// `progress` gets (done, count) every few draws and at the end; when it returns false the
// computation stops and the function returns std::nullopt.
std::optional<KarnauhHistory> ComputeKarnauhHistory(const Lottery &lottery, KarnauhSelection sel,
                                                    const iArray &available, int tira, int okno,
                                                    int count, const ProgressFn &progress = {});

// GetKarnauhWinHistory(Selection, Tira, Okno, Value, Count): `count` rows [hits, size] for the
// draws t - 1 .. t - count, newest first. A value outside -10 .. +10 gives rows [0, 0].
iArray2D GetKarnauhWinHistory(const Lottery &lottery, KarnauhSelection sel, const iArray &available,
                              int tira, int okno, int value, int count);
// The same rows taken from a computed history.
iArray2D KarnauhWinHistoryRows(const KarnauhHistory &history, int value);
// Round(sum(hits) / size / length(hits) * 100); 0 if hits is empty or size <= 0.
int GetKarnauhWinPercent(const iArray &hits, int size);

// CreateKarnauhAutoFilter(Tira, GroupSize): for the hot, warm and cold numbers of draw t, in
// that order, the value rows of their clamped table with window 10 * W10 (720 draws for 5 of 36,
// whatever the panel's window); a row becomes a group when groupSize == 2 and it holds exactly 2
// numbers ("= 2"), or groupSize == 3 and it holds more than 2 ("= 3+"). Any other groupSize gives
// no groups. Order: hot rows -10 .. +10, then warm, then cold.
iArray2D CreateKarnauhAutoFilter(const Lottery &lottery, int tira, int groupSize);
// The test of a combination against these groups, TestKarnauhAutoFilter (at most one number of
// every group), is the forecast's filter 07 (forecast/prognoz_filters.h).

// SetKarnauhParsec as a pure function: the new value of seKarnauhOkno when seKarnauhParsec
// becomes `parsec`, i.e. parsec * W10 (W10 = Round(10 * N / K); parsec 2 on 5 of 36 gives 144),
// kept inside the spin's range 1 .. 9999. The window writes it into seKarnauhOkno and re-runs
// the report (prRefreshResults).
int KarnauhOknoForParsec(int parsec, int lottoK, int lottoN);

// ---- options, reports, panel -----------------------------------------------------------------

// Options of the reports, read from PanelKarnauh, plus the available numbers of PanelMain.
struct KarnauhOptions {
    int history = 100;    // seKarnauhHistory (Count), 1..9999
    int okno = 100;       // seKarnauhOkno, 1..9999
    int parsec = 1;       // seKarnauhParsec, 1..20 (only read through KarnauhOknoForParsec)
    KarnauhSelection selection = KarnauhSelection::Available; // comboKarnauhHotCold
    bool showWin = false; // checkKarnauhShowWin
    bool winSort = true;  // checkKarnauhWinSort
    iArray available;     // the available numbers; normalised against N by the reports, empty
                          // means 1..N (FromValues parses poleSharyEnable)

    static KarnauhOptions FromValues(const ControlValues &values);
};

// PrintKarnauhTable: the report of mode 5 for the analysed draw `draw`. With ShowWin on it
// computes `history` past tables in one shared pass.
Report KarnauhReport(const Lottery &lottery, Lang lang, int draw, const KarnauhOptions &options);
// The same as long work: `progress` gets (done, total) at a coarse grain and may cancel, which
// gives std::nullopt (the caller keeps its previous results).
std::optional<Report> KarnauhReportTask(const Lottery &lottery, Lang lang, int draw,
                                        const KarnauhOptions &options, const ProgressFn &progress);

// PrintKarnauhWinTotalHistory: the Win.Total history report, same contract. The window puts
// the panel into the busy state while it runs.
Report KarnauhHistoryReport(const Lottery &lottery, Lang lang, int draw,
                            const KarnauhOptions &options);
std::optional<Report> KarnauhHistoryReportTask(const Lottery &lottery, Lang lang, int draw,
                                               const KarnauhOptions &options,
                                               const ProgressFn &progress);

// The report's bilingual texts: 0 table head, 1 column head, 2 win column head, 3 history head,
// 4 history column head, 10..13 selection names (" Available. ", " Hot. ", " Warm. ",
// " Cold. "); empty for any other id.
QString KarnauhText(int id, Lang lang);

// ---- the panel and the window's glue

constexpr int KarnauhAnalysisMode = 5;        // menuKarnauh, btnKarnauhRefresh, prRefreshResults
constexpr int KarnauhHistoryAnalysisMode = 0; // btnKarnauhWinTotalHistory sets AnalysisMode 0
// menuKarnauh: mode 5, shows PanelMain, PanelKarnauh, PanelShowResult, runs KarnauhReport.
// btnKarnauhRefresh: mode 5, KarnauhReport. btnKarnauhWinTotalHistory: mode 0 (no re-run on
// options), KarnauhHistoryReportTask with the busy state, progress and Cancel.
// Re-run: seKarnauhParsec -> seKarnauhOkno = KarnauhOknoForParsec, then prRefreshResults;
// comboKarnauhHotCold, checkKarnauhShowWin, checkKarnauhWinSort -> prRefreshResults; editing
// seKarnauhOkno or seKarnauhHistory does not re-run. The language switch resets
// comboKarnauhHotCold to item 0.
// CLI commands and report names (shell/reports.cpp, cli/commands.cpp).
inline constexpr const char *KarnauhCommand = "karnauh";                // KarnauhReport
inline constexpr const char *KarnauhHistoryCommand = "karnauh-history"; // KarnauhHistoryReport

// PanelKarnauh as data ("Karnauh." / "Карнаух.").
const PanelDef &KarnauhPanelDef();
