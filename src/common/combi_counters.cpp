/*
 * Counters over one combination given as an int array; where order matters each sorts a copy and
 * leaves the input untouched. GetDifferences produces the gaps, GetDifferenceZones the three value
 * zones, and GetDifferencesWinCode turns both into a three-count code that CodeMatches compares
 * with wanted counts. CombiFirst and CombiLast supply the points for the distance functions.
 */
#include "common/combi_counters.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

int CountEven(const iArray &combi)
{
    int n = 0;
    for (int v : combi)
        if (v % 2 == 0) ++n;
    return n;
}

int CountSleepy(const iArray &combi, int lottoN)
{
    if (combi.empty()) return 0;
    iArray b = combi;
    std::sort(b.begin(), b.end());
    int n = 0;
    for (size_t i = 0; i + 1 < b.size(); ++i)
        if (qint64(b[i + 1]) - b[i] == 1) ++n;
    // The wrap-around pair: with N = 45 a combination holding both 1 and 45 gains one more
    // consecutive pair.
    if (b.front() == 1 && b.back() == lottoN) ++n;
    return n;
}

int CombiFirst(const iArray &combi)
{
    return combi.empty() ? 0 : *std::min_element(combi.begin(), combi.end());
}

int CombiLast(const iArray &combi)
{
    return combi.empty() ? 0 : *std::max_element(combi.begin(), combi.end());
}

iArray GetDifferences(const iArray &combi, int lottoN, bool keepLargest)
{
    if (combi.size() < 2) return {};
    iArray b = combi;
    std::sort(b.begin(), b.end());
    iArray gaps;
    gaps.reserve(b.size());
    // Example {20, 3, 10}, N = 20: sorted neighbour gaps 7 and 10, wrap gap 3 + 20 - 20 = 3,
    // sorted {3, 7, 10}, without keepLargest {3, 7}; the K gaps of a valid combination always sum
    // to N.
    for (size_t i = 0; i + 1 < b.size(); ++i) gaps.push_back(std::abs(b[i + 1] - b[i]));
    if (b.back() > lottoN) return gaps; // not a combination of this lottery: neighbour gaps only
    gaps.push_back(std::abs(b.front() + lottoN - b.back()));
    std::sort(gaps.begin(), gaps.end());
    if (!keepLargest) gaps.pop_back();
    return gaps;
}

DifferenceZones GetDifferenceZones(int lottoN)
{
    DifferenceZones z;
    z.zone1 = {1, 2, 3};
    z.zone2 = {4, 5, 6, 7};
    z.zone3 = {8};
    for (int i = 9; i <= lottoN; ++i) z.zone3.push_back(i);
    return z;
}

static int CountIn(const iArray &values, const iArray &set)
{
    int n = 0;
    for (int v : values)
        if (std::find(set.begin(), set.end(), v) != set.end()) ++n;
    return n;
}

iArray GetDifferencesWinCode(const iArray &differences, const DifferenceZones &zones)
{
    if (differences.empty()) return {};
    iArray code{CountIn(differences, zones.zone1), CountIn(differences, zones.zone2),
                CountIn(differences, zones.zone3)};
    for (int &c : code)
        if (c < 0 || c > 9) c = -1;
    return code;
}

int FirstLastPointDistance(int first1, int last1, int first2, int last2)
{
    const double dx = double(first2) - first1;
    const double dy = double(last2) - last1;
    // Example (1, 40) to (4, 44): dx = 3, dy = 4, distance 5.
    return int(std::nearbyint(std::sqrt(dx * dx + dy * dy)));
}

int FirstLastDistanceOf(const iArray &combi, const iArray &tiraBalls)
{
    return FirstLastPointDistance(CombiFirst(combi), CombiLast(combi), CombiFirst(tiraBalls),
                                  CombiLast(tiraBalls));
}

bool CodeMatches(const iArray &code, int c1, int c2, int c3)
{
    const int counts[3] = {c1, c2, c3};
    for (int i = 0; i < 3; ++i) {
        const int want = i < int(code.size()) ? code[size_t(i)] : -1;
        // Example: code {2, -1, 1} matches counts (2, 7, 1) but not (2, 7, 0).
        if (want >= 0 && want != counts[i]) return false;
    }
    return true;
}
