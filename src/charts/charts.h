#pragma once
// The charts a report carries, drawn with Qt Charts: for the window's Charts tab and for
// drawmancer-cli --chart, which writes them into one image without a display. Needs a
// QApplication (the offscreen platform will do).
#include "common/report_chart.h"

#include <QString>
#include <QWidget>
#include <vector>

class QChart;
class QVBoxLayout;

// A new chart (owned by the caller) of one report chart: bars for counts, lines for a history;
// the marked categories' bars in red.
QChart *BuildChart(const ReportChart &chart);

// The Charts tab: one chart view per chart of the report, one under the other, scrolling; a
// note when the report has none.
class ChartsPanel : public QWidget {
    Q_OBJECT
public:
    explicit ChartsPanel(QWidget *parent = nullptr);
    void SetCharts(const std::vector<ReportChart> &charts, const QString &emptyNote);
    int ChartCount() const { return count_; }

private:
    QVBoxLayout *list_ = nullptr;
    int count_ = 0;
};

// Writes every chart into one PNG image, one under the other. False with the reason when there
// is no chart or the file cannot be written.
bool WriteChartsImage(const std::vector<ReportChart> &charts, const QString &path, QString *error);
