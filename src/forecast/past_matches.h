#pragma once
// Past matches (unit FilterFromLast, analysis mode 72, panel PanelFilterFromLast): a table of
// tickets (from the clipboard or the forecast's export table) is listed with, per ticket, how
// many of the last W draws matched it in exactly 0, 1, 2, ... numbers, and can be cut down to
// the tickets whose counts lie in given sets. A second report shows the same counts for the real
// results of recent draws. The tool's texts are Russian only.
//
// Counting is done with bit masks of the draws (N <= 255: four 64-bit words, one for N < 64)
// and split over the processor's cores; the counts are those of CountMatches, so a ticket with
// repeated numbers counts each repeat and numbers outside 1..N never match.
//
// Nothing here reads a widget, the clipboard or a global: the window and drawmancer-cli keep the
// source and filtered tables and pass them in.
#include "common/lottery.h"
#include "common/report.h"
#include "common/types.h"

#include <optional>

class ControlValues;
struct PanelDef;

// Rows read from a clipboard text at most (the clipboard export's limit), and numbers kept per
// row: a longer line is cut (the table's rows are padded to its longest row, so one line of
// garbage would otherwise widen every line of the report).
inline constexpr qint64 PastMatchesRowsLimit = 1000000;
inline constexpr int PastMatchesRowNumbersLimit = 64;

enum class PastMatchesOrigin { Clipboard, Forecast };

struct PastMatchesSource {
    iArray2D rows;
    bool rowsCapped = false;    // more non-empty lines than PastMatchesRowsLimit
    bool numbersCapped = false; // a line of more than PastMatchesRowNumbersLimit numbers
};
// TableFromClipboard: one row per line (LF, CR LF or CR) of the numbers of the line (runs of the
// digits 0-9; a run too large for a 32-bit integer is skipped), empty rows dropped, with the two
// caps above. Reads the text once, without copying it into lines.
PastMatchesSource PastMatchesTableFromText(const QString &text);
// The same read piece by piece (a file or standard input read in chunks): Feed the text in
// order; Full() says that the table is complete, so the rest need not be read.
class PastMatchesTextReader {
public:
    void Feed(QStringView text);
    bool Full() const { return source_.rowsCapped; }
    PastMatchesSource Finish();

private:
    void EndRun();
    void EndLine();
    PastMatchesSource source_;
    iArray row_;
    bool inRun_ = false, tooBig_ = false, afterCr_ = false;
    qint64 value_ = 0;
};
// The message shown when a cap was applied (empty when none was).
QString PastMatchesCapMessage(const PastMatchesSource &source, Lang lang);

// ShowFilterSource: the heading with the row count and every row, or the origin's "no table"
// line.
Report ShowFilterSource(const iArray2D &table, PastMatchesOrigin origin);

// GetMatchHistogram: size + 1 counters; for each draw e = d, d - 1, ..., d - w + 1 the counter
// of CountMatches(ticket, balls of e) grows when that number is at most size. A draw outside the
// table counts as 0 matches.
iArray GetMatchHistogram(const Lottery &lottery, const iArray &ticket, qint64 d, int size, int w);
// TestMatchHistogram: every group g that is not empty needs an entry g of the histogram whose
// value lies in the group (groups are sets, ascending).
bool TestMatchHistogram(const iArray &histogram, const iArray2D &groups);

struct PastMatchesOptions {
    int okno = 30;        // seFilterFromLastOkno (W), 1..9999
    bool filter = false;  // checkFilterFromLastFilter
    QString filterText;   // poleFilterFromLastFilter: groups "0 / 1 .. 3 / ..."
    int history = 20;     // seFilterFromLastHistory, 1..200
    static PastMatchesOptions FromValues(const ControlValues &values);
};

// FilterByPastMatches for the next draw P: the report, the kept rows and the filter field's
// normal text (written back only when the filter is on). std::nullopt when `progress` cancelled.
struct PastMatchesFilterOutput {
    Report report;
    iArray2D filtered;
    std::optional<QString> filterText;
};
std::optional<PastMatchesFilterOutput> FilterByPastMatches(const Lottery &lottery, int nextDraw, const iArray2D &source,
                                                           const PastMatchesOptions &options,
                                                           const ProgressFn &progress = {});

// ShowPastMatchesHistory for the next draw P.
Report PastMatchesHistoryReport(const Lottery &lottery, int nextDraw, const PastMatchesOptions &options);

// PanelFilterFromLast as data ("Совпадения в последних тиражах").
const PanelDef &PastMatchesPanelDef();

inline constexpr int PastMatchesAnalysisMode = 72;
inline constexpr const char *PastMatchesCommand = "past-matches";
inline constexpr const char *PastMatchesFilterCommand = "past-matches-filter";
inline constexpr const char *PastMatchesHistoryCommand = "past-matches-history";
