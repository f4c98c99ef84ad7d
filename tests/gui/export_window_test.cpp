// File > Export and the two tools of the Advanced menu in the window (offscreen): the no-data
// message before any forecast, the clipboard text, the files written through the save dialog and
// read back, Cancel, a failed write, the desktop's application; the calculator's label on every
// spin change and the martingale table of GO! with its rewritten edits.
#include "gui/exportcontroller.h"
#include "gui/forecastcontroller.h"
#include "gui/panelbuilder.h"
#include "gui/reportview.h"
#include "shell/export.h"
#include "window_fixture.h"
#include "zip_reader.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

using namespace zipread;

class ExportWindow : public WindowTest {
protected:
    void SetUp() override
    {
        // The base fixture's SetUp runs first, and a fatal failure there stops this one. English
        // and a three-draw 5-of-36 file under Reopen01 are stored before StartUp, which opens that
        // file.
        StoreTest::SetUp();
        if (HasFatalFailure()) return;
        WriteSetting("Language", "eng");
        WriteSetting("Reopen01", MakeFile("5x36.txt", {"1 1 2 3 4 5", "2 6 7 8 9 10", "3 36 35 34 33 32"}));
        form = std::make_unique<MainForm>(&prompts);
        form->StartUp();
        QCoreApplication::processEvents();
        // Both controllers are found among the form's children by type; the test stops if either
        // is absent.
        exporter = form->findChild<ExportController *>();
        forecast = form->findChild<ForecastController *>();
        ASSERT_TRUE(exporter && forecast);
        // The dialog and the desktop's application are scripted.
        exporter->SetSaveDialog([this](const QString &, const QString &proposed, const QString &filter, const QString &suffix) {
            dialogs << proposed + " | " + filter + " | " + suffix;
            return answer;
        });
        // The scripted opener logs the path and returns openable; false makes the export say that
        // no application was found.
        exporter->SetFileOpener([this](const QString &path) {
            opened << path;
            return openable;
        });
    }
    template <typename T = QWidget> T *W(const QString &name) const
    {
        T *w = form->findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void Trigger(const QString &menu) const
    {
        // Only an action without a submenu is triggered, the first such one of that name; finding
        // none is a test failure.
        for (QAction *a : form->findChildren<QAction *>(menu))
            if (!a->menu()) return a->trigger();
        ADD_FAILURE() << menu.toStdString();
    }
    // A forecast of the numbers 1..7 for the next draw: C(7, 5) = 21 combinations, all shown.
    void MakeForecast(const QString &available = "1 2 3 4 5 6 7", size_t rows = 21)
    {
        // Enters the forecast mode, types the available numbers and presses New; the row count is
        // asserted and the messages cleared, so each test sees only its own.
        form->MenuClick("menuPrognozCombi");
        W<QLineEdit>("poleSharyEnable")->setText(available);
        form->ButtonClick("btnPrognozNew");
        ASSERT_EQ(forecast->Prognoz().ExportTable().size(), rows);
        prompts.messages.clear();
    }

    ExportController *exporter = nullptr;
    ForecastController *forecast = nullptr;
    QStringList dialogs, opened;
    // Path handed back by the next save dialog; tests set it before each export.
    QString answer;
    bool openable = false;
};

TEST_F(ExportWindow, EveryTargetBeforeAnyForecastSaysThereIsNoData)
{
    // The clipboard is preset so the test can see that an export with no data leaves it alone.
    QGuiApplication::clipboard()->setText("kept");
    const QStringList items = {"menuExportClipBoard", "menuExportExcel", "menuExportWord", "menuExportCsv"};
    for (const QString &item : items) Trigger(item);
    EXPECT_EQ(prompts.messages, QStringList(4, "No data to export\ror data over 1.000.000 lines."));
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    // The four items stand in File > Export, in this order.
    auto *menu = form->findChild<QMenu *>("menuExport");
    ASSERT_TRUE(menu);
    QStringList names;
    for (QAction *a : menu->actions()) names << a->objectName();
    EXPECT_EQ(names, items);
    EXPECT_EQ(form->findChild<QAction *>("menuExportCsv")->text(), "CSV file");
}

TEST_F(ExportWindow, ClipboardGetsTheShownTable)
{
    MakeForecast();
    const iArray2D table = forecast->Prognoz().ExportTable();
    Trigger("menuExportClipBoard");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), ExportClipboardText(table));
    // Each number is followed by a space and each row ends in CRLF; rows run in ascending order,
    // so 1 2 3 4 5 comes before 1 2 3 4 6.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("1 2 3 4 5 \r\n1 2 3 4 6 \r\n"));
    EXPECT_EQ(prompts.messages, QStringList{"Forecast results copied to Clipboard."});
    EXPECT_EQ(forecast->Prognoz().ExportTable(), table); // the export never changes it
}

