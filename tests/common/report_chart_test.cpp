// Charts beside the reports: the data they carry.
#include "analyses/ChetnieAndSleepy.h"
#include "common/report.h"
#include "tables/frequency.h"
#include "test_lottery.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

TEST(ReportCharts, FrequencyTableChartHoldsTheTablesCounts)
{
    // Both the unsorted and the sorted table are checked, since the chart must follow f.Values in
    // whatever order the table ends up; finding 7 with indexOf keeps the marked-bar check valid
    // under either order.
    for (const bool sort : {false, true}) {
        TFrequency f;
        f.Otbor.TableTitle = QStringLiteral("  Title:");
        f.Otbor.Sort = sort;
        f.Otbor.SelectRed = {7};
        // The input gives counts 3→2, 7→3, 9→1 and 12→1, so the bar for 7, the value in SelectRed,
        // should be 3 high.
        f.CreateFrequencyTable(iArray{3, 7, 7, 9, 3, 7, 12});
        Report r;
        f.Print(r, Lang::Eng);
        ASSERT_EQ(r.Charts().size(), 1u);
        const ReportChart &c = r.Charts().front();
        // The chart title is the table title without its leading spaces.
        EXPECT_EQ(c.title, "Title:");
        EXPECT_EQ(c.kind, ChartKind::Bars);
        ASSERT_EQ(c.series.size(), 1u);
        ASSERT_EQ(c.categories.size(), qsizetype(f.Values.size()));
        for (size_t i = 0; i < f.Values.size(); ++i) {
            EXPECT_EQ(c.categories[qsizetype(i)], QString::number(f.Values[i].Value));
            EXPECT_EQ(c.series[0].values[i], f.Values[i].Count);
        }
        const size_t at7 = size_t(c.categories.indexOf("7"));
        EXPECT_EQ(c.marked, std::vector<int>{int(at7)});
        EXPECT_EQ(c.series[0].values[at7], 3);
    }
}

TEST(ReportCharts, HistoryChartRunsOldestFirst)
{
    // Series values are given newest first, counting back from draw 10, so the three values of
    // series a belong to draws 10, 9 and 8.
    const ReportChart c = HistoryChart("t", 10, {ChartSeries{"a", {5, 6, 7}}, ChartSeries{"b", {1}}});
    EXPECT_EQ(c.kind, ChartKind::Lines);
    EXPECT_EQ(c.categories, QStringList({"8", "9", "10"}));
    // Reversed so the oldest draw comes first, matching the categories 8, 9, 10.
    EXPECT_EQ(c.series[0].values, (std::vector<double>{7, 6, 5}));
    // The single value of series b belongs to draw 10; the older draws it lacks are filled with
    // zeros.
    EXPECT_EQ(c.series[1].values, (std::vector<double>{0, 0, 1})); // a short series is padded
}

TEST(ReportCharts, EvenReportListsItsChartsInJson)
{
    const Lottery lot = testlot::MakeLottery(5, 20, {{1, 2, 3, 4, 5}, {2, 4, 6, 8, 9}, {1, 3, 5, 7, 11}, {2, 4, 6, 12, 14}});
    EvenOptions o = EvenOptions::FromValues(ControlValues());
    o.history = 4;
    // Analysed at draw 5 with a history of 4, the report covers draws 1..4, every loaded row.
    const Report r = EvenReport(lot, Lang::Eng, 5, o);
    const QJsonArray charts = QJsonDocument::fromJson(RenderJson(r).toUtf8()).object().value("charts").toArray();
    ASSERT_EQ(charts.size(), 2);
    const QJsonObject history = charts[0].toObject();
    EXPECT_EQ(history.value("kind").toString(), "lines");
    EXPECT_EQ(history.value("categories").toArray(), QJsonArray({"1", "2", "3", "4"}));
    // Even counts of draws 1..4: 2, 4, 0, 5.
    EXPECT_EQ(history.value("series").toArray()[0].toObject().value("values").toArray(), QJsonArray({2, 4, 0, 5}));
    const QJsonObject freq = charts[1].toObject();
    EXPECT_EQ(freq.value("kind").toString(), "bars");
    // The bar chart carries one value for each category.
    EXPECT_EQ(freq.value("series").toArray()[0].toObject().value("values").toArray().size(),
              freq.value("categories").toArray().size());
    // A report without charts keeps its JSON as before.
    Report plain;
    plain.Add("x");
    EXPECT_FALSE(RenderJson(plain).contains("charts"));
}
