/*
 * Turns report chart data into Qt Charts objects. BuildChart makes one QChart: either bar series
 * on a category axis or line series on a numeric draw axis, both sharing a value axis that runs
 * from zero up to the largest value. ChartsPanel throws away and rebuilds its scrolling list of
 * chart views on every SetCharts. WriteChartsImage draws each chart through a temporary scene into
 * its own fixed-size strip of one PNG image.
 */
#include "charts/charts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QSaveFile>
#include <QScrollArea>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kChartWidth = 960;
constexpr int kChartHeight = 360;

// Starts at 0, so negative values never lower the result, and a chart with no series or no values
// gives 0.
double Largest(const ReportChart &c)
{
    double m = 0;
    for (const ChartSeries &s : c.series)
        for (double v : s.values) m = std::max(m, v);
    return m;
}
} // namespace

QChart *BuildChart(const ReportChart &c)
{
    auto *chart = new QChart;
    chart->setTitle(c.title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setVisible(c.series.size() > 1);
    chart->legend()->setAlignment(Qt::AlignBottom);
    const double top = Largest(c);
    auto *axisY = new QValueAxis;
    // A chart with no positive value gets the range 0..1 instead of an empty 0..0 range.
    axisY->setRange(0, top > 0 ? top : 1);
    axisY->applyNiceNumbers(); // ticks at round values, so that the labels tell the bars' heights
    axisY->setLabelFormat(QStringLiteral("%g"));
    if (c.kind == ChartKind::Bars) {
        auto *bars = new QBarSeries;
        for (const ChartSeries &s : c.series) {
            auto *set = new QBarSet(s.name);
            for (double v : s.values) set->append(v);
            set->setSelectedColor(QColor(255, 0, 0));
            // Each marked index selects the same bar in every series, drawn in the red set above.
            // An index past a series' length is skipped for that series.
            for (int m : c.marked)
                if (m >= 0 && m < int(s.values.size())) set->selectBar(m);
            bars->append(set);
        }
        chart->addSeries(bars);
        auto *axisX = new QBarCategoryAxis;
        axisX->append(c.categories);
        // Above 40 categories only the labels are hidden; every bar is still drawn.
        if (c.categories.size() > 40) axisX->setLabelsVisible(false); // too many to read
        chart->addAxis(axisX, Qt::AlignBottom);
        bars->attachAxis(axisX);
        chart->addAxis(axisY, Qt::AlignLeft);
        bars->attachAxis(axisY);
    } else {
        // A history: x is the draw number (the categories), oldest on the left.
        auto *axisX = new QValueAxis;
        axisX->setLabelFormat(QStringLiteral("%d"));
        // The categories are read as numbers, and a non-numeric one reads as 0. Empty categories
        // give the range 0..1. A single draw {"100"} gives 100..101 through max(last, first + 1).
        const double first = c.categories.isEmpty() ? 0 : c.categories.first().toDouble();
        const double last = c.categories.isEmpty() ? 1 : c.categories.last().toDouble();
        axisX->setRange(first, std::max(last, first + 1));
        chart->addAxis(axisX, Qt::AlignBottom);
        chart->addAxis(axisY, Qt::AlignLeft);
        for (const ChartSeries &s : c.series) {
            auto *line = new QLineSeries;
            line->setName(s.name);
            // Values and categories are paired by index up to the shorter of the two: 5 values
            // with 3 categories give 3 points.
            for (size_t i = 0; i < s.values.size() && i < size_t(c.categories.size()); ++i)
                line->append(c.categories[qsizetype(i)].toDouble(), s.values[i]);
            chart->addSeries(line);
            line->attachAxis(axisX);
            line->attachAxis(axisY);
        }
    }
    return chart;
}

ChartsPanel::ChartsPanel(QWidget *parent) : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ChartsScroll"));
    scroll->setWidgetResizable(true);
    auto *inner = new QWidget(scroll);
    list_ = new QVBoxLayout(inner);
    scroll->setWidget(inner);
    outer->addWidget(scroll);
}

void ChartsPanel::SetCharts(const std::vector<ReportChart> &charts, const QString &emptyNote)
{
    // Also removes the stretch item, whose widget() is null, so that delete does nothing.
    // Resetting count_ keeps ChartCount in step with the rebuilt list.
    while (QLayoutItem *item = list_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    count_ = 0;
    if (charts.empty()) {
        auto *note = new QLabel(emptyNote);
        note->setObjectName(QStringLiteral("ChartsNote"));
        note->setAlignment(Qt::AlignCenter);
        list_->addWidget(note);
        // The stretch keeps the note, or the charts, packed at the top of the scroll area.
        list_->addStretch();
        return;
    }
    for (const ReportChart &c : charts) {
        // The view takes ownership of the chart BuildChart returns, so it is deleted with the view
        // on the next SetCharts.
        auto *view = new QChartView(BuildChart(c));
        view->setObjectName(QStringLiteral("ChartView"));
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumHeight(300);
        list_->addWidget(view);
        ++count_;
    }
    list_->addStretch();
}

bool WriteChartsImage(const std::vector<ReportChart> &charts, const QString &path, QString *error)
{
    if (charts.empty()) {
        if (error) *error = QStringLiteral("The report has no charts.");
        return false;
    }
    // Each chart gets a 960x360 strip, so 3 charts make a 960x1080 image. It is filled white so
    // that unpainted areas are not transparent.
    QImage image(kChartWidth, kChartHeight * int(charts.size()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (size_t i = 0; i < charts.size(); ++i) {
        QGraphicsScene scene;
        QChart *chart = BuildChart(charts[i]);
        // A fresh scene each pass; it is destroyed at the end of the iteration together with its
        // chart.
        scene.addItem(chart); // the scene owns it
        chart->setGeometry(0, 0, kChartWidth, kChartHeight);
        scene.setSceneRect(0, 0, kChartWidth, kChartHeight);
        // Maps the whole scene onto strip i: the second chart (i = 1) lands at y 360..720.
        scene.render(&painter, QRectF(0, kChartHeight * double(i), kChartWidth, kChartHeight),
                     QRectF(0, 0, kChartWidth, kChartHeight));
    }
    // The painter is ended before the image is saved, so all drawing is finished when the PNG is
    // written.
    painter.end();
    // Written beside the target and renamed over it only when complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        // Uses the save file's own error text, or a generic one when it gives none.
        if (error) *error = file.errorString().isEmpty() ? QStringLiteral("cannot write the image") : file.errorString();
        return false;
    }
    return true;
}
