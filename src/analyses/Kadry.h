#pragma once
// Frames (unit Kadry, analysis mode 20, CLI command `frames`).
//
// A frame ("кадр") is a small window cut out of the draws map: for a number b and a draw t it
// covers the Height draws before t (rows t-1 .. t-Height) and the Width numbers centred on b,
// wrapping from N to 1. Its mass is how many of its cells were drawn. The report splits the
// numbers 1..N for a draw into Frames+ (mass at least M: a busy neighbourhood) and Frames-
// (the rest) and shows the history of how many numbers of each list were drawn.
//
// The frame is also the input vector of the neural network: BuildKadr is its one entry point.
//
//     TKadr k;
//     k.Ball = 17; k.NumBallTira = 1200; k.Height = 5; k.Width = 5;
//     BuildKadr(lottery, k);
//     // k.InputVector: 25 entries 0/1, row i = draw 1199 - i, column j = number 17 + j - 2
//     // k.Output: 1 when 17 was drawn in draw 1200; k.Mass: the count of ones.
//
// Columns: c = b + j - Left for j = 0..W-1, then one wrap (c <= 0: c + N; c > N: c - N). A
// frame wider than 2N + 1 leaves some columns outside 1..N after that one wrap; such cells are
// never drawn and read 0. Draws outside the table read as rows of zeros.
#include "common/lottery.h"
#include "common/report.h"
#include "common/types.h"

#include <optional>

class ControlValues;
struct PanelDef;

// One frame. Set Ball, NumBallTira, Height and Width; BuildKadr fills the rest.
struct TKadr {
    int Ball = 0;        // b: the number at the centre
    int NumBallTira = 0; // t: the draw the frame looks back from
    int Height = 0;      // H: draws covered, t-1 .. t-H
    int Width = 0;       // W: numbers covered
    int Left = 0;        // columns left of the centre: (W-1)/2 for odd W, (W-2)/2 for even W
    int Mass = 0;        // count of 1 entries of InputVector
    iArray InputVector;  // W*H entries 0/1, row by row (row i = draw t-1-i, column j)
    int Output = 0;      // 1 if b is drawn in draw t, else 0 (0 when t is not in the table)
};

// (W-1)/2 for odd W, (W-2)/2 for even W; 0 for W < 2.
int KadrLeft(int width);

// Fills Left, Output, InputVector and Mass from Ball, NumBallTira, Height and Width. A Height or
// Width below 1 gives an empty InputVector and Mass 0. Cost O(Height * (Width + K)); the
// vector is reused when `kadr` already holds one of the right size.
void BuildKadr(const Lottery &lottery, TKadr &kadr);

// For b = 1..N ascending, the frame of b at draw t: b goes to `plus` if its mass is at least
// `mass`, else to `minus`. Literal (one BuildKadr per number).
void SplitByKadrMass(const Lottery &lottery, int tira, int height, int width, int mass, iArray &plus,
                     iArray &minus);

// The masses of every number 1..N at the draws firstTira .. lastTira, for the report and for any
// caller that needs many frames: one pass with sliding window sums, O((count + H) * N * W)
// instead of count * N * W * H. masses[k][b - 1] is the mass of b at draw firstTira + k. The
// result equals BuildKadr's Mass for each frame. `progress` gets (done, count) every few draws;
// false cancels and gives std::nullopt.
std::optional<std::vector<iArray>> KadrMasses(const Lottery &lottery, int firstTira, int lastTira, int height,
                                              int width, const ProgressFn &progress = {});

// ---- the report

// Options of the report, read from PanelKadry.
struct KadryOptions {
    int history = 100; // seKadryHistory (D), 1..9999
    int height = 5;    // seKadryHeight (H), 1..20
    int width = 5;     // seKadryWidth (W), 3..25 (the arrows step by 2; a typed even W is taken)
    int mass = 5;      // seKadryMass (M), 0..20

    static KadryOptions FromValues(const ControlValues &values);
};

// PrintFramesReport for the analysed draw `draw`.
Report FramesReport(const Lottery &lottery, Lang lang, int draw, const KadryOptions &options);
// The same as long work (history up to 9999 draws): std::nullopt when cancelled.
std::optional<Report> FramesReportTask(const Lottery &lottery, Lang lang, int draw, const KadryOptions &options,
                                       const ProgressFn &progress);

// The report's bilingual texts: 0 title, 1 column head, 2 "Frames+:" (13 wide), 3 "Frames-:",
// 4 history ending, 5 "Frames+:" (14 wide), 6 "Frames-:" (14 wide), 7 " Frames+", 8 " Frames-".
QString KadryText(int id, Lang lang);

// ---- the panel and the window's glue

constexpr int KadryAnalysisMode = 20; // menuKadry; seKadryHeight, seKadryWidth, seKadryMass re-run
inline constexpr const char *FramesCommand = "frames";

// PanelKadry as data ("Frames." / "Кадры.").
const PanelDef &KadryPanelDef();
