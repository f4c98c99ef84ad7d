#pragma once
// The filters history: the forecast filters replayed on the real results of past draws. For each
// of the H draws d = P-1, P-2, ..., P-H (newest first) the filter set is made for d as "New"
// would make it (SetFilters(d)) and each switched-on filter row tests the balls of d as if they
// were a combination; the report shows, draw by draw, which filter would have let the real draw
// through.
//
// Rows: 0 even, 1 consecutive, 2 sum, 3 first/last, 4 hot/warm/cold, 5 differences, 6 Karnauh
// auto-filter, 7 first/last auto; a row is kept when its box is checked on PanelPrognoz (row 6
// when either Karnauh box is). The free ranges take no part. The common cell of a draw is 1 when
// every kept row passed (also when no row is kept).
//
// The rows whose sets depend on d (hot/warm/cold, Karnauh, first/last auto) are computed
// incrementally over ascending d: sliding window counts of the numbers, of the first/last sizes
// and distances, and the last draw of every (first, last) pair, instead of rescanning 10 * W10
// draws per d. The result equals the literal replay (SetFilters per draw with the filter sources
// of prognoz_sources.h); the tests keep the literal form and compare the two.
#include "common/controls.h"
#include "common/lottery.h"
#include "common/report.h"
#include "common/types.h"
#include "forecast/prognoz_filters.h"

#include <QMap>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

inline constexpr int FiltersHistoryRows = 8;

struct FiltersHistory {
    int nextTira = 0;                           // P
    int history = 0;                            // H
    std::array<bool, FiltersHistoryRows> kept{}; // rows 0..7 switched on
    // pass[i][r]: row r passed for draw P-1-i (meaningful for kept rows; other rows read 1).
    std::vector<std::array<std::uint8_t, FiltersHistoryRows>> pass;
    std::vector<std::uint8_t> common;           // common[i]: every kept row passed for P-1-i
    // The filter texts in their normal form (what SetFilters writes back into the panel).
    QMap<QString, QString> rewritten;

    int CommonPasses() const;
    bool operator==(const FiltersHistory &o) const
    {
        return nextTira == o.nextTira && history == o.history && kept == o.kept && pass == o.pass &&
               common == o.common && rewritten == o.rewritten;
    }
};

// Which rows the panel switches on.
std::array<bool, FiltersHistoryRows> FiltersHistoryKeptRows(const ControlValues &panel);

// The history for the draws P-1 .. P-H with the panel's filter controls (missing controls read as
// their defaults) and the First/Last Auto percentages. `progress` gets (done, H) at a coarse grain;
// when it returns false the computation stops and gives std::nullopt. H < 1 counts as 1.
std::optional<FiltersHistory> ComputeFiltersHistory(const Lottery &lottery, int nextTira, int history,
                                                    const ControlValues &panel,
                                                    const FirstLastAutoPercents &percents,
                                                    const ProgressFn &progress = {});

// The report: "Filters History for the Draw #" + P ("История Фильтров для тиража  #" + P), one
// line per kept row (its 29-character label, then "." for a pass and "x" for a failure per draw,
// a blank after every 10), a blank line, and the common line "In common:       (" + passes
// padded to 4 + ")      " + "1" or "." per draw, grouped the same way.
Report PrintFiltersHistory(const FiltersHistory &history, Lang lang);
// The 29-character label of row 0..7; empty for any other row.
QString FiltersHistoryRowLabel(int row, Lang lang);

// "Show" of the filters history: the history depth is seFiltersHistory. Empty report (and
// std::nullopt) when cancelled.
struct FiltersHistoryOutput {
    std::optional<Report> report;
    QMap<QString, QString> rewritten;
};
FiltersHistoryOutput FiltersHistoryReport(const Lottery &lottery, Lang lang, int nextTira,
                                          const ControlValues &panel, const FirstLastAutoPercents &percents,
                                          const ProgressFn &progress = {});

inline constexpr const char *FiltersHistoryCommand = "filters-history";

// PanelFiltersHistory, shown by menuFiltersHistory: a note that the filters and the depth are
// those of the forecast panel, and "Show" (btnShowFiltersHistory), which runs the same history
// as "Show" of the forecast panel.
const PanelDef &FiltersHistoryPanelDef();
