#pragma once
// The inner pieces of the skips machinery, shared by the Skips and the KENO reports: group
// enumeration by positions, colex ranks of small subsets, one walk over the draws with a table
// of the latest draw of every subset, and the byte-level writers of the long group lines.
#include "analyses/Skips.h"
#include "common/lottery.h"
#include "common/types.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace skips {

// C(n, k); 0 outside 0 <= k <= n.
qint64 Choose(int n, int k);

// Calls fn(subset) for every k-subset of the values p[0..m), in lexicographic order of their
// indexes; k is 1..4.
template <typename T, typename Fn> void ForEachSubset(const T *p, int m, int k, Fn &&fn)
{
    if (k < 1 || k > 4 || m < k) return;
    int idx[4];
    T sub[4];
    for (int i = 0; i < k; ++i) idx[i] = i;
    for (;;) {
        for (int i = 0; i < k; ++i) sub[i] = p[idx[i]];
        fn(static_cast<const T *>(sub));
        int i = k - 1;
        while (i >= 0 && idx[i] == m - k + i) --i;
        if (i < 0) return;
        ++idx[i];
        for (int j = i + 1; j < k; ++j) idx[j] = idx[j - 1] + 1;
    }
}

// The latest row below `row` in which at least `threshold` of the numbers whose rows of words
// are w[0..size) were drawn, -1 when none: down the words from the one holding row - 1.
inline int LatestFire(const std::uint64_t *const *w, int size, int threshold, int row)
{
    if (row <= 0 || size < 1 || threshold < 1 || threshold > size) return -1;
    const int top = (row - 1) >> 6;
    std::uint64_t mask = (row & 63) ? (std::uint64_t(1) << (row & 63)) - 1 : ~std::uint64_t(0);
    for (int k = top; k >= 0; --k, mask = ~std::uint64_t(0)) {
        std::uint64_t m;
        if (threshold == size) {
            m = w[0][k];
            for (int i = 1; i < size; ++i) m &= w[i][k];
        } else {
            // Bit-sliced count (s0 + 2 s1 + 4 s2) of the numbers drawn, against the threshold.
            std::uint64_t s0 = 0, s1 = 0, s2 = 0;
            for (int i = 0; i < size; ++i) {
                const std::uint64_t x = w[i][k], c0 = s0 & x;
                s0 ^= x;
                const std::uint64_t c1 = s1 & c0;
                s1 ^= c0;
                s2 |= c1;
            }
            m = threshold == 1 ? (s0 | s1 | s2) : threshold == 2 ? (s1 | s2) : threshold == 3 ? (s2 | (s1 & s0)) : s2;
        }
        m &= mask;
        if (m) return k * 64 + 63 - __builtin_clzll(m);
    }
    return -1;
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

// The draws as bits: bit r of number p's row of words is set when numbers[p] is in row r.
// Drawn(row) gives a row's positions; SkipAt and LastRowBefore look back from any row.
class Walker {
public:
    void Start(const Lottery &lottery, const iArray &numbers, int threshold, const ProgressFn &progress,
               qint64 totalWork);
    const std::vector<int> &Drawn(int row);
    // The skip at row `row` (0-based) of the group of ascending positions: row - the latest
    // earlier row with at least `threshold` of them, 0 when none.
    int SkipAt(const int *positions, int size, int row) const;
    // The latest row below `row` with at least `threshold` of the positions drawn, -1 when none.
    int LastRowBefore(const int *positions, int size, int threshold, int row) const;
    // The series of the group for the rows rowNext-1 .. rowNext-length (length <= rowNext),
    // written over SeriesTemplate(length) at p: where at least `threshold` of the numbers were
    // drawn, their count.
    void MarkSeries(char *p, const int *positions, int size, int rowNext, int length) const;
    // Progress: adds `amount` to the work done; false when cancelled.
    bool Tick(qint64 amount);
    // The row of words of a position (for LatestFire); valid rows are below Words() * 64.
    const std::uint64_t *Bits(int position) const { return bits_.data() + size_t(position) * size_t(words_); }
    int Threshold() const { return threshold_; }

private:
    // Bit-sliced count (s0 + 2 s1 + 4 s2) of the positions drawn in the rows of word k.
    void Count(const int *positions, int size, int k, std::uint64_t &s0, std::uint64_t &s1, std::uint64_t &s2) const;
    static std::uint64_t AtLeast(int threshold, std::uint64_t s0, std::uint64_t s1, std::uint64_t s2)
    {
        return threshold == 1 ? (s0 | s1 | s2) : threshold == 2 ? (s1 | s2) : threshold == 3 ? (s2 | (s1 & s0)) : s2;
    }

    const Lottery *lottery_ = nullptr;
    ProgressFn progress_;
    qint64 total_ = 1, done_ = 0, reported_ = 0;
    std::vector<int> posOf_, drawn_;
    int threshold_ = 1;
    int words_ = 0;
    std::vector<std::uint64_t> bits_; // number-major: bits_[p * words_ + w]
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
// An empty series of `length` entries: "." each, a blank after every tenth.
QByteArray SeriesTemplate(int length);

QString TooManyGroupsMessage(Lang lang, qint64 groups);
QString TooLargeMessage(Lang lang, qint64 lines, qint64 bytes);

} // namespace skips
