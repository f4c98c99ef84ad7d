// arrays, tables, the text syntax of numbers/ranges/groups/codes, combinatorics.
#include "common/arrays.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

// Builds the inclusive run from..to; when from exceeds to the loop never runs and the array is
// empty.
iArray Range(int from, int to)
{
    iArray a;
    for (int v = from; v <= to; ++v) a.push_back(v);
    return a;
}

// The first array is taken by value, so the copy gets b appended and the caller's array is left
// unchanged.
iArray Concat(iArray a, const iArray &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

// ---- element and array operations (edge cases)

TEST(Arrays, SumExtremeZero)
{
    // An empty array gives 0 both for the sum and for ArrayExtreme in either direction; true picks
    // the largest, false the smallest.
    EXPECT_EQ(ArraySum({}), 0);
    EXPECT_EQ(ArraySum({1, -2, 30}), 29);
    EXPECT_EQ(ArrayExtreme({}, true), 0);
    EXPECT_EQ(ArrayExtreme({}, false), 0);
    EXPECT_EQ(ArrayExtreme({3, -7, 9, 2}, true), 9);
    EXPECT_EQ(ArrayExtreme({3, -7, 9, 2}, false), -7);
    // An empty array counts as all zero.
    EXPECT_TRUE(IsAllZero({}));
    EXPECT_TRUE(IsAllZero({0, 0}));
    EXPECT_FALSE(IsAllZero({0, 1}));
}

TEST(Arrays, SameNumbers)
{
    // The third argument says whether order matters: true compares position by position, false
    // compares as multisets, so {1,1,2} and {1,2,2} still differ.
    EXPECT_TRUE(SameNumbers({1, 2, 3}, {1, 2, 3}, true));
    EXPECT_FALSE(SameNumbers({1, 2, 3}, {3, 2, 1}, true));
    EXPECT_TRUE(SameNumbers({1, 2, 3}, {3, 2, 1}, false));
    EXPECT_FALSE(SameNumbers({1, 2}, {1, 2, 2}, false));
    EXPECT_FALSE(SameNumbers({1, 1, 2}, {1, 2, 2}, false));
    EXPECT_TRUE(SameNumbers({}, {}, true));
}

TEST(Arrays, CountMatches)
{
    // Elements of the first array are counted when found in the second: {5,5,7} against {5,9}
    // gives 2 because both 5s count. An empty array on either side gives 0.
    EXPECT_EQ(CountMatches({5, 5, 7}, {5, 9}), 2);
    EXPECT_EQ(CountMatches({}, {5, 9}), 0);
    EXPECT_EQ(CountMatches({5}, {}), 0);
    EXPECT_EQ(CountMatches({5, 9}, {5, 5, 5}), 1); // each element of a counts at most once
    // the large-b path gives the same answer
    EXPECT_EQ(CountMatches({1, 40, 40, 99}, Range(1, 50)), 3);
}

TEST(Arrays, AppendAndInPlace)
{
    iArray a{1};
    // AddToArray changes a as well as returning it, so a is {1,2} when AppendArray doubles it to
    // four elements.
    EXPECT_EQ(AddToArray(a, 2), (iArray{1, 2}));
    EXPECT_EQ(AppendArray(a, a), (iArray{1, 2, 1, 2})); // appending to itself is safe
    EXPECT_EQ(MakePair(4, -1), (iArray{4, -1}));
    EXPECT_EQ(ReversedArray({1, 2, 3}), (iArray{3, 2, 1}));
    iArray s{3, 1, 2};
    // SortedArray sorts its argument in place as well as returning it, as the check of s shows;
    // false means descending.
    EXPECT_EQ(SortedArray(s, false), (iArray{3, 2, 1}));
    EXPECT_EQ(s, (iArray{3, 2, 1}));
    SortArray(s, true);
    EXPECT_EQ(s, (iArray{1, 2, 3}));
    int x = 1, y = 2;
    SwapInts(x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 1);
    bArray f;
    // Returns the grown array: one element added to an empty one.
    EXPECT_EQ(AddToBoolArray(f, true).size(), 1u);
}

TEST(Arrays, RemoveDuplicatesKeepsFirstOccurrence)
{
    iArray a{3, 1, 3, 2, 1};
    RemoveDuplicates(a);
    EXPECT_EQ(a, (iArray{3, 1, 2}));
}

TEST(Arrays, NormalizeNumbers)
{
    // Values outside 1..N (0, -1, 37, 99) are dropped, duplicates removed and the rest sorted:
    // {0,3,3,99,2,-1,36,37} with N 36 becomes {2,3,36}.
    iArray a{0, 3, 3, 99, 2, -1, 36, 37};
    NormalizeNumbers(a, 36);
    EXPECT_EQ(a, (iArray{2, 3, 36}));
}

TEST(Arrays, IntersectKeepsSourceOrderAndRepeats)
{
    // Walks the first array and keeps each element that is also in the second, so its order and
    // its repeated 5 survive.
    EXPECT_EQ(IntersectArrays({5, 1, 5, 9}, {9, 5}), (iArray{5, 5, 9}));
    EXPECT_EQ(IntersectArrays({}, {1}), iArray{});
}

TEST(Arrays, DropDeleteInsert)
{
    struct Case {
        iArray a;
        int index, count;
        iArray expect;
    };
    const Case del[] = {
        {{1, 2, 3, 4}, 1, 10, {1}},    // runs past the end
        {{1, 2, 3}, 3, 1, {1, 2, 3}},  // index = length
        {{1, 2, 3}, -1, 1, {1, 2, 3}}, // negative index
        {{1, 2, 3}, 0, -1, {1, 2, 3}}, // negative count
        {{1, 2, 3}, 1, 1, {1, 3}},
        {{1, 2, 3}, 1, 0, {1, 2, 3}},
        {{}, 0, 1, {}},
        {{1, 2, 3}, 1, INT_MAX, {1}}, // no overflow of index + count
    };
    // c.a is const, so DeleteFromArray returns a new array instead of editing its argument; the
    // index and count are streamed to name a failing case.
    for (const Case &c : del) EXPECT_EQ(DeleteFromArray(c.a, c.index, c.count), c.expect) << c.index << " " << c.count;

    // An index from 0 to the length inclusive is accepted, the length meaning append; any other
    // index returns the array unchanged.
    EXPECT_EQ(InsertIntoArray({1, 2}, 2, 9), (iArray{1, 2, 9}));
    EXPECT_EQ(InsertIntoArray({1, 2}, 0, 9), (iArray{9, 1, 2}));
    EXPECT_EQ(InsertIntoArray({1, 2}, 3, 9), (iArray{1, 2}));
    EXPECT_EQ(InsertIntoArray({1, 2}, -1, 9), (iArray{1, 2}));

    // Zero or a negative count keeps every element; a count at or above the length leaves nothing.
    EXPECT_EQ(DropLast({1, 2, 3}, -1), (iArray{1, 2, 3}));
    EXPECT_EQ(DropLast({1, 2, 3}, 0), (iArray{1, 2, 3}));
    EXPECT_EQ(DropLast({1, 2, 3}, 2), (iArray{1}));
    EXPECT_EQ(DropLast({1, 2, 3}, 3), iArray{});
    EXPECT_EQ(DropLast({1, 2, 3}, 30), iArray{});
}

TEST(Arrays, AllNumbers)
{
    // AllNumbers(n) is 1..n; zero and negative n give an empty array.
    EXPECT_EQ(AllNumbers(3), (iArray{1, 2, 3}));
    EXPECT_EQ(AllNumbers(0), iArray{});
    EXPECT_EQ(AllNumbers(-5), iArray{});
}

// ---- tables

TEST(Tables, GetRow)
{
    // The second row is empty, and row index 2 lies outside the table.
    const iArray2D t{{1, 2, 3, 4, 5, 6}, {}};
    // The third and fourth arguments are counts cut from the front and from the back of the row:
    // from {1..6}, cutting 2 and 1 leaves {3,4,5}, and 3 and 3 leave nothing.
    EXPECT_EQ(GetRow(t, 0, 1, 0), (iArray{2, 3, 4, 5, 6}));
    EXPECT_EQ(GetRow(t, 0, 3, 3), iArray{});
    EXPECT_EQ(GetRow(t, 0, 2, 1), (iArray{3, 4, 5}));
    // A negative cut, a row index outside the table and cuts whose sum would overflow an int all
    // give an empty row.
    EXPECT_EQ(GetRow(t, 0, -1, 0), iArray{});
    EXPECT_EQ(GetRow(t, 0, 0, -1), iArray{});
    EXPECT_EQ(GetRow(t, 2, 0, 0), iArray{});
    EXPECT_EQ(GetRow(t, -1, 0, 0), iArray{});
    EXPECT_EQ(GetRow(t, 0, INT_MAX, INT_MAX), iArray{});
}

TEST(Tables, RowsAndColumns)
{
    iArray2D t;
    // The rows are now {1,2}, {3}, {} and {4,5,6}; appending the table to itself doubles it to 8
    // rows.
    AddRow(t, {1, 2});
    AppendRows(t, {{3}, {}, {4, 5, 6}});
    AppendRows(t, t); // to itself
    EXPECT_EQ(t.size(), 8u);
    // Row 1 ({3}) becomes {7}; index 8 equals the size, so the second call changes nothing.
    SetRow(t, {7}, 1);
    SetRow(t, {8}, 8); // outside: nothing
    EXPECT_EQ(t[1], iArray{7});
    // Rows shorter than the column are skipped: only {1,2} and {4,5,6}, twice each, reach index 1,
    // giving 2,5,2,5.
    EXPECT_EQ(GetColumn(t, 1), (iArray{2, 5, 2, 5}));
    EXPECT_EQ(GetColumn(t, -1), iArray{});
    // The two empty rows go, leaving 6; 3 survives only in the copy of the replaced row, so it
    // counts once, while 2 counts twice.
    RemoveEmptyRows(t);
    EXPECT_EQ(t.size(), 6u);
    EXPECT_EQ(CountInTable(3, t), 1);
    EXPECT_EQ(CountInTable(2, t), 2);
}

TEST(Tables, SortRowsByColumnWorkedExample)
{
    iArray2D t{{1, 5}, {2, 7}, {3, 5}};
    // Descending by column 1 puts the 7 first; the two rows with 5 keep their original order,
    // {1,5} before {3,5}.
    SortRowsByColumn(t, 1, false);
    EXPECT_EQ(t, (iArray2D{{2, 7}, {1, 5}, {3, 5}}));
}

// A literal bubble sort, the reference for the stable sort.
static void BubbleSortRows(iArray2D &t, int col, bool asc)
{
    // A negative column leaves the table as it is, as SortRowsByColumn is expected to do.
    if (col < 0) return;
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (size_t i = 0; i + 1 < t.size(); ++i) {
            // hi and hn tell whether row i and row i+1 reach column col.
            const bool hi = int(t[i].size()) > col, hn = int(t[i + 1].size()) > col;
            bool sw = false;
            // Only strictly out-of-order neighbours swap, so equal keys never pass each other; a
            // row lacking the column sorts as if smaller than any value, first when ascending and
            // last when descending.
            if (hi && hn) sw = asc ? t[i + 1][col] < t[i][col] : t[i + 1][col] > t[i][col];
            else if (!asc && !hi && hn) sw = true;
            else if (asc && hi && !hn) sw = true;
            if (sw) {
                std::swap(t[i], t[i + 1]);
                swapped = true;
            }
        }
    }
}

