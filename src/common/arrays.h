#pragma once
// Integer array and table operations, the text syntax of numbers, ranges, groups and codes,
// and combinatorics. Plain functions without state; the lottery's K and N are passed in.
#include "common/types.h"
#include <QtGlobal>

// ---- element and array operations
int ArraySum(const iArray &a);
int ArrayExtreme(const iArray &a, bool largest);
bool IsAllZero(const iArray &a);
bool SameNumbers(const iArray &a, const iArray &b, bool ordered);
bool InArray(int value, const iArray &a);
int CountMatches(const iArray &a, const iArray &b);
iArray &AddToArray(iArray &a, int value);
iArray &AppendArray(iArray &a, const iArray &b);
iArray MakePair(int x, int y);
iArray CopyArray(const iArray &a);
iArray ReversedArray(const iArray &a);
iArray &SortedArray(iArray &a, bool ascending);
void SortArray(iArray &a, bool ascending);
void SwapInts(int &x, int &y);
void RemoveDuplicates(iArray &a);
void NormalizeNumbers(iArray &a, int lottoN);
iArray IntersectArrays(const iArray &src, const iArray &set);
iArray DropLast(const iArray &a, int count);
iArray DeleteFromArray(const iArray &a, int index, int count);
iArray InsertIntoArray(const iArray &a, int index, int value);
iArray AllNumbers(int lottoN);
bArray &AddToBoolArray(bArray &f, bool flag);

// ---- table operations
iArray GetRow(const iArray2D &t, int row, int skipFront, int skipBack);
void AddRow(iArray2D &t, const iArray &a);
void AppendRows(iArray2D &t, const iArray2D &u);
void SetRow(iArray2D &t, const iArray &a, int row);
iArray GetColumn(const iArray2D &t, int col);
void RemoveEmptyRows(iArray2D &t);
iArray2D CopyTable(const iArray2D &t);
void SortRowsByColumn(iArray2D &t, int col, bool ascending); // stable
iArray2D ParseLinesToTable(const QStringList &lines);
int CountInTable(int value, const iArray2D &t);
double TopBottomRatio(iArray &a);
double PoolBalanceRatio(const iArray2D &t, int lottoN);
// Clipboard text of a table: each number followed by one blank («1 2 3 »), every line ended by
// `eol` (the export writes CR LF for the Windows clipboard; "\n" is the
// default here).
QString TableToText(const iArray2D &t, const QString &eol = QStringLiteral("\n"));
// Table from clipboard text: split into lines (LF, CR LF or CR), then ParseLinesToTable.
iArray2D TableFromText(const QString &text);

// ---- text syntax. Edit-field operations return the value and the field's new text.
// Maximal runs of the ASCII digits 0-9, in order; a run too large for a 32-bit signed integer
// is skipped. Every other character separates.
iArray ParseNumbers(const QString &text);
// Range syntax. Bound on hostile input: the values filled in between neighbouring segments are
// limited to RangeFillLimit for the whole text; a range whose fill would go past that limit
// contributes only its two end numbers (so « 1 .. 2000000000» gives [1, 2000000000]). The
// groups forms share one such limit among all groups of their text.
constexpr qint64 RangeFillLimit = 1000000;
iArray ParseRangeText(const QString &text);          // unsigned range syntax, result is a set
iArray ParseRangeSigned(const QString &text);        // signed range syntax (ParseRangeControl)
// The compact form (runs of three or more as « a ... b»); it parses back to the same set with
// ParseRangeText (ParseRangeSigned for negative numbers). At most RangeFillLimit values are left
// out in all: past that, the numbers of a run are written one by one.
QString FormatRange(const iArray &set);

template <typename T> struct Edited {
    T value;
    QString text; // the normal form to write back into the field
};
Edited<iArray> ParseRangeEdit(const QString &text);
Edited<iArray> ParseNumbersEdit(const QString &text, int lottoN);
Edited<iArray2D> ParseRangeGroupsEdit(const QString &text);
Edited<iArray> ParseRangeControl(const QString &text);
Edited<iArray2D> ParseRangeGroupsControl(const QString &text);
Edited<iArray2D> ParseCodesEdit(const QString &text);
// The same edit forms for a consumer that can only use values in [lo, hi] (a sum of balls, a
// count of balls, a ball): the field's meaning is kept whole, however long its ranges
// (« 1 .. 2000000000» is every number from 1 to 2000000000), and only the values the consumer
// can meet are filled in, so nothing is dropped and the memory stays bounded by the domain.
// When the field holds values outside the domain, the smallest of them is added as well: no
// value the consumer meets matches it, but a field whose every value lies outside still accepts
// nothing instead of reading as empty. The text is the compact form of the whole meaning.
// The domain is meant to be small (hi - lo below RangeFillLimit).
struct RangeDomain {
    int lo, hi;
};
Edited<iArray> ParseRangeEdit(const QString &text, RangeDomain domain);
Edited<iArray> ParseRangeControl(const QString &text, RangeDomain domain);
Edited<iArray2D> ParseRangeGroupsEdit(const QString &text, RangeDomain domain);
Edited<iArray2D> ParseRangeGroupsControl(const QString &text, RangeDomain domain);
QString ShowNumbersText(const iArray &a);            // " 1 2 3 "; empty array gives " "
QString ReverseEditNumbers(const QString &text);     // new field text
Edited<iArray> GetAvailableNumbers(const QString &fieldText, int lottoN);
QString ResetAvailableNumbersText(int lottoN);

// ---- combinatorics
double Factorial(int n); // n! by repeated multiplication; 1 for n <= 1; +inf from n = 171
// C(n, k) computed by the multiplicative form, exact as long as the result fits a double's
// 53-bit mantissa (correctly rounded up to 2^64, relative error ~1e-18 beyond); 0 if k > n or
// k < 0 or n < 0. A result beyond the double range (n above ~1030) is +infinity, never 0.
double Binomial(int k, int n);
// Exact C(n, k) as a 64-bit integer; saturates at INT64_MAX.
qint64 BinomialInt(int k, int n);
double OddsOfExactMatch(int N, int K, int M);
int MeanIntervalX10(int A, int B, int lottoK, int lottoN);
void NextCombinationIndex(iArray &idx, int N);
void NextCombinationOf(iArray &comb, const iArray &pool);
// Every k-element selection of values by position, lexicographic. k = 0 gives one empty row;
// k < 0 or k > size gives no rows. Refuses (returns no rows) when C(size, k) > maxRows: it is a
// helper for small sets and allocates every row at once.
constexpr qint64 AllCombinationsLimit = 1000000;
iArray2D AllCombinations(const iArray &values, int k, qint64 maxRows = AllCombinationsLimit);

// Round half to even, as every rounding of the reports (std::nearbyint under the default
// rounding mode). Saturates to INT_MIN/INT_MAX outside the int range; NaN gives 0.
int RoundHalfEven(double x);
