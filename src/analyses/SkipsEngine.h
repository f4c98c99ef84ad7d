#pragma once
// The inner pieces of the skips machinery, shared by the Skips and the KENO reports: group
// enumeration by positions, colex ranks of small subsets, one walk over the draws with a table
// of the latest draw of every subset, and the byte-level writers of the long group lines.
#include "analyses/Skips.h"
#include "common/lottery.h"
#include "common/types.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace skips {

// C(n, k) for 0 <= n <= 256, 0 <= k <= 4 from a table; BinomialInt otherwise.
qint64 Choose(int n, int k);

struct BinomTable {
    std::array<std::array<qint64, 5>, 258> c{};
    BinomTable()
    {
        for (int n = 0; n < 258; ++n) {
            c[size_t(n)][0] = 1;
            for (int k = 1; k < 5; ++k) c[size_t(n)][size_t(k)] = n == 0 ? 0 : c[size_t(n - 1)][size_t(k - 1)] + c[size_t(n - 1)][size_t(k)];
        }
    }
};
inline const BinomTable &Binom()
{
    static const BinomTable t;
    return t;
}

// The colex rank of the ascending positions p[0] < ... < p[k-1]: sum of C(p[j], j + 1).
inline qint64 Rank(const int *p, int k)
{
    const auto &c = Binom().c;
    qint64 r = 0;
    for (int j = 0; j < k; ++j) r += c[size_t(p[j])][size_t(j + 1)];
    return r;
}

// Calls fn(subset, rank) for every k-subset of the ascending positions p[0..m), in lexicographic
// order of their indexes; k is 1..4.
template <typename Fn> void ForEachSubset(const int *p, int m, int k, Fn &&fn)
{
    if (k < 1 || k > 4 || m < k) return;
    int idx[4], sub[4];
    for (int i = 0; i < k; ++i) idx[i] = i;
    for (;;) {
        for (int i = 0; i < k; ++i) sub[i] = p[idx[i]];
        fn(static_cast<const int *>(sub), Rank(sub, k));
        int i = k - 1;
        while (i >= 0 && idx[i] == m - k + i) --i;
        if (i < 0) return;
        ++idx[i];
        for (int j = i + 1; j < k; ++j) idx[j] = idx[j - 1] + 1;
    }
}

// Calls fn(positions) for every group of `size` positions out of 0..n-1, in lexicographic order
// (the order of AllCombinations).
template <typename Fn> void ForEachGroup(int n, int size, Fn &&fn)
{
    if (size < 1 || size > 4 || n < size) return;
    int idx[4];
    for (int i = 0; i < size; ++i) idx[i] = i;
    for (;;) {
        fn(static_cast<const int *>(idx));
        int i = size - 1;
        while (i >= 0 && idx[i] == n - size + i) --i;
        if (i < 0) return;
        ++idx[i];
        for (int j = i + 1; j < size; ++j) idx[j] = idx[j - 1] + 1;
    }
}

// number -> position in `numbers` (-1 when absent), for numbers 0..256.
std::vector<int> PositionsOf(const iArray &numbers);
// The positions of a draw row's balls ([draw number, balls...]), ascending, without repeats.
void DrawnPositions(const iArray *row, const std::vector<int> &posOf, std::vector<int> &out);
// The available numbers normalised against N; all 1..N when none is left.
iArray NormalizedAvailable(const Lottery &lottery, const iArray &available);

// One walk over the draws in order: Drawn(row), then the skips of groups at that row
// (SkipAt, from the draws before it), then Record(row).
class Walker {
public:
    // False when the subset table would be too large: SkipAt then searches back literally.
    bool Start(const Lottery &lottery, const iArray &numbers, int threshold, const ProgressFn &progress,
               qint64 totalWork);
    const std::vector<int> &Drawn(int row);
    void Record(int row);
    // The skip at row `row` (0-based) of the group of ascending positions.
    int SkipAt(const int *positions, int size, int row) const;
    // The latest row before the recorded ones in which exactly these `threshold` positions were
    // drawn together, -1 when none (table only).
    int LastRowOfSubset(const int *positions) const { return table_.LastRowOfSubset(positions); }
    bool TableOk() const { return tableOk_; }
    // Progress: adds `amount` to the work done; false when cancelled.
    bool Tick(qint64 amount);

private:
    const Lottery *lottery_ = nullptr;
    ProgressFn progress_;
    qint64 total_ = 1, done_ = 0, reported_ = 0;
    std::vector<int> posOf_, drawn_;
    iArray numbers_;
    int threshold_ = 1;
    SubsetLastTable table_;
    bool tableOk_ = false;
};

// Which of the numbers were drawn in the draws before row `rowNext`, newest first:
// at(p, j) = 1 when numbers[p] is in row rowNext-1-j, for j < length.
class PresenceMatrix {
public:
    PresenceMatrix(const Lottery &lottery, const iArray &numbers, int rowNext, int length);
    // sums[j] = how many of the positions were drawn in row rowNext-1-j.
    void Sums(const int *positions, int size, std::uint8_t *sums) const;

private:
    int length_ = 0;
    std::vector<std::uint8_t> at_; // number-major: at_[p * length + j]
};

int Digits(qint64 v);
// Writes v right-aligned in `width` (wider when it needs more digits); returns the end.
char *PutInt(char *p, qint64 v, int width);
// The length of a Skips line: counter, group, skip, mark, series of `seriesChars`.
int GroupLineLength(qint64 counter, int skip, qint64 seriesChars);
// counter (5) + 3 blanks + the group (3 a number, to 15) + 7 blanks + skip (5, "." below 1).
char *PutGroupHead(char *p, qint64 counter, const iArray &numbers, const int *positions, int size, int skip);
// `blanks` blanks and "  X" or "  .".
char *PutBlanksAndMark(char *p, int blanks, bool fired);
// The series: a digit where the sum reaches the threshold, "." elsewhere, a blank after every
// tenth entry.
char *PutSeries(char *p, const std::uint8_t *sums, int length, int threshold);

QString TooManyGroupsMessage(Lang lang, qint64 groups);
QString TooLargeMessage(Lang lang, qint64 lines, qint64 bytes);

} // namespace skips