TEST(Tables, SortRowsByColumnMatchesBubbleSort)
{
    // The fixed seed makes every run build the same 300 tables.
    unsigned seed = 12345;
    auto rnd = [&seed](int n) {
        seed = seed * 134775813u + 1u;
        // Multiplying the 32-bit state by n and keeping the high 32 bits maps it onto 0..n-1: a
        // state of 2^31 with n 4 gives 2.
        return int((quint64(seed) * unsigned(n)) >> 32);
    };
    for (int trial = 0; trial < 300; ++trial) {
        iArray2D t;
        // small tables and ones large enough that an unstable sort would show
        const int rows = trial % 3 == 0 ? 40 + rnd(80) : rnd(12);
        for (int r = 0; r < rows; ++r) {
            iArray row;
            // Rows get 0 to 3 values between 0 and 3, so keys tie often and many rows lack a given
            // column.
            const int len = rnd(4);
            for (int c = 0; c < len; ++c) row.push_back(rnd(4));
            row.push_back(1000 + r); // identity, so stability is visible
            t.push_back(row);
        }
        // Column -1 checks the untouched case; higher columns hit rows that lack them, and for
        // some rows the unique tail value itself.
        for (int col = -1; col < 4; ++col)
            for (bool asc : {true, false}) {
                // Both copies start from the same table, so any difference comes from the two
                // sorts alone.
                iArray2D a = t, b = t;
                SortRowsByColumn(a, col, asc);
                BubbleSortRows(b, col, asc);
                // ASSERT stops at the first mismatch, so a failing trial does not repeat through
                // every later one.
                ASSERT_EQ(a, b) << "trial " << trial << " col " << col << " asc " << asc;
            }
    }
}

