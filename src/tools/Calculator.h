#pragma once
// The combinations calculator: for any K of N lottery, the odds of a ticket matching exactly M of
// the K drawn numbers, as the X of "one in X" (UpdateCalculator). It does not use the draw
// history.
#include "common/controls.h"
#include "common/types.h"

#include <QLocale>
#include <QString>

inline constexpr const char *CalculatorCommand = "calculator";

// PanelCalculator, laid out as a sentence: "Lottery" [K] "from" [N]; "Numbers" [M]; the result.
const PanelDef &CalculatorPanelDef();

struct CalculatorOptions {
    int K = 5;  // seCalculatorDraw, numbers drawn
    int N = 36; // seCalculatorLotto, numbers in the lottery
    int M = 5;  // seCalculatorBalls, numbers matched
    static CalculatorOptions FromValues(const ControlValues &values);
};

// C(N, K) / C(K, M) / C(N - K, K - M) in extended precision from exact binomials; 0 unless
// N > 0, K > 0, M > 0, N >= K, K >= M and N - K >= K - M.
long double CombinationOdds(int N, int K, int M);

// X rounded to no decimals (halves to even) with at most 18 significant digits, the digits
// grouped by three with the locale's thousands separator ("376,992"). Empty for a value that is
// not finite or below 0.
QString FormatCombinationOdds(long double x, const QLocale &locale);

// The prefix of lbNumbOfCombi: "Number of Combinations = " / "Число комбинаций = ".
QString CalculatorPrefix(Lang lang);

// UpdateCalculator: the whole text of lbNumbOfCombi, the prefix alone when the combination of K,
// N and M is impossible.
QString CalculatorText(const CalculatorOptions &o, Lang lang, const QLocale &locale = QLocale());
