#pragma once
// The martingale table ("Догон"): a series of bets on one outcome with fixed odds O, the stake
// raised at every step so that a win at that step brings the wanted profit D over everything
// spent so far. Computed in 64-bit integers: a series whose figures would leave that range stops
// at that step with a closing line instead of printing wrapped numbers.
#include "common/arrays.h"
#include "common/controls.h"
#include "common/report.h"
#include "common/types.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

inline constexpr const char *DogonCommand = "martingale";

// PanelDogon.
const PanelDef &DogonPanelDef();

// ReadIntEdit: the first number of the text (ParseNumbers: signs are not read, "-20" gives 20),
// or 0 when there is none; the text is rewritten as that number in decimal.
Edited<qint64> ReadIntEdit(const QString &text);

// The odds as typed: a decimal number with a comma or a point as the decimal separator ("45,0",
// "45.0", "45"), blanks around it allowed. Empty for anything else (a word, two separators,
// grouping, an infinite value).
std::optional<double> ParseOdds(const QString &text);

// The header line for code 150 in `lang`; the empty text for any other code.
QString MartingaleText(int code, Lang lang);

// One row of the table: step i, stake per bet L, stake of the step H = B * L, total spent C, win
// G = Round(O * L) if the step wins; the profit is G - C.
struct MartingaleRow {
    int step = 0;
    qint64 L = 0, H = 0, C = 0, G = 0;
    bool operator==(const MartingaleRow &) const = default;
};

struct MartingaleResult {
    std::vector<MartingaleRow> rows;
    int overflowStep = 0; // the step whose figures would leave the 64-bit range; 0 when none
};

// The rows for `steps` steps with start stake A, B bets per step, start cost C0, profit D and
// odds O. While O - B > 0 each step computes L = Round((D + C) / (O - B)) (at least A),
// H = B * L, C += H, G = Round(O * L), halves to even, the division in floating point; with
// O - B <= 0 every row repeats the previous figures. A step whose L, H, C, G or G - C would not
// fit a signed 64-bit integer is not added: the table stops there.
MartingaleResult ComputeMartingale(int steps, qint64 A, qint64 B, qint64 C0, qint64 D, double O);

// One table line: PadLeft(4, i) + 2 blanks + FormatInt(9, L) + 2 + FormatInt(9, H) + 3 +
// FormatInt(9, C) + 2 + FormatInt(9, G) + 2 + FormatInt(9, G - C).
QString MartingaleLine(const MartingaleRow &row);

// The closing line of a table stopped at `step`.
QString MartingaleOverflowLine(int step, Lang lang);
// The message for an odds text that is not a number.
QString MartingaleOddsMessage(const QString &oddsText, Lang lang);

// MartingaleTable (btnDogonStart): reads seDogonSteps and the five edits, and gives the report
// (the header, an empty line, the rows, the closing line of a stopped table), the four integer
// edits rewritten in their normal form, and the message when the odds are not a number (then
// the report is empty: the view is cleared and no table is written).
struct MartingaleOutput {
    Report report;
    std::vector<std::pair<QString, QString>> rewrite;
    QStringList messages;
};
MartingaleOutput MartingaleTable(const ControlValues &values, Lang lang);
