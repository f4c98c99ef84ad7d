#pragma once
// Pure counters of one combination (K distinct numbers out of 1..N), shared by the forecast
// filters and the analyses that print the same quantities for draws. No state, no lottery: N is
// passed where the counter needs it.
#include "common/types.h"

// Number of even members (value mod 2 = 0).
int CountEven(const iArray &combi);

// Consecutive count: in ascending order, the neighbouring pairs that differ by 1, plus 1 when the
// combination holds both 1 and N (the number line closed into a circle). A run of three
// consecutive numbers counts 2. The input need not be sorted.
int CountSleepy(const iArray &combi, int lottoN);

// Smallest / largest member; 0 for an empty array.
int CombiFirst(const iArray &combi);
int CombiLast(const iArray &combi);

// The differences of a combination: the gaps between neighbours in ascending order plus the
// wrap-around gap (first + N - last), sorted ascending, the largest removed unless keepLargest.
// Empty for fewer than two numbers. When the largest number is above N the K-1 neighbour gaps
// are returned unsorted and nothing is removed.
iArray GetDifferences(const iArray &combi, int lottoN, bool keepLargest);

// The three fixed zones of difference values: 1..3, 4..7 and 8..N (zone 3 is {8} when N < 8).
struct DifferenceZones {
    iArray zone1;
    iArray zone2;
    iArray zone3;
};
DifferenceZones GetDifferenceZones(int lottoN);

// Zone code of a differences array: [c1, c2, c3], ci = how many entries lie in zone i, a count
// outside 0..9 stored as -1. Empty when the differences are empty.
iArray GetDifferencesWinCode(const iArray &differences, const DifferenceZones &zones);

// Distance of two (first, last) points: the Euclidean distance rounded to the nearest integer
// (an integer square root is never exactly a half, so the rounding rule does not matter).
int FirstLastPointDistance(int first1, int last1, int first2, int last2);
// Distance of the (first, last) point of a combination from that of a ball list; an empty list
// is the point (0, 0).
int FirstLastDistanceOf(const iArray &combi, const iArray &tiraBalls);

// Does a three-value code match three counts? A negative code value matches any count; counts
// are compared as they are (a count of 10 never equals a one-digit code value). A code row with
// fewer than three values is padded with -1.
bool CodeMatches(const iArray &code, int c1, int c2, int c3);