TEST_F(ExportWindow, FilesThroughTheSaveDialog)
{
    MakeForecast();
    const iArray2D table = forecast->Prognoz().ExportTable();
    const int draw = forecast->Prognoz().NextTira;

    // Cancel: nothing happens.
    answer.clear();
    Trigger("menuExportExcel");
    EXPECT_EQ(dialogs.size(), 1);
    // The proposal is a path in some folder ending in "Forecast draw N.xlsx", with N the
    // forecast's NextTira.
    EXPECT_TRUE(dialogs[0].endsWith(QStringLiteral("/Forecast draw %1.xlsx | Excel workbook (*.xlsx) | xlsx").arg(draw)))
        << dialogs[0].toStdString();
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_TRUE(opened.isEmpty());

    // Saved; no application opens it: a message names the file.
    answer = dir.filePath("out.xlsx");
    Trigger("menuExportExcel");
    // The saved workbook is read back as a zip, and the cells of its first sheet are compared, as
    // text, with the table.
    EXPECT_EQ(XlsxCells(ReadZipFile(answer).value("xl/worksheets/sheet1.xml")).rows, AsText(table));
    EXPECT_EQ(opened, QStringList{answer});
    ASSERT_EQ(prompts.messages.size(), 1);
    // The path is shown with native separators, and \r separates the three lines of the message.
    EXPECT_EQ(prompts.messages[0], "The forecast was saved to\r" + QDir::toNativeSeparators(answer) +
                                       "\rNo application to open it was found.");
    // The next dialog starts in the folder used last.
    prompts.messages.clear();
    answer = dir.filePath("out.odt");
    openable = true;
    Trigger("menuExportWord");
    // After out.xlsx was saved in dir, the next proposal starts with dir's path plus the default
    // name.
    EXPECT_TRUE(dialogs.last().startsWith(QDir(dir.path()).filePath(QStringLiteral("Forecast draw %1.odt").arg(draw))))
        << dialogs.last().toStdString();
    EXPECT_EQ(OdtTable(ReadZipFile(answer).value("content.xml")).rows, AsText(table));
    EXPECT_TRUE(prompts.messages.isEmpty()); // opened by the desktop's application
    answer = dir.filePath("out.csv");
    Trigger("menuExportCsv");
    QFile csv(answer);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll(), ExportCsvBytes(table));

    // A failed write shows the system's reason and leaves nothing.
    answer = dir.filePath("missing/out.xlsx");
    Trigger("menuExportExcel");
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].startsWith("The file was not written.\r" + answer + ": ")) << prompts.messages[0].toStdString();
    EXPECT_FALSE(QDir(dir.filePath("missing")).exists());
    EXPECT_EQ(forecast->Prognoz().ExportTable(), table);
}

// C(16, 5) = 4,368 rows: the office files refuse them before any dialog, CSV takes them.
TEST_F(ExportWindow, OfficeFilesRefuseMoreThanTwoThousandRows)
{
    // Sixteen available numbers keep all C(16, 5) = 4,368 combinations, above the 2,000-row limit
    // of Excel and Word.
    MakeForecast("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16", 4368);
    Trigger("menuExportExcel");
    Trigger("menuExportWord");
    EXPECT_EQ(prompts.messages,
              QStringList({"In the export table more than 2.000 lines. Export to Excel is not available.\rUse export via Clipboard.",
                           "In the export table more than 2.000 lines. Export to Word is not available.\rUse export via Clipboard."}));
    EXPECT_TRUE(dialogs.isEmpty());
    answer = dir.filePath("all.csv");
    Trigger("menuExportCsv");
    QFile csv(answer);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // One CRLF per row: all 4,368 rows are written.
    EXPECT_EQ(csv.readAll().count("\r\n"), 4368);
}

