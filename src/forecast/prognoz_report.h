#pragma once
// What the forecast prints: the list of proposed combinations with the win mark of each against
// the forecast draw, the win statistic blocks of the proposed and of all kept combinations, and
// the filter statistics (accepted / denied per filter), which "New" prepares once and every
// "Show" appends again.
//
// Everything here is computed from the forecast object, the lottery and the language; nothing
// reads a widget, the clipboard or a global.
#include "common/lottery.h"
#include "common/report.h"
#include "common/types.h"
#include "forecast/prognoz_engine.h"
#include "forecast/prognoz_filters.h"
#include "common/controls.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// Tables of more rows than this are loaded in one step, without red numbers.
inline constexpr qint64 PrognozDirectRowsMax = 8000;

// The mark after a combination with `wins` of the drawn numbers: "        ." for 0 or 1,
// "        **" for 2, "        3 --*", "        4 ====*", and "        " + "!!" per win from 5.
QString PrognozWinMark(int wins);

// The head line of the combination list: "      ###" + "        Numbers" (Russian "        Шары")
// padded to 4K + 9 + "   Win".
QString PrognozTableHead(int k, Lang lang);

// PrintPrognozTable: appends a blank line, the head and one line per row: FormatInt(8, i + 1),
// six blanks, every number as FormatInt(4), the win mark against `balls`. Up to 8,000 rows the
// drawn numbers of every row are coloured red; longer tables are not coloured. Nothing for an
// empty table. K is the length of the first row.
void PrintPrognozTable(Report &view, const iArray2D &table, const iArray &balls, Lang lang);

// The two statistic labels and one filter statistic line:
// "   Accepted= " + PadLeft(11, A) + "       Denied= " + PadLeft(11, D), and when D > 0
// "   " + PadLeft(9, "-" + D / (A + D) in percent with one decimal + " %").
QString FilterStatisticLine(const FilterStat &stat, Lang lang);
// The 46-character label of filter number 1..8 or 10..19 ("Filter statistic 01 (Even):  ...");
// empty for any other number.
QString FilterStatisticLabel(int filterNo, Lang lang);

// PrintFiltersStatistic: the filter statistics of the forecast's last enumeration (what the
// window keeps in its hidden statistics view). The available, unavailable and used numbers that
// were drawn in the forecast draw are coloured red. `lottoN` gives the unavailable numbers.
Report PrintFiltersStatistic(const TMainPrognoz &prognoz, int lottoN, const iArray &balls, Lang lang);

// The two layouts of "Show", each followed by the filter statistics (AppendFiltersStatistic).
// PrintPrognozAuto: the draw line, a blank line, the win statistic of all kept combinations, a
// blank line, the win statistic of the automatic choice, a blank line, the list of the
// automatic choice, the filter statistics.
Report PrintPrognozAuto(const TMainPrognoz &prognoz, const iArray &balls, Lang lang,
                        const Report &filtersStatistic);
// PrintPrognozAll: the draw number, a blank line, the win statistic of all kept combinations, a
// blank line, the list of all kept combinations, the filter statistics.
Report PrintPrognozAll(const TMainPrognoz &prognoz, const iArray &balls, Lang lang,
                       const Report &filtersStatistic);

// ---- "New" and "Show" with their reports

// What "New" leaves behind besides the forecast object: the messages it showed (the refusal),
// the filter texts in their normal form for the panel, the head line it wrote into the view, and
// the filter statistics that every "Show" appends. A cancelled run changes nothing.
struct PrognozNewOutput {
    PrognozRun run = PrognozRun::Done;
    QStringList messages;
    QMap<QString, QString> rewritten;
    Report headLine;
    Report filtersStatistic;
};
PrognozNewOutput RunNewPrognoz(TMainPrognoz &prognoz, const Lottery &lottery, Lang lang, int nextTira,
                               const iArray &available, const ControlValues &values,
                               const FilterSources &sources, const ProgressFn &progress = {},
                               const EngineOptions &engine = {});

// What "Show" writes: the messages (108 before the automatic choice, 109 instead of a report)
// and the report (empty after message 109). Draws the automatic choice with `seed` and records
// the shown table as the export table. numCombAuto = sePrognozNumCombiShow, autoChoice =
// cbPrognozAuto.
struct PrognozShowOutput {
    QStringList messages;
    Report report;
    ShowPrognozPlan plan;
};
PrognozShowOutput RunShowPrognoz(TMainPrognoz &prognoz, const Lottery &lottery, Lang lang, int numCombAuto,
                                 bool autoChoice, std::uint32_t seed, const Report &filtersStatistic);

// "New" then "Show" in one go, as the window runs them on "New": the choice settings
// (sePrognozNumCombiShow, cbPrognozAuto) and the filters (PanelPrognoz) come from `values`. The
// report is what the results view shows at the end (the view that "Show" wrote); the messages
// are those of both steps in order.
struct PrognozRunOutput {
    QStringList messages;
    Report report;
};
PrognozRunOutput RunPrognoz(const Lottery &lottery, Lang lang, int nextTira, const iArray &available,
                            const ControlValues &values, const FirstLastAutoPercents &percents,
                            std::uint32_t seed, const EngineOptions &engine = {});