TEST(Tables, SortRowsLackingColumn)
{
    // Only the rows {2,9} and {4,1} reach column 1.
    iArray2D t{{1}, {2, 9}, {3}, {4, 1}};
    iArray2D d = t;
    SortRowsByColumn(d, 1, false);
    // Descending gives 9 then 1 with the short rows last in their original order; ascending puts
    // the short rows first.
    EXPECT_EQ(d, (iArray2D{{2, 9}, {4, 1}, {1}, {3}}));
    SortRowsByColumn(t, 1, true);
    EXPECT_EQ(t, (iArray2D{{1}, {3}, {4, 1}, {2, 9}}));
}

TEST(Tables, ClipboardText)
{
    // Each number is written followed by a space and each row ends with the separator, "\n" by
    // default; an empty table gives an empty string.
    const iArray2D t{{1, 2, 3}, {10}};
    EXPECT_EQ(TableToText(t), QStringLiteral("1 2 3 \n10 \n"));
    EXPECT_EQ(TableToText(t, QStringLiteral("\r\n")), QStringLiteral("1 2 3 \r\n10 \r\n"));
    EXPECT_EQ(TableToText({}), QString());
    // Lines end at \r\n, \n or a bare \r; the empty line and the line "x" hold no numbers and give
    // no row.
    EXPECT_EQ(TableFromText(QStringLiteral("1 2 3 \r\n\r\nx\n10\r7 8")), (iArray2D{{1, 2, 3}, {10}, {7, 8}}));
    EXPECT_EQ(TableFromText(TableToText(t, QStringLiteral("\r\n"))), t);
    // The line "a" is dropped, and the dash in "5-6" only separates the two numbers.
    EXPECT_EQ(ParseLinesToTable({QStringLiteral("a"), QStringLiteral("5-6")}), (iArray2D{{5, 6}}));
}

