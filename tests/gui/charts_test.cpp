// The charts drawn: an image written headless, and the panel's chart views.
#include "charts/charts.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Pixels that are neither white nor transparent.
qint64 InkedPixels(const QImage &image)
{
    // Visits every pixel; one counts only when it differs from opaque white and its alpha is above
    // zero, so a white fill and a transparent one both count as blank.
    qint64 n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white) && image.pixelColor(x, y).alpha() > 0) ++n;
    return n;
}
} // namespace

TEST(Charts, CommandLineWritesTheReportsChartsIntoAnImage)
{
    QTemporaryDir dir;
    // The file name holds a space; QProcess hands each list item over as one argument, so the path
    // arrives unsplit.
    const QString png = dir.filePath("sum charts.png");
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM")); // the program chooses offscreen itself
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(CLI_PATH), {QStringLiteral(EXAMPLES_DIR "/5x36.txt"), "sum", "--chart", png});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().constData();
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.height(), 2 * 360); // the sum history and the sum frequency
    // At least one pixel in fifty must be inked, so an image holding only its background fails.
    EXPECT_GT(InkedPixels(image), image.width() * image.height() / 50);

    // A report without charts writes no image and says so.
    cli.start(QStringLiteral(CLI_PATH), {QStringLiteral(EXAMPLES_DIR "/5x36.txt"), "check", "--chart", dir.filePath("none.png")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_NE(cli.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(cli.readAllStandardError()).contains("no charts"));
    EXPECT_FALSE(QFile::exists(dir.filePath("none.png")));
}

TEST(Charts, PanelShowsOneViewPerChartAndANoteForNone)
{
    ChartsPanel panel;
    ReportChart bars{"Frequency", ChartKind::Bars, {"1", "2", "3"}, {ChartSeries{"Count", {4, 0, 2}}}, {2}};
    const ReportChart lines = HistoryChart("History", 9, {ChartSeries{"Sum", {10, 20, 30}}});
    // The note text is passed even when charts exist; two charts give two views.
    panel.SetCharts({bars, lines}, "none");
    EXPECT_EQ(panel.ChartCount(), 2);
    // An empty list leaves no view, and the label ChartsNote then shows the given text.
    panel.SetCharts({}, "No charts for this report.");
    EXPECT_EQ(panel.ChartCount(), 0);
    auto *note = panel.findChild<QLabel *>("ChartsNote");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), "No charts for this report.");
}
