/*
 * Turns a table of integers into the bytes of an export file, then writes those bytes out.
 * ExportFileBytes chooses the builder by target. The xlsx builder goes through libxlsxwriter and a
 * temporary file that is read back into memory. The odt builder fills a QTextDocument table and
 * serialises it through the ODF writer into an in-memory buffer. CSV and clipboard text come from
 * the shared export helpers. WriteExportFile prefixes any builder error with the path, and
 * otherwise hands the bytes to WriteFileAtomic and returns its result.
 */
#include "shell/office/office_export.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>
#include <QTextTableFormat>
#include <algorithm>

#include <xlsxwriter.h>

QByteArray ExportXlsxBytes(const iArray2D &table, QString *error)
{
    // Sets the reason only when an error pointer was given, and yields the empty array that every
    // failure path returns.
    auto fail = [error](const QString &why) {
        if (error) *error = why;
        return QByteArray();
    };
    // libxlsxwriter writes to a file name only: the workbook goes to a private temporary
    // folder and its bytes are then written where the user wants them, atomically.
    QTemporaryDir dir;
    // The temporary folder and its workbook are removed when dir goes out of scope, so the bytes
    // must be read back before returning.
    if (!dir.isValid()) return fail(dir.errorString());
    const QString path = dir.filePath(QStringLiteral("export.xlsx"));
    const QByteArray encoded = QFile::encodeName(path);
    lxw_workbook *workbook = workbook_new(encoded.constData());
    if (!workbook) return fail(QStringLiteral("The workbook could not be created"));
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
    // A missing sheet is reported as a memory failure and no cell is written. The loops stop at
    // the first write error.
    lxw_error err = sheet ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
    for (size_t i = 0; i < table.size() && err == LXW_NO_ERROR; ++i) {
        const iArray &row = table[i];
        // Columns beyond the library's limit are dropped instead of failing the whole export.
        const size_t cols = std::min<size_t>(row.size(), LXW_COL_MAX);
        for (size_t j = 0; j < cols && err == LXW_NO_ERROR; ++j)
            err = worksheet_write_number(sheet, lxw_row_t(i), lxw_col_t(j), row[j], nullptr);
    }
    // The close runs even after a write error so that the workbook is freed. An earlier write
    // error takes precedence over the close result.
    const lxw_error closed = workbook_close(workbook); // frees the workbook in every case
    if (err == LXW_NO_ERROR) err = closed;
    if (err != LXW_NO_ERROR) return fail(QString::fromUtf8(lxw_strerror(err)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fail(file.errorString());
    QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) return fail(QStringLiteral("The workbook could not be read back"));
    return bytes;
}

QByteArray ExportOdtBytes(const iArray2D &table, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error) *error = why;
        return QByteArray();
    };
    // The column count comes from the first row, so an empty table or an empty first row is
    // refused as "No data".
    if (table.empty() || table.front().empty()) return fail(QStringLiteral("No data"));
    const int rows = int(table.size());
    const int cols = int(table.front().size());
    QTextDocument doc;
    QTextCursor cursor(&doc);
    QTextTableFormat format;
    format.setBorder(0.5);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellPadding(2);
    cursor.insertTable(rows, cols, format);
    // The cursor stands in the first cell; NextCell walks the cells row by row.
    for (int i = 0; i < rows; ++i) {
        const iArray &row = table[size_t(i)];
        for (int j = 0; j < cols; ++j) {
            if (j < int(row.size())) cursor.insertText(QString::number(row[size_t(j)]));
            // The move is made after every cell except the last. A short row still advances
            // through its empty cells, which keeps later rows aligned, so a 2 by 3 table makes
            // five moves.
            if (i + 1 < rows || j + 1 < cols) cursor.movePosition(QTextCursor::NextCell);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return fail(buffer.errorString());
    // "odf" selects Qt's OpenDocument writer, which writes into the buffer and so into bytes.
    QTextDocumentWriter writer(&buffer, "odf");
    if (!writer.write(&doc)) return fail(QStringLiteral("The document could not be written"));
    buffer.close();
    return bytes;
}

QByteArray ExportFileBytes(const iArray2D &table, ExportTarget target, QString *error)
{
    switch (target) {
    case ExportTarget::Excel: return ExportXlsxBytes(table, error);
    case ExportTarget::Word: return ExportOdtBytes(table, error);
    case ExportTarget::Csv: return ExportCsvBytes(table);
    case ExportTarget::Clipboard: return ExportClipboardText(table).toUtf8();
    }
    // Reached only for a value outside the enumeration. It returns empty without setting error.
    return QByteArray();
}

QString WriteExportFile(const QString &path, const iArray2D &table, ExportTarget target)
{
    QString error;
    const QByteArray bytes = ExportFileBytes(table, target, &error);
    // Builder failures read as "path: reason", and no file is written in that case.
    if (!error.isEmpty()) return path + QStringLiteral(": ") + error;
    return WriteFileAtomic(path, bytes);
}