TEST(Tables, TopBottomRatio)
{
    // The array is sorted descending in place; here one top and one bottom element are compared, 5
    // over 1.
    iArray a{1, 5, 3};
    EXPECT_DOUBLE_EQ(TopBottomRatio(a), 5.0);
    EXPECT_EQ(a, (iArray{5, 3, 1})); // sorted descending in place
    // An empty array, or a zero among the bottom elements as in {4,0}, gives 0 instead of a
    // division by zero.
    iArray e;
    EXPECT_EQ(TopBottomRatio(e), 0.0);
    iArray z{4, 0};
    EXPECT_EQ(TopBottomRatio(z), 0.0);
    // 25 elements: c = Round(2.5) = 2 (half to even)
    iArray b = Range(1, 25);
    // The two largest, 25 and 24, over the two smallest, 1 and 2: 49/3.
    EXPECT_DOUBLE_EQ(TopBottomRatio(b), (25.0 + 24.0) / (1.0 + 2.0));
    // 15 elements: c = Round(1.5) = 2
    iArray c = Range(1, 15);
    // 1.5 rounds up to the even 2, so again two at each end: 29 over 3.
    EXPECT_DOUBLE_EQ(TopBottomRatio(c), (15.0 + 14.0) / 3.0);
    // a perfectly even pool gives 1
    EXPECT_DOUBLE_EQ(PoolBalanceRatio({{1, 2, 3}, {4, 5, 6}}, 6), 1.0);
    // Across the rows {1,2} and {1,3} number 1 is used twice and 2 and 3 once each, and the
    // expected ratio is 2; a number never used makes it 0.
    EXPECT_DOUBLE_EQ(PoolBalanceRatio({{1, 2}, {1, 3}}, 3), 2.0);
    EXPECT_EQ(PoolBalanceRatio({{1, 2}}, 3), 0.0); // number 3 never used
}

// ---- text syntax

TEST(Syntax, ParseNumbers)
{
    struct Case {
        const char *text;
        iArray expect;
    };
    const Case cases[] = {
        {"", {}},
        {"abc", {}},
        {" 1 2,3;x44", {1, 2, 3, 44}},
        {"007", {7}},
        {"-5", {5}},
        {"2147483647", {INT_MAX}},
        {"1 2147483648 3", {1, 3}},                  // too large: skipped
        {"99999999999999999999999999 4", {4}},       // far too large: skipped, no overflow
        {"1\xd9\xa3" "2", {1, 2}},                   // Arabic-Indic digit three is a separator
        {"5x36", {5, 36}},
    };
    // Only runs of ASCII digits that fit in an int are kept: "007" is 7, a minus only separates,
    // and "5x36" splits at the letter.
    for (const Case &c : cases) EXPECT_EQ(ParseNumbers(QString::fromUtf8(c.text)), c.expect) << c.text;
}

TEST(Syntax, ParseRangeText)
{
    struct Case {
        const char *text;
        iArray expect;
    };
    const Case cases[] = {
        {" 1 .. 4", {1, 2, 3, 4}},
        {"1.4", {1, 2, 3, 4}},
        {"1...4", {1, 2, 3, 4}},
        {" 0 1", {0, 1}},
        {"1 2 . 5", {1, 2, 3, 4, 5}},
        {"9 .. 3", {3, 4, 5, 6, 7, 8, 9}},
        {"5 .. 5", {5}},
        {"", {}},
        {"no digits", {}},
        {"..", {}},
        {"3 1 3", {1, 3}},
        {"1 .. 3 . x . 5", {1, 2, 3, 4, 5}}, // a segment without numbers is dropped
        {"-2 .. 2", {2}},                   // unsigned: the minus is a separator
        {"1 .. 3 7 .. 6", {1, 2, 3, 6, 7}},  // fill from the last number of P1 to the first of P2
    };
    // One or more dots between two numbers fill the run between them in either direction; the
    // result is sorted with no duplicates, as "3 1 3" shows.
    for (const Case &c : cases) EXPECT_EQ(ParseRangeText(QString::fromUtf8(c.text)), c.expect) << c.text;
    // A plain space leaves the two ranges apart, so 108..119 are absent.
    EXPECT_EQ(ParseRangeText(QStringLiteral(" 72 .. 107 120 .. 124")), Concat(Range(72, 107), Range(120, 124)));
}

TEST(Syntax, ParseRangeSigned)
{
    struct Case {
        const char *text;
        iArray expect;
    };
    const Case cases[] = {
        {" -2 .. 2", {-2, -1, 0, 1, 2}},
        {"5 .. 5", {5}},
        {"1-3", {-3, 1}},
        {"- 3", {3}},       // not immediately before a digit
        {"--3", {-3}},
        {"-0", {0}},
        {"-2147483648", {INT_MIN}},
        {"2147483648 1", {1}},
        {"-2147483649 1", {1}},
        {"-5 .. -7", {-7, -6, -5}},
    };
    // A minus counts only when it stands right before a digit: "1-3" gives 1 and -3, and "--3"
    // uses its second minus; values outside int of either sign are skipped.
    for (const Case &c : cases) EXPECT_EQ(ParseRangeSigned(QString::fromUtf8(c.text)), c.expect) << c.text;
}

