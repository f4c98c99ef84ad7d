// The export of the forecast's table: the refusals and their limits, the clipboard text and CSV,
// the office files read back from their zip archives, and atomic writes.
#include "shell/export.h"
#include "shell/office/office_export.h"
#include "zip_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace zipread;

// `rows` rows of k consecutive numbers, each row shifted by one.
iArray2D Table(int rows, int k = 6)
{
    iArray2D t(size_t(rows), iArray(size_t(k), 0));
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < k; ++j) t[size_t(i)][size_t(j)] = 1 + (i + j) % 45;
    return t;
}

const QString kNoDataEng = QStringLiteral("No data to export\ror data over 1.000.000 lines.");

TEST(ExportRefusal, LimitsAndMessagesOfEveryTarget)
{
    using T = ExportTarget;
    struct Case {
        qint64 rows;
        T target;
        Lang lang;
        const char *message; // "" = goes ahead
    } cases[] = {
        {0, T::Excel, Lang::Eng, "No data to export\ror data over 1.000.000 lines."},
        {0, T::Word, Lang::Eng, "No data to export\ror data over 1.000.000 lines."},
        {0, T::Clipboard, Lang::Eng, "No data to export\ror data over 1.000.000 lines."},
        {0, T::Csv, Lang::Rus, "Нет данных для экспорта\rили данных более 1.000.000 строк."},
        {1, T::Excel, Lang::Eng, ""},
        {2000, T::Excel, Lang::Eng, ""},
        {2000, T::Word, Lang::Rus, ""},
        {2001, T::Excel, Lang::Eng,
         "In the export table more than 2.000 lines. Export to Excel is not available.\rUse export via Clipboard."},
        {2001, T::Word, Lang::Eng,
         "In the export table more than 2.000 lines. Export to Word is not available.\rUse export via Clipboard."},
        {2001, T::Excel, Lang::Rus,
         "В таблице экспорта более 2.000 строк. Экспорт в Excel не доступен.\rИспользуйте экспорт через Буфер Обмена."},
        {2001, T::Word, Lang::Rus,
         "В таблице экспорта более 2.000 строк. Экспорт в Word не доступен.\rИспользуйте экспорт через Буфер Обмена."},
        {2001, T::Clipboard, Lang::Eng, ""},
        {1000000, T::Clipboard, Lang::Eng, ""},
        {1000000, T::Csv, Lang::Eng, ""},
        {1000001, T::Clipboard, Lang::Eng,
         "In the export table more than 1.000.000 lines. Export to Clipboard is not available."},
        {1000001, T::Clipboard, Lang::Rus,
         "В таблице экспорта более 1.000.000 строк. Экспорт в Буфер Обмена не доступен."},
        {1000001, T::Csv, Lang::Eng, "In the export table more than 1.000.000 lines. Export to CSV is not available."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, target " + std::to_string(int(c.target)));
        EXPECT_EQ(ExportRefusal(c.rows, c.target, c.lang).toStdString(), std::string(c.message));
    }
    EXPECT_EQ(ExportClipboardDoneMessage(Lang::Eng), "Forecast results copied to Clipboard.");
    EXPECT_EQ(ExportClipboardDoneMessage(Lang::Rus), "Результаты прогноза скопированы в буфер обмена.");
}

TEST(ExportText, ClipboardTextAndCsv)
{
    const iArray2D t = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {13, 20, 31, 40, 44, 45}};
    EXPECT_EQ(ExportClipboardText(t), "1 2 3 4 5 6 \r\n7 8 9 10 11 12 \r\n13 20 31 40 44 45 \r\n");
    EXPECT_EQ(ExportCsvBytes(t), "1,2,3,4,5,6\r\n7,8,9,10,11,12\r\n13,20,31,40,44,45\r\n");
    EXPECT_EQ(ExportCsvBytes({{5}, {6, 7}}), "5\r\n6,7\r\n");
    EXPECT_EQ(ExportFileBytes(t, ExportTarget::Clipboard, nullptr), ExportClipboardText(t).toUtf8());
    EXPECT_EQ(ExportDefaultFileName(1234, ExportTarget::Excel, Lang::Eng), "Forecast draw 1234.xlsx");
    EXPECT_EQ(ExportDefaultFileName(7, ExportTarget::Word, Lang::Rus), "Прогноз тираж 7.odt");
    ExportTarget target{};
    EXPECT_TRUE(ExportTargetFromName("odt", &target));
    EXPECT_EQ(target, ExportTarget::Word);
    EXPECT_FALSE(ExportTargetFromName("xls", &target));
}

