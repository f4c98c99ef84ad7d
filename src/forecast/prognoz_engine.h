#pragma once
// The forecast engine: enumerate every combination of K numbers out of the available numbers in
// lexicographic order of positions, run the filter chain on each (01..08, 10..19, stopping at the
// first rejecting filter, counting per filter), keep the passing ones, and pick an evenly spread
// random choice of them.
//
// The result is exactly that of the literal algorithm (same kept rows in the same order, same
// counters, same random choice for the same seed), computed fast: incremental enumeration with
// per-depth partial values, the last ball of every prefix tested for all candidates at once with
// bitmasks over the numbers (N <= 255), the enumeration split across threads by leading numbers
// and joined in order, kept rows stored flat (one byte per ball) in blocks allocated as they
// come.
#include "common/types.h"
#include "forecast/prognoz_filters.h"
#include "common/controls.h"

#include <QMap>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// Limits of a forecast.
inline constexpr qint64 PrognozMaxCombinations = 100000000; // more is refused
inline constexpr qint64 PrognozMaxStoredRows = 16000000;    // kept rows stored at most

// Kept combinations, stored flat: K bytes per row, in blocks. Rows are in enumeration order.
class KeptRows {
public:
    KeptRows() = default;
    explicit KeptRows(int k) : k_(k) {}
    KeptRows(KeptRows &&) noexcept = default;
    KeptRows &operator=(KeptRows &&) noexcept = default;
    KeptRows(const KeptRows &) = delete;
    KeptRows &operator=(const KeptRows &) = delete;

    int K() const { return k_; }
    qint64 Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    // The K balls of row i (0 <= i < Count()).
    const std::uint8_t *Row(qint64 i) const;
    iArray RowArray(qint64 i) const;
    // Rows first .. first+count-1 as a table (clipped to the stored rows).
    iArray2D ToTable(qint64 first = 0, qint64 count = -1) const;
    // Calls f(const std::uint8_t *row) for every row in order.
    template <class F> void ForEach(F &&f) const
    {
        for (const Block &b : blocks_)
            for (qint64 r = 0; r < b.rows; ++r) f(b.bytes.get() + size_t(r) * size_t(k_));
    }
    // Bytes held (for the memory figures).
    qint64 BytesHeld() const;

    void Clear();
    // Appends the first `rows` rows of a block of K * rows (or more) bytes.
    void AppendBlock(std::unique_ptr<std::uint8_t[]> bytes, qint64 rows);

private:
    struct Block {
        std::unique_ptr<std::uint8_t[]> bytes;
        qint64 rows = 0;
        qint64 start = 0; // index of the block's first row
    };
    int k_ = 0;
    qint64 count_ = 0;
    std::vector<Block> blocks_;
};

// Per filter number 0..30: combinations the filter rejected / accepted; entry 0 is the common
// total (filled when the statistics are printed: CommonStatistic()).
struct FilterStat {
    qint64 Denied = 0;
    qint64 Accepted = 0;
    bool operator==(const FilterStat &) const = default;
};
using FilterStatistics = std::array<FilterStat, 31>;

// The 32-bit linear congruential generator of the automatic choice:
// Seed := Seed * 134775813 + 1 (mod 2^32); Random(n) = upper 32 bits of (new Seed) * n.
class Lcg32 {
public:
    explicit Lcg32(std::uint32_t seed = 0) : seed_(seed) {}
    std::uint32_t Seed() const { return seed_; }
    std::uint32_t Random(std::uint32_t n)
    {
        seed_ = seed_ * 134775813u + 1u;
        return std::uint32_t((std::uint64_t(seed_) * n) >> 32);
    }
    // The low 32 bits of a high-resolution clock, as the window seeds the choice.
    static std::uint32_t ClockSeed();

private:
    std::uint32_t seed_;
};

// How a run ended.
enum class PrognozRun { Done, Refused, Cancelled };

// Engine tuning; results never depend on it.
struct EngineOptions {
    int threads = 0;                 // 0 = one per core (at most 8); 1 = in the calling thread
    qint64 storeLimit = PrognozMaxStoredRows; // kept rows stored at most (tests lower it)
    qint64 parallelFrom = 200000;    // smaller forecasts run as one piece in the calling thread
    int units = 512;                 // the enumeration is cut into at least this many pieces
                                     // (by leading numbers) where the lottery allows
    int progressMs = 40;             // least interval between two progress calls
};

// The generic enumerator: every combination of CombiSize numbers out of SourceRange, kept when
// TestCombi accepts it (the base accepts everything).
class TPrognozExt {
public:
    int CombiSize = 0;
    iArray SourceRange;             // ascending, without repeats
    qint64 NumCombTotal = 0;        // C(Length(SourceRange), CombiSize), exact
    qint64 NumCombFiltered = 0;     // combinations that passed TestCombi
    qint64 NumCombPrognoz = 0;      // rows that may be stored: Min(total, the store limit)
    KeptRows PrognozTable;          // the first NumCombPrognoz kept combinations