TEST(Syntax, RangeFillIsBounded)
{
    // A range spanning more values than the fill limit keeps only its two end numbers.
    EXPECT_EQ(ParseRangeText(QStringLiteral("1 .. 2000000000")), (iArray{1, 2000000000}));
    // The full int span is about 4.3 billion values, so only its two ends come back.
    EXPECT_EQ(ParseRangeSigned(QStringLiteral("-2147483648 .. 2147483647")), (iArray{INT_MIN, INT_MAX}));
    // Exactly at the limit it is filled.
    EXPECT_EQ(ParseRangeText(QStringLiteral("0 .. 1000001")).size(), 1000002u);
    // The limit holds for the whole text: many large ranges do not add up without bound.
    QString many;
    // Each of the 50 ranges spans 900001 values, under the limit on its own but about 45 million
    // together.
    for (int i = 0; i < 50; ++i) many += QStringLiteral(" %1 .. %2 ").arg(i * 2000000).arg(i * 2000000 + 900000);
    const iArray r = ParseRangeText(many);
    // The slack of 100 covers two end numbers for each of the 50 ranges.
    EXPECT_LE(qint64(r.size()), RangeFillLimit + 100);
    EXPECT_EQ(r.front(), 0);
    EXPECT_EQ(r.back(), 49 * 2000000 + 900000);
    // ... and for the whole text of a groups field, not per group.
    QString groups;
    // The first group is filled to 900001 values; the second no longer fits in what the budget has
    // left and keeps only its two ends, so a range is filled whole or not at all.
    for (int i = 0; i < 50; ++i) groups += QStringLiteral("0 .. 900000 / ");
    for (const auto &g : {ParseRangeGroupsEdit(groups), ParseRangeGroupsControl(groups)}) {
        qint64 total = 0;
        for (const iArray &row : g.value) total += qint64(row.size());
        EXPECT_LE(total, RangeFillLimit + 200);
        EXPECT_EQ(g.value[0].size(), 900001u);
        EXPECT_EQ(g.value[1], (iArray{0, 900000}));
    }
}

TEST(Syntax, FormatRange)
{
    struct Case {
        iArray set;
        const char *expect;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 7}, " 1 ... 4 7"},
        {{1, 2}, " 1 2"},
        {{1, 2, 3}, " 1 ... 3"},
        {{1, 2, 3, 5, 6, 7}, " 1 ... 3 5 ... 7"},
        {{}, ""},
        {{5}, " 5"},
        {{-2, -1, 0, 1}, " -2 ... 1"},
        {{INT_MAX - 1, INT_MAX}, " 2147483646 2147483647"},
    };
    // Each number gets a leading space, runs of three or more consecutive values become "a ... b",
    // and a run of two stays as two numbers.
    for (const Case &c : cases) EXPECT_EQ(FormatRange(c.set), QString::fromUtf8(c.expect));
    EXPECT_EQ(FormatRange(Concat(Range(72, 107), Range(120, 124))), QStringLiteral(" 72 ... 107 120 ... 124"));
}

TEST(Syntax, FormatRangeRoundTrips)
{
    // Each set is sorted and free of duplicates, the form both parsers return, so formatting and
    // parsing it again gives the same set.
    const iArray sets[] = {{}, {0}, {1, 2, 3, 5, 6, 7}, {1, 3, 5}, {1, 2, 4, 5}, Range(1, 36), {0, 1, 2, 10, 11, 20}};
    for (const iArray &s : sets) {
        EXPECT_EQ(ParseRangeText(FormatRange(s)), s);
        EXPECT_EQ(ParseRangeSigned(FormatRange(s)), s);
    }
    const iArray neg{-9, -8, -7, -3, 0, 1, 2};
    // Negative values come back only through the signed parser; the unsigned one reads the minus
    // as a separator.
    EXPECT_EQ(ParseRangeSigned(FormatRange(neg)), neg);

    // Sets whose runs leave out more values than one text may fill: a range filled up to the
    // limit and extended by typed neighbours, and runs built directly.
    const iArray large[] = {ParseRangeText(QStringLiteral("1 .. 1000001 1000002 1000003")),
                            Range(0, 1500000), Concat(Range(0, 600000), Range(700000, 1300000))};
    for (const iArray &s : large) {
        // Only the first 40 characters go into a failure message, since these texts can be long.
        const QString text = FormatRange(s);
        EXPECT_EQ(ParseRangeText(text), s) << text.left(40).toStdString();
        EXPECT_EQ(ParseRangeSigned(text), s);
    }
    // The limit: 2 .. 1000001 are left out, 1000002 and 1000003 are written.
    EXPECT_EQ(FormatRange(Range(1, 1000003)), QStringLiteral(" 1 ... 1000002 1000003"));
}

