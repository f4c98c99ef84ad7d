#pragma once
// Triplets (research): groups of three numbers that lie close together on the circle 1..N. For
// numbers taken in a cyclic order the closing gap is the gap from the last one back around to
// the first; a group is compact when its closing gap is at least as large as each of its other
// gaps (ties count as compact): the numbers sit on an arc with the big empty part of the circle
// behind them. 44 45 2 (N = 45) is compact (gaps 1 and 2, closing gap 42); 1 20 40 is not (gaps
// 19 and 20, closing gap 6).
//
// The ticket report lists every ticket of K numbers of a random source with the compact windows
// of three neighbouring numbers it contains; the statistics count the distances and skips of the
// compact triplets drawn in a history of draws. All texts are Russian whatever the language
// (the frequency tables print their headings in the report language).
//
// The random source is drawn by the caller (GetRandomNumbers of the available numbers, shell
// floor), so the report is a pure function of it.
#include "common/lottery.h"
#include "common/report.h"
#include "common/types.h"

#include <optional>

class ControlValues;
struct PanelDef;

// ---- core computation ----------------------------------------------------------------------

// min(|a - b|, N - |a - b|).
int CircularDistance(int a, int b, int lottoN);
// The forward gaps of x1..xm (m >= 2): x(i+1) - xi, plus N when x(i+1) < xi, for i = 1..m-1;
// then, last, the closing gap: x1 + N - xm when x1 < xm, else x1 - xm.
iArray ForwardGaps(const iArray &x, int lottoN);
// False for fewer than two numbers; otherwise true when the closing gap is >= every other
// forward gap.
bool IsCompactGroup(const iArray &x, int lottoN);
// For every start p = 0 .. length-1 the window of m consecutive elements of `src` taken
// cyclically; the compact ones as rows, in order of p. Empty when src has fewer than m elements.
iArray2D CompactWindows(const iArray &src, int m, int lottoN);

// TmyTriplet.
struct TmyTriplet {
    iArray Balls;       // the three numbers
    iArray Diffs;       // circular distances of the pairs (1st,2nd), (1st,3rd), (2nd,3rd)
    iArray2D Pairs;     // those pairs
    int Next = 0;       // the draw looked from
    iArray SingleSkips; // SkipOfNumber of each number at Next
    iArray PairSkips;   // SkipOfGroup(pair, Next, 2) of each pair
    int Win = 0;        // how many of the three are drawn in Next
    bool Active = false;

    void Clear();
    // Clear; then, if newBalls has exactly three numbers and is compact, they become Balls with
    // their pairs and distances.
    void New(const iArray &newBalls, int lottoN);
    // Next = 0 and inactive; with Balls: Next = next, the skips appended, Win counted, active.
    void NewTiraRefresh(const Lottery &lottery, int next);
};

// ---- options, reports, panel -----------------------------------------------------------------

// More tickets than this are refused with a message that names their count: every ticket is a
// line (plus one per compact window), so C(Okno, K) for 20 of 80 with Okno 30 (30.045.015
// tickets) would take gigabytes.
constexpr qint64 TripletsMaxTickets = 1000000;
// A report text above this many characters is refused the same way (100 MB of text; tickets of
// many numbers have up to K compact windows each).
constexpr qint64 TripletsMaxChars = 50000000;

struct TripletsOptions {
    int okno = 12;    // seTripletsOkno, 1..9999: size of the random source
    int history = 10; // seTripletsHistory, 1..9999
    static TripletsOptions FromValues(const ControlValues &values);
};

// PrintTripletTickets for the analysed draw `draw` and the random source (sorted ascending by
// the caller; empty when more numbers were asked for than are available). Refuses, after the
// source line and "Тикеты:", above TripletsMaxTickets tickets or TripletsMaxChars characters.
// `progress` may cancel (std::nullopt). The caret stays at the end.
std::optional<Report> TripletTicketsReportTask(const Lottery &lottery, Lang lang, int draw, const iArray &source,
                                               const ProgressFn &progress);
Report TripletTicketsReport(const Lottery &lottery, Lang lang, int draw, const iArray &source);
// The refusal line for `tickets` tickets (C(Okno, K), as decimal digits, possibly beyond 64 bits)
// or, when `chars` > 0, for a text of that many characters.
QString TripletsRefusal(Lang lang, const QString &ticketDigits, qint64 chars = 0);

// PrintTripletStatistics: the nine frequency tables of the compact triplets drawn in the
// `history` draws before `draw`. The caret stays at the end.
std::optional<Report> TripletStatisticsReportTask(const Lottery &lottery, Lang lang, int draw,
                                                  const TripletsOptions &options, const ProgressFn &progress);
Report TripletStatisticsReport(const Lottery &lottery, Lang lang, int draw, const TripletsOptions &options);

// ---- the panel and the window's glue

// menuTriplets: the analysis mode stays; NextDrawMax limits seNextTira; PanelMain +
// PanelShowResult + PanelTriplets, the view cleared. "Обновить" prints the tickets of a new
// random source (drawmancer-cli --seed N repeats it), "История" the statistics.
inline constexpr const char *TripletsCommand = "triplets";                // btnTripletsShow
inline constexpr const char *TripletsHistoryCommand = "triplets-history"; // btnTripletsWinHistory

// PanelTriplets as data ("Триплеты (Triplets)" in both languages).
const PanelDef &TripletsPanelDef();