    TPrognozExt() = default;
    virtual ~TPrognozExt() = default;
    TPrognozExt(TPrognozExt &&) noexcept = default;
    TPrognozExt &operator=(TPrognozExt &&) noexcept = default;

    virtual bool TestCombi(const iArray &combi);
    virtual void Clear();

    // Counts the combinations exactly; more than PrognozMaxCombinations is refused (Refused:
    // nothing is enumerated, the table stays empty, the counters 0). Otherwise prepares the
    // (empty) table.
    PrognozRun SetTotalTable(qint64 storeLimit = PrognozMaxStoredRows);
    // SetTotalTable, then the enumeration. The generic form runs TestCombi on every
    // combination in order; progress is called every 65,536 combinations and may cancel.
    virtual PrognozRun ReCalculate(const ProgressFn &progress = {}, const EngineOptions &opt = {});
};

// The filtered forecast.
class TMainPrognoz : public TPrognozExt {
public:
    enum class ExportKind { None, Auto, All };

    int NextTira = 0;
    int NumCombAuto = 0;
    FilterStatistics FiltersStatistics{};
    TPrognozFilters Filters; // its LottoN is the lottery's N for the whole forecast
    // The automatic choice: row indexes into PrognozTable (all rows, in order, when
    // NumCombAuto >= the stored rows).
    std::vector<qint64> AutoRows;
    ExportKind Export = ExportKind::None; // which table was shown last (the export table)

    bool TestCombi(const iArray &combi) override; // the chain with its counters
    void Clear() override;                        // keeps Filters
    // The fast engine; same result as the generic one with TestCombi. Filters.LottoN must be the
    // lottery's N. The work is split over threads; `progress` and every FilterSources provider
    // (through Filters.MinSkipTest) are called from the calling thread only. One-number
    // combinations, N above 255 and available numbers that are not a set within 1..N take the
    // generic enumeration.
    PrognozRun ReCalculate(const ProgressFn &progress = {}, const EngineOptions &opt = {}) override;
    // The generic enumeration with TestCombi (the reference for the fast engine).
    PrognozRun ReCalculateLiteral(const ProgressFn &progress = {}, const EngineOptions &opt = {});

    // Fills AutoRows from PrognozTable with the generator seeded by `seed`.
    void GetPrognozAuto(std::uint32_t seed);

    qint64 AutoCount() const { return qint64(AutoRows.size()); }
    iArray2D AutoTable() const;
    // The table shown last (rows of K numbers), empty when none was shown.
    iArray2D ExportTable() const;
    // Entry 0 as the statistics print it: Accepted = kept, Denied = enumerated - kept.
    FilterStat CommonStatistic() const;
    // Every number that occurs in a stored row, ascending.
    iArray UsedNumbers() const;
};

// ---- "New" and "Show" as functions over the forecast object

struct NewPrognozRequest {
    int lottoK = 0;
    int lottoN = 0;
    int nextTira = 0;
    iArray sourceRange;      // the available numbers (GetAvailableNumbers)
    ControlValues panel;     // PanelPrognoz values
    FilterSources sources;
    ProgressFn progress;     // called from the calling thread; false cancels
    EngineOptions engine;
};

struct NewPrognozResult {
    PrognozRun run = PrognozRun::Done;
    QString message;                  // the refusal text (Russian only) when Refused
    QMap<QString, QString> rewritten; // filter texts in their normal form, for the panel
};

// A new forecast, built in a fresh object: on success or refusal it replaces `main` (a refused
// forecast is empty, so "Show" then gives message 109); a cancelled run leaves `main` untouched.
NewPrognozResult NewPrognoz(TMainPrognoz &main, const NewPrognozRequest &request);

// The line "New" writes first.
QString NewPrognozHeadLine(int nextTira, Lang lang);
// The refusal above PrognozMaxCombinations (Russian in every language), for a count given as
// its decimal digits (it can far exceed 64 bits: C(200, 40) has 43 digits) or as a number.
QString PrognozRefusalMessage(const QString &countDigits);
QString PrognozRefusalMessage(qint64 count);
// C(n, k) exactly, as decimal digits ("0" when k > n or either is negative).
QString CombinationCountDigits(qint64 n, qint64 k);
// Messages 108 and 109 of the forecast; empty for any other id.
QString ShowPrognozMessage(int id, Lang lang, const TMainPrognoz &p);

// What "Show" does: which message comes first and which layout is printed.
struct ShowPrognozPlan {
    int messageId = 0; // 0, 108 or 109
    enum class Layout { None, Auto, All } layout = Layout::None;
};
// Sets NumCombAuto, draws the automatic choice with `seed`, decides the layout (109 for an
// empty table; the automatic choice when asked or, after message 108, above 1,000,000 kept
// rows; otherwise all rows) and records the shown table as the export table.
ShowPrognozPlan PlanShowPrognoz(TMainPrognoz &p, int numCombAuto, bool autoChoice, std::uint32_t seed);
inline constexpr qint64 PrognozShowAllLimit = 1000000;