TEST(Syntax, EditForms)
{
    // The Edit forms return the parsed value together with the text rewritten in FormatRange's
    // style for the field to show.
    const Edited<iArray> e = ParseRangeEdit(QStringLiteral(" 1 .. 4 7"));
    EXPECT_EQ(e.value, (iArray{1, 2, 3, 4, 7}));
    EXPECT_EQ(e.text, QStringLiteral(" 1 ... 4 7"));

    // With N 36, 0 and 37..40 fall away; 35 and 36 are a run of two, so they are written without
    // dots.
    const Edited<iArray> n = ParseNumbersEdit(QStringLiteral("0 .. 3 35 .. 40"), 36);
    EXPECT_EQ(n.value, (iArray{1, 2, 3, 35, 36}));
    EXPECT_EQ(n.text, QStringLiteral(" 1 ... 3 35 36"));

    // The Control forms read signed numbers, so "-2 .. 2" keeps its negative end.
    const Edited<iArray> c = ParseRangeControl(QStringLiteral(" -2 .. 2"));
    EXPECT_EQ(c.value, (iArray{-2, -1, 0, 1, 2}));
    EXPECT_EQ(c.text, QStringLiteral(" -2 ... 2"));
}

TEST(Syntax, Groups)
{
    // Formatted groups are joined with " / ", and FormatRange's leading space makes the double
    // space after each slash.
    Edited<iArray2D> g = ParseRangeGroupsEdit(QStringLiteral(" 1 .. 10 / 25 .. 36"));
    EXPECT_EQ(g.value, (iArray2D{Range(1, 10), Range(25, 36)}));
    EXPECT_EQ(g.text, QStringLiteral(" 1 ... 10 /  25 ... 36"));

    // A leading "/" gives an empty first group (restricts only the last ball).
    g = ParseRangeGroupsEdit(QStringLiteral("/ 30 .. 36"));
    EXPECT_EQ(g.value, (iArray2D{{}, Range(30, 36)}));
    EXPECT_EQ(g.text, QStringLiteral(" /  30 ... 36"));

    // The Edit form keeps the empty segment after a trailing "/", the Control form drops it.
    g = ParseRangeGroupsEdit(QStringLiteral("1 / 2 /"));
    EXPECT_EQ(g.value, (iArray2D{{1}, {2}, {}}));
    EXPECT_EQ(g.text, QStringLiteral(" 1 /  2 / "));
    // The Control form keeps -2 as a negative number.
    g = ParseRangeGroupsControl(QStringLiteral("1 / -2 / "));
    EXPECT_EQ(g.value, (iArray2D{{1}, {-2}}));
    EXPECT_EQ(g.text, QStringLiteral(" 1 /  -2"));
    // Only the trailing empty segment is dropped; inner empty groups stay.
    g = ParseRangeGroupsControl(QStringLiteral("0 / / 2 .. 3"));
    EXPECT_EQ(g.value, (iArray2D{{0}, {}, {2, 3}}));

    // An empty text gives one empty group and an empty text back.
    g = ParseRangeGroupsEdit(QString());
    EXPECT_EQ(g.value, (iArray2D{{}}));
    EXPECT_EQ(g.text, QString());
}

TEST(Syntax, Codes)
{
    // Each word gives three positions: a digit keeps its value, any other character becomes -1 and
    // is shown as X, a short word is padded with X and a longer one is cut after three characters;
    // every code is written followed by two spaces.
    Edited<iArray2D> c = ParseCodesEdit(QStringLiteral("212  122  0XX "));
    EXPECT_EQ(c.value, (iArray2D{{2, 1, 2}, {1, 2, 2}, {0, -1, -1}}));
    EXPECT_EQ(c.text, QStringLiteral("212  122  0XX  "));

    c = ParseCodesEdit(QStringLiteral("21"));
    EXPECT_EQ(c.value, (iArray2D{{2, 1, -1}}));
    EXPECT_EQ(c.text, QStringLiteral("21X  "));

    c = ParseCodesEdit(QStringLiteral("x3y9 12345"));
    EXPECT_EQ(c.value, (iArray2D{{-1, 3, -1}, {1, 2, 3}}));
    EXPECT_EQ(c.text, QStringLiteral("X3X  123  "));

    // Blank text gives no codes at all, unlike the range groups, which give one empty group.
    c = ParseCodesEdit(QStringLiteral("   "));
    EXPECT_TRUE(c.value.empty());
    EXPECT_EQ(c.text, QString());
}

