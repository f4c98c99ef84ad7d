#pragma once
// The wheeling-systems panel (PanelKarusel) and its two reports: Generate (search a small wheel
// over the available numbers, verify it, show how it would have done over the last draws) and
// Test (check any wheel: the best match of every m-subset and whether the guarantee holds).
#include "common/controls.h"
#include "common/lottery.h"
#include "common/report.h"
#include "tools/wheel.h"

#include <optional>

const PanelDef &KaruselPanelDef();

inline constexpr const char *WheelCommand = "wheel";
inline constexpr const char *WheelTestCommand = "wheel-test";

struct WheelOptions {
    int k = 6;          // seKaruselSize
    int t = 3;          // seKaruselGuarantee
    int m = 3;          // seKaruselIf
    int seconds = 10;   // seKaruselSeconds
    int history = 100;  // seKaruselHistory
    static WheelOptions FromValues(const ControlValues &v);
};

struct WheelReportResult {
    Report report;
    iArray2D tickets;     // the wheel as numbers (the export table); empty when none was built
    QString message;      // a refusal, shown in a message box; the report is then empty
    bool cancelled = false;
};

// Generate: a wheel over `available` (v = its size) for the next draw `draw`. The search uses
// `seed`; `progress` gets (ms elapsed, ms budget) and may cancel (the best wheel so far is kept).
WheelReportResult WheelGenerateReport(const Lottery &lot, Lang lang, int draw, const iArray &available,
                                      const WheelOptions &o, std::uint32_t seed, const ProgressFn &progress = {});

// Test: checks `tickets` (rows of numbers) as a wheel over `available` with the panel's t and m.
WheelReportResult WheelTestReport(const Lottery &lot, Lang lang, int draw, const iArray &available,
                                  const iArray2D &tickets, const WheelOptions &o, const ProgressFn &progress = {});
