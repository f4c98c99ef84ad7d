#pragma once
// The random pool generators: the random number generator panel (PanelRandomNumberGenerator,
// "Go!" = btnRandomNumberGenerator) and the 5 of 36 even-numbers panel (PanelEven5x36,
// "Go!" = btnEven5x36RNG).
#include "common/controls.h"
#include "common/lottery.h"
#include "common/report.h"
#include "common/types.h"
#include "tools/pool.h"
#include "tools/random_numbers.h"

// A pool of random rows: every row = GetRandomNumbers(RangeSize, SourceRange, sorted ascending),
// one reseed per row. A row longer than the source stays empty (and wins nothing).
class TRandomPool : public TPool {
public:
    void LoadTable(const SeedSource &seeds) override;
};
// The tickets pool fills its rows the same way.
using TTicketsPool = TRandomPool;

// ---- the random number generator

struct RandomGeneratorOptions {
    int rangeSize = 6; // seRNGRangeSize, 4..25
    int poolSize = 10; // seRNGPoolSize, 1..9999
    static RandomGeneratorOptions FromValues(const ControlValues &values);
};

// "Go!": "Random Number Generator." and two blank lines; a random pool of poolSize rows of
// rangeSize numbers from the available numbers, scored against draw `draw`; its win statistic
// ("Pool Win Statistic:"); a blank line; the deviation line; 22 dots and a blank line; the pool in
// layout 2. `progress` gets (rows done, rows) at a coarse grain; false cancels (std::nullopt).
std::optional<Report> RandomGeneratorReport(const Lottery &lottery, Lang lang, int draw, const iArray &available,
                                            const RandomGeneratorOptions &options, const SeedSource &seeds,
                                            const ProgressFn &progress = {});

// ---- the 5 of 36 even panel

struct Even5x36Options {
    int rangeSize = 5; // seEven5x36RangeSize, 5..18
    int poolSize = 10; // seEven5x36PoolSize, 1..9999
    static Even5x36Options FromValues(const ControlValues &values);
};
// "Go!": the fixed headings only (the same texts in both languages); its pool creates no rows,
// so nothing follows the last heading.
Report Even5x36Report(const Lottery &lottery, int draw, const iArray &available, const Even5x36Options &options);

// ---- panels and the window's glue

const PanelDef &RandomNumberGeneratorPanelDef(); // PanelRandomNumberGenerator
const PanelDef &Even5x36PanelDef();              // PanelEven5x36

inline constexpr const char *RandomGeneratorCommand = "rng";
inline constexpr const char *Even5x36Command = "even5x36";
