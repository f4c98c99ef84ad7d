#pragma once
// Charts that a report carries beside its lines: a frequency table as bars (value -> count),
// a history as lines (one point per draw, oldest first). The window draws them in its Charts
// tab; drawmancer-cli writes them into an image (--chart) and into its JSON output.
#include <QString>
#include <QStringList>
#include <vector>

enum class ChartKind { Bars, Lines };

struct ChartSeries {
    QString name;
    std::vector<double> values; // one per category
    bool operator==(const ChartSeries &) const = default;
};

struct ReportChart {
    QString title;
    ChartKind kind = ChartKind::Bars;
    QStringList categories;       // the value titles, or the draw numbers of a history
    std::vector<ChartSeries> series;
    std::vector<int> marked;      // categories to mark (the analysed draw's values)
    bool operator==(const ReportChart &) const = default;
};

// "bars" / "lines", as the JSON output names them.
QString ChartKindName(ChartKind kind);

// A history chart: `values` newest first (as the reports print them, draw newestDraw first)
// become points oldest first, with the draw numbers as categories.
ReportChart HistoryChart(const QString &title, int newestDraw, const std::vector<ChartSeries> &newestFirst);
