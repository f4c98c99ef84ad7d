#pragma once
// Pools: a set of generated rows (tickets) of one length, each with its win against a draw and
// its bonus scores from the bonus table (forecast/bonus_table.h). The generators derive from
// TPool only to say how the rows are filled (LoadTable, random_pool.h).
//
// Life of a pool: construct -> set PoolSize, RangeSize, PrintPoolType, Next, SourceRange ->
// CreateTable -> LoadTable -> SetWin -> optionally SetBonus and SortByBonus -> PrintPool.
// PoolTable and Ranges are kept in step: after a change of one of them call Synchronize.
#include "common/lottery.h"
#include "common/report.h"
#include "common/types.h"
#include "tools/random_numbers.h"

#include <vector>

class TBonusTable;

// One row of a pool.
struct TSmartRange {
    iArray Range;         // the row's numbers (empty when the row could not be filled)
    int RangeSize = 0;    // the row length the pool asks for
    int Win = 0;          // numbers of the row found in the draw
    int BonusTotal = 0;   // BonusEven + BonusCons + BonusKarnauh
    int BonusEven = 0;    // bonus of the row's even count
    int BonusCons = 0;    // bonus of the row's consecutive count
    int BonusKarnauh = 0; // -100 if the row holds both numbers of a Karnauh pair, else 0
};

class TPool {
public:
    int Next = 0;          // the draw the pool is made for and scored against
    int PoolSize = 0;      // number of rows
    int RangeSize = 0;     // numbers per row
    iArray SourceRange;    // the numbers the rows may use
    int PrintPoolType = 2; // layout of the Bonus and Win columns: 0, 1 or 2 (any other: none)
    iArray2D PoolTable;    // the rows as plain arrays, in step with Ranges
    std::vector<TSmartRange> Ranges;

    virtual ~TPool() = default;

    // Ranges gets PoolSize entries (reset in place when it already has exactly PoolSize, else
    // replaced): Range empty, RangeSize = the pool's, Win and bonuses 0. PoolTable = PoolSize
    // empty rows. A negative PoolSize counts as 0.
    void CreateTable();
    // Fills the rows (the base pool leaves them empty); ends with Synchronize(true).
    virtual void LoadTable(const SeedSource &seeds);
    // true: PoolTable row i = a copy of Ranges[i].Range. false: brings Ranges into the order of
    // PoolTable: for every row i in order, each entry j whose Range equals row i is exchanged
    // with entry i (rows are expected to be distinct).
    void Synchronize(bool toTable);
    // Every entry's Win = CountMatches(balls, Range); an empty draw (not yet known) gives 0.
    void SetWin(const iArray &balls);
    // Sets `bonus` to the draw Next (SetNext: recomputes only when the draw changed), then for
    // each entry: BonusEven / BonusCons = the bonus of its even / consecutive count, BonusKarnauh
    // = -100 when a Karnauh pair of the table lies wholly in the row, BonusTotal = their sum.
    void SetBonus(TBonusTable &bonus, const Lottery &lottery);
    // Orders the rows by BonusTotal, stable (equal bonuses keep their order): ascending when up,
    // largest first otherwise. Ranges and PoolTable both follow.
    void SortByBonus(bool up);
    // Appends the head and one line per row in the layout PrintPoolType; the numbers of `balls`
    // found in a row are coloured red. `progress` (optional) gets (rows printed, rows) every
    // 1024 rows; when it returns false printing stops and the result is false.
    bool PrintPool(Report &r, const iArray &balls, Lang lang, const ProgressFn &progress = {}) const;
    // PoolBalanceRatio of PoolTable over 1..lottoN: the sum of the M largest number counts over
    // the sum of the M smallest (M = 1 for N <= 10, else Round(N / 10)); 0 when that sum is 0.
    double Deviation(int lottoN) const;
};

// The deviation line: label ("Pool Deviation = " / "Разброс Шаров Пула = ") + the value with three
// decimals (the user's decimal separator), or + "x.xxx" when it is 0.
QString PoolDeviationLine(double deviation, Lang lang);
QString PoolDeviationLine(double deviation, const QString &label);