TEST(Syntax, FieldTexts)
{
    // Every number is written between spaces, so an empty array gives one space.
    EXPECT_EQ(ShowNumbersText({1, 2, 3}), QStringLiteral(" 1 2 3 "));
    EXPECT_EQ(ShowNumbersText({}), QStringLiteral(" "));
    // Commas separate too; the numbers come back in reverse order in the same spaced form.
    EXPECT_EQ(ReverseEditNumbers(QStringLiteral("1, 2 ,30")), QStringLiteral(" 30 2 1 "));

    // Values outside 1..N and repeats are dropped; when nothing valid remains, as with "0 99" and
    // N 5, all of 1..N is used.
    Edited<iArray> a = GetAvailableNumbers(QStringLiteral("0 3 3 99 2"), 36);
    EXPECT_EQ(a.value, (iArray{2, 3}));
    EXPECT_EQ(a.text, QStringLiteral(" 2 3 "));
    a = GetAvailableNumbers(QStringLiteral("0 99"), 5);
    EXPECT_EQ(a.value, Range(1, 5));
    EXPECT_EQ(a.text, QStringLiteral(" 1 2 3 4 5 "));
    EXPECT_EQ(ResetAvailableNumbersText(3), QStringLiteral(" 1 2 3 "));
}

// ---- combinatorics

TEST(Combinatorics, Factorial)
{
    // The result is a double: 170! is still finite and 171! overflows to infinity.
    EXPECT_EQ(Factorial(0), 1.0);
    EXPECT_EQ(Factorial(1), 1.0);
    EXPECT_EQ(Factorial(10), 3628800.0);
    EXPECT_TRUE(std::isfinite(Factorial(170)));
    EXPECT_TRUE(std::isinf(Factorial(171)));
}

TEST(Combinatorics, BinomialSmallAndEdges)
{
    struct Case {
        int k, n;
        double expect;
    };
    const Case cases[] = {
        {5, 36, 376992}, {7, 5, 0}, {-1, 5, 0}, {0, 0, 1}, {0, 7, 1}, {7, 7, 1}, {1, 80, 80},
        {6, 45, 8145060}, {7, 49, 85900584}, {7, 50, 99884400}, {7, 52, 133784560},
        {20, 80, 3535316142212174320.0}, {5, 255, 8637487551}, {3, -1, 0},
    };
    // The k count comes first: C(36,5) = 376992. A k above n, a negative k and a negative n all
    // give 0.
    for (const Case &c : cases) EXPECT_EQ(Binomial(c.k, c.n), c.expect) << c.k << " of " << c.n;
}

TEST(Combinatorics, BinomialLargeN)
{
    // The factorial form overflowed from n = 171 on and returned 0.
    EXPECT_EQ(Binomial(5, 171), 1148619654.0); // exact product form: 171*170*169*168*167/120
    // C(200, 100) = 90548514656103281165404177077484163874504589675413336841320
    const double c200 = Binomial(100, 200);
    EXPECT_NEAR(c200 / 9.054851465610328e58, 1.0, 1e-15);
    // The hex literal pins the one double nearest the true value.
    EXPECT_EQ(c200, 0x1.cd9b5350c56aep+195); // correctly rounded
    // C(255, 127) (the largest lottery count possible) is about 2.884e75.
    EXPECT_NEAR(Binomial(127, 255) / 2.8843294117246032e+75, 1.0, 1e-15);
    EXPECT_NEAR(Binomial(50, 100) / 1.008913445455642e+29, 1.0, 1e-15);
    // Beyond the double range the result is infinite, never 0.
    EXPECT_TRUE(std::isinf(Binomial(1000, 2000)));
    EXPECT_NEAR(Binomial(500, 1000) / 2.7028824094543655e+299, 1.0, 1e-14);
    // Both equal n, since C(n,1) = C(n,n-1).
    EXPECT_EQ(Binomial(1, INT_MAX), double(INT_MAX));
    EXPECT_EQ(Binomial(INT_MAX - 1, INT_MAX), double(INT_MAX));
}

TEST(Combinatorics, BinomialInt)
{
    // The exact count is returned as qint64; a count beyond its range, about 9.22e18, gives the
    // maximum instead of wrapping around.
    EXPECT_EQ(BinomialInt(5, 36), 376992);
    EXPECT_EQ(BinomialInt(7, 50), 99884400);
    EXPECT_EQ(BinomialInt(5, 255), 8637487551LL);
    EXPECT_EQ(BinomialInt(20, 80), 3535316142212174320LL);
    EXPECT_EQ(BinomialInt(33, 66), 7219428434016265740LL);
    EXPECT_EQ(BinomialInt(33, 67), std::numeric_limits<qint64>::max()); // 1.42e19 saturates
    EXPECT_EQ(BinomialInt(127, 255), std::numeric_limits<qint64>::max());
    EXPECT_EQ(BinomialInt(6, 5), 0);
    EXPECT_EQ(BinomialInt(-1, 5), 0);
    EXPECT_EQ(BinomialInt(0, 0), 1);
}

TEST(Combinatorics, Odds)
{
    // With 3 of 5 matching from 36 the odds are 376992 / (C(5,3)·C(31,2)) = 376992/4650, about
    // 81.07; zero matches and impossible cases give 0.
    EXPECT_EQ(OddsOfExactMatch(36, 5, 5), 376992.0);
    EXPECT_EQ(OddsOfExactMatch(36, 5, 0), 0.0);
    EXPECT_NEAR(OddsOfExactMatch(36, 5, 3), 376992.0 / 10.0 / 465.0, 1e-9); // C(5,3)=10, C(31,2)=465
    EXPECT_EQ(OddsOfExactMatch(5, 6, 1), 0.0);
    EXPECT_EQ(OddsOfExactMatch(8, 5, 1), 0.0); // N - K < K - M
}