// The workbook's first sheet holds the table as plain number cells, row by row, each row with
// its own length; 2,000 rows (the most the target takes) come back exactly.
TEST(ExportOffice, WorkbookCellsReadBack)
{
    for (const iArray2D &t : {Table(2000), iArray2D{{3, 14, 15}, {9, 26}, {5, 35, 89, 79}}}) {
        QString error;
        const QByteArray bytes = ExportXlsxBytes(t, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        const auto zip = ReadZip(bytes);
        ASSERT_TRUE(zip.contains("xl/worksheets/sheet1.xml"));
        EXPECT_FALSE(zip.contains("xl/worksheets/sheet2.xml"));
        const SheetCells cells = XlsxCells(zip.value("xl/worksheets/sheet1.xml"));
        EXPECT_EQ(cells.typed, 0);
        EXPECT_EQ(cells.rows.size(), qsizetype(t.size()));
        EXPECT_EQ(cells.rows, AsText(t));
    }
}

// The document holds one table as wide as the first row: a longer later row is cut to that
// width, a shorter one leaves its last cells empty.
TEST(ExportOffice, DocumentTableReadBack)
{
    QString error;
    const iArray2D t = Table(2000, 7);
    const auto zip = ReadZip(ExportOdtBytes(t, &error));
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(zip.value("mimetype"), "application/vnd.oasis.opendocument.text");
    const DocTable doc = OdtTable(zip.value("content.xml"));
    EXPECT_EQ(doc.tables, 1);
    EXPECT_EQ(doc.columns, 7);
    EXPECT_EQ(doc.rows.size(), 2000);
    EXPECT_EQ(doc.rows, AsText(t));

    const DocTable ragged = OdtTable(ReadZip(ExportOdtBytes({{1, 2, 3}, {4, 5, 6, 7}, {8}}, &error)).value("content.xml"));
    EXPECT_EQ(ragged.columns, 3);
    EXPECT_EQ(ragged.rows, (QList<QStringList>{{"1", "2", "3"}, {"4", "5", "6"}, {"8", "", ""}}));
}

// Files are written whole or not at all: a failed write names the path and the system's reason
// and leaves nothing behind; a successful one replaces the old content.
TEST(ExportFiles, AtomicWrites)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const iArray2D t = Table(3);
    const QString target = dir.filePath("out.xlsx");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old content");
    }
    EXPECT_EQ(WriteExportFile(target, t, ExportTarget::Excel), QString());
    EXPECT_EQ(XlsxCells(ReadZipFile(target).value("xl/worksheets/sheet1.xml")).rows, AsText(t));

    // A folder that is a file, a target that is a folder.
    QFile blocker(dir.filePath("plain"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    for (const QString &bad : {dir.filePath("plain/out.odt"), dir.filePath("missing/out.csv"), dir.filePath("folder")}) {
        for (ExportTarget target : {ExportTarget::Excel, ExportTarget::Word, ExportTarget::Csv, ExportTarget::Clipboard}) {
            const QString error = WriteExportFile(bad, t, target);
            EXPECT_TRUE(error.startsWith(bad + ": ")) << error.toStdString();
            EXPECT_GT(error.size(), bad.size() + 2);
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).join(' '), "out.xlsx plain");
    EXPECT_TRUE(QDir(dir.filePath("folder")).isEmpty());
}

} // namespace
