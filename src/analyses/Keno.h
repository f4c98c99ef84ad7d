#pragma once
// The KENO researches (PanelKENO): triplets with their skips and pair skips, the triplet skip
// statistic, the trigger forecast and the repeats skip statistic. Their own texts are the same in
// both languages; the frequency tables they print keep their bilingual headings.
#include "common/lottery.h"
#include "common/report.h"
#include "common/types.h"

#include <cstdint>
#include <functional>
#include <optional>

class ControlValues;
struct PanelDef;

// The reseeds of the random selection: the k-th reseed of one run takes seed + k (mod 2^32)
// when a seed is given, otherwise the high-resolution clock, as the window does.
class ReseedSource {
public:
    ReseedSource() = default;
    explicit ReseedSource(std::optional<std::uint32_t> seed) : seed_(seed) {}
    std::uint32_t Next();

private:
    std::optional<std::uint32_t> seed_;
    std::uint32_t k_ = 0;
};

// GetRandomNumbers(Size, Source, Sort, Ascending): empty unless 0 < size <= |source|; else one
// reseed, then `size` times i = Random(remaining) takes the remaining value at i (the 32-bit
// generator Seed := Seed * 134775813 + 1, Random(n) = upper 32 bits of Seed * n).
iArray GetRandomNumbers(int size, const iArray &source, bool sort, bool ascending, ReseedSource &reseed);

struct KenoOptions {
    int history = 100;      // seKENOHistory, 1..9999
    int okno = 20;          // seKENOOkno, 1..9999
    int rangeSize = 8;      // seKENORangeSize, 5..12
    int triggerIndex = 6;   // cbKENOTriggerCode, 0 = "003" .. 9 = "300" (default "111")
    bool tripletsSort = false;  // checkKENOTripletsSort
    bool statisticSort = false; // checkKENOStatisticSort
    bool sortStat = false;      // checkKENOSortStat
    int typeIndex = 1;          // comboKENOFotonTypeStat (default Double)
    int skipsHistory = 100;     // seSkipsHistory (the triplets' Okno; no series is printed)
    iArray available;           // empty = 1..N

    static KenoOptions FromValues(const ControlValues &values);
};

// The trigger codes of cbKENOTriggerCode as numbers (003 = 3 ... 300 = 300); -1 outside 0..9.
int KenoTriggerCode(int index);
// The trigger of a group at a draw d from its matches with d-1, d-2, d-3: 100 a + 10 b + c,
// a = draws with at most one match, b = with two, c = with three or more.
int KenoTrigger(int m1, int m2, int m3);

// PrintTripletSkips (btnKENOTriplets, btnTrebleForecast). std::nullopt when cancelled.
struct KenoOutcome {
    Report report;
    QStringList messages;
};
std::optional<KenoOutcome> KenoTripletsReport(const Lottery &lottery, int draw, const KenoOptions &options,
                                              const ProgressFn &progress = {});
// PrintTripletSkipsStatistic.
std::optional<Report> KenoTripletSkipsReport(const Lottery &lottery, Lang lang, int draw, const KenoOptions &options,
                                             const ProgressFn &progress = {});
// PrintTriggerForecast: 10000 random groups.
std::optional<Report> KenoForecastReport(const Lottery &lottery, int draw, const KenoOptions &options,
                                         ReseedSource &reseed, const ProgressFn &progress = {});
// PrintRepeatSkipsStatistic.
std::optional<Report> KenoRepeatsReport(const Lottery &lottery, Lang lang, int draw, const KenoOptions &options,
                                        const ProgressFn &progress = {});

inline constexpr const char *KenoTripletsCommand = "keno-triplets";
inline constexpr const char *KenoTripletSkipsCommand = "keno-triplet-skips";
inline constexpr const char *KenoForecastCommand = "keno-forecast";
inline constexpr const char *KenoRepeatsCommand = "keno-repeats";

// PanelKENO as data ("KENO").
const PanelDef &KenoPanelDef();