TEST(Combinatorics, MeanIntervalX10)
{
    // For 5 of 36 the value is 10·36/5 = 72, the same window the reports test expects.
    EXPECT_EQ(MeanIntervalX10(1, 1, 5, 36), 72);
    EXPECT_EQ(MeanIntervalX10(1, 1, 6, 45), 75);
    EXPECT_EQ(MeanIntervalX10(1, 1, 7, 49), 70);
    EXPECT_EQ(MeanIntervalX10(1, 1, 20, 80), 40);
    // independent of A for B <= A <= K: Round(10 * C(N, B) / C(K, B))
    EXPECT_EQ(MeanIntervalX10(3, 2, 5, 36), RoundHalfEven(10.0 * 630 / 10));
    EXPECT_EQ(MeanIntervalX10(5, 2, 5, 36), 630);
    // A first argument above the 5 drawn gives 0.
    EXPECT_EQ(MeanIntervalX10(6, 1, 5, 36), 0);
    // Round half to even: 10 * 9 / 4 = 22.5 -> 22
    EXPECT_EQ(MeanIntervalX10(1, 1, 4, 9), 22);
}

TEST(Combinatorics, NextCombinationIndex)
{
    // Moves a sorted combination of 1..n to its lexicographic successor; the last one, {3,4,5} for
    // n 5, is left as it is.
    iArray a{3, 4, 5};
    NextCombinationIndex(a, 5);
    EXPECT_EQ(a, (iArray{3, 4, 5}));
    a = {1, 4, 5};
    NextCombinationIndex(a, 5);
    EXPECT_EQ(a, (iArray{2, 3, 4}));
    a = {1, 2, 3};
    NextCombinationIndex(a, 5);
    EXPECT_EQ(a, (iArray{1, 2, 4}));
    a = {};
    NextCombinationIndex(a, 5);
    EXPECT_TRUE(a.empty());
    a = {5};
    NextCombinationIndex(a, 5);
    EXPECT_EQ(a, iArray{5});
}

TEST(Combinatorics, NextCombinationOf)
{
    // Works like NextCombinationIndex over the pool's values: {4,12} holds pool positions 1 and 4,
    // so next come positions 2 and 3, {8,9}.
    const iArray pool{4, 8, 9, 12};
    iArray c{4, 12};
    NextCombinationOf(c, pool);
    EXPECT_EQ(c, (iArray{8, 9}));
    c = {9, 12};
    NextCombinationOf(c, pool);
    // Past the last combination, or when a value is not in the pool, the array is emptied.
    EXPECT_TRUE(c.empty());
    c = {4, 7}; // 7 is not in the pool
    NextCombinationOf(c, pool);
    EXPECT_TRUE(c.empty());
}

TEST(Combinatorics, AllCombinations)
{
    // Every k-subset comes in lexicographic order; k 0 gives one empty row, and k outside 0..size
    // gives none.
    EXPECT_EQ(AllCombinations({4, 8, 9}, 2), (iArray2D{{4, 8}, {4, 9}, {8, 9}}));
    EXPECT_TRUE(AllCombinations({4, 8, 9}, 4).empty());
    EXPECT_TRUE(AllCombinations({4, 8, 9}, -1).empty());
    EXPECT_EQ(AllCombinations({4, 8, 9}, 0), (iArray2D{{}}));
    EXPECT_EQ(AllCombinations({4, 8, 9}, 3), (iArray2D{{4, 8, 9}}));
    const iArray2D t = AllCombinations(Range(1, 36), 3);
    ASSERT_EQ(t.size(), 7140u);
    EXPECT_EQ(t.front(), (iArray{1, 2, 3}));
    EXPECT_EQ(t.back(), (iArray{34, 35, 36}));
    // Each row is strictly greater than the one before, so the order is strict and no row repeats.
    for (size_t i = 1; i < t.size(); ++i) ASSERT_LT(t[i - 1], t[i]);
    // Absurd sizes are refused instead of allocating every row.
    EXPECT_TRUE(AllCombinations(Range(1, 80), 20).empty());
    EXPECT_TRUE(AllCombinations(Range(1, 36), 5, 376991).empty());
    EXPECT_EQ(AllCombinations(Range(1, 36), 5, 376992).size(), 376992u);
}

TEST(Combinatorics, RoundHalfEven)
{
    struct Case {
        double x;
        int expect;
    };
    // A tie goes to the even neighbour, values beyond int saturate at INT_MAX or INT_MIN, and NaN
    // gives 0.
    const Case cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3},
        {1e300, INT_MAX}, {-1e300, INT_MIN}, {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), INT_MAX},
    };
    for (const Case &c : cases) EXPECT_EQ(RoundHalfEven(c.x), c.expect) << c.x;
}