TEST_F(ExportWindow, CalculatorFollowsItsSpins)
{
    form->MenuClick("menuCalculator");
    auto *label = W<QLabel>("lbNumbOfCombi");
    // The label follows every spin change at once, with no button; 376,992 equals C(36, 5).
    EXPECT_EQ(label->text(), "Number of Combinations = 376,992");
    W<QSpinBox>("seCalculatorBalls")->setValue(4);
    EXPECT_EQ(label->text(), "Number of Combinations = 2,432");
    W<QSpinBox>("seCalculatorDraw")->setValue(6);
    W<QSpinBox>("seCalculatorLotto")->setValue(45);
    W<QSpinBox>("seCalculatorBalls")->setValue(6);
    // With 6, 45 and 6 in the three spins the label reads C(45, 6) = 8,145,060.
    EXPECT_EQ(label->text(), "Number of Combinations = 8,145,060");
    W<QSpinBox>("seCalculatorDraw")->setValue(7);
    W<QSpinBox>("seCalculatorLotto")->setValue(12);
    W<QSpinBox>("seCalculatorBalls")->setValue(1);
    // With 7, 12 and 1 the label keeps its text but shows no number.
    EXPECT_EQ(label->text(), "Number of Combinations = ");
    EXPECT_EQ(W<QSpinBox>("seCalculatorLotto")->maximum(), 80);
}

TEST_F(ExportWindow, MartingaleOnGo)
{
    form->MenuClick("menuDogon");
    EXPECT_TRUE(W("PanelDogon")->isVisible());
    // The odds edit starts at 45,0, with a comma as the decimal sign.
    EXPECT_EQ(W<QLineEdit>("editDogonOdds")->text(), "45,0");
    EXPECT_TRUE(form->ResultView()->PlainText().isEmpty()); // nothing runs before GO!
    // The stake is typed with a word after the number; GO! rewrites the edit to the bare integer
    // 20.
    ASSERT_TRUE(SetWidgetValueText(W("editDogonStartStake"), "20 euros"));
    ASSERT_TRUE(SetWidgetValueText(W("seDogonSteps"), "3"));
    form->ButtonClick("btnDogonStart");
    // The rows bear out the columns: Win is the stake times 45 (23 × 45 = 1035, 24 × 45 = 1080),
    // Cost adds up the stakes (23 + 23 + 24 = 70) and Profit is Win minus Cost (1080 − 70 = 1010).
    EXPECT_EQ(form->ResultView()->PlainText(), "Step       Stake      Total       Cost        Win     Profit\n\n"
                                               "   1         23         23          23       1035       1012\n"
                                               "   2         23         23          46       1035        989\n"
                                               "   3         24         24          70       1080       1010");
    EXPECT_EQ(W<QLineEdit>("editDogonStartStake")->text(), "20");

    // Odds that are not a number: one message, the view cleared, the integer edits rewritten.
    ASSERT_TRUE(SetWidgetValueText(W("editDogonOdds"), "forty-five"));
    // A negative cost is typed too; the failed run still rewrites it to 5, while the view is
    // emptied and one message names the odds text.
    ASSERT_TRUE(SetWidgetValueText(W("editDogonCost"), "-5"));
    form->ButtonClick("btnDogonStart");
    EXPECT_EQ(prompts.messages,
              QStringList{"\"forty-five\" is not a valid number for the odds.\rType a decimal number, for example 45,0 or 45.0."});
    EXPECT_TRUE(form->ResultView()->PlainText().isEmpty());
    EXPECT_EQ(W<QLineEdit>("editDogonCost")->text(), "5");
}

} // namespace
