#pragma once
// Export of the forecast's combinations (the export table: the table the forecast showed last).
// Four targets: the clipboard as plain text, a spreadsheet workbook (.xlsx), a word-processor
// document holding one table (.odt) and a CSV file. This part decides what may be exported and
// with which message, builds the two text forms and writes files atomically; the office file
// formats are written by shell/office (a library of its own, so that the core needs no more than
// Qt Core).
#include "common/types.h"

#include <QByteArray>
#include <QString>

enum class ExportTarget { Excel = 1, Word = 2, Clipboard = 3, Csv = 4 };

inline constexpr qint64 ExportRowsOfficeLimit = 2000;       // spreadsheet, word processor
inline constexpr qint64 ExportRowsClipboardLimit = 1000000; // clipboard, CSV

// Parses "xlsx", "odt", "csv", "text" (the command line's names); false for anything else.
bool ExportTargetFromName(const QString &name, ExportTarget *target);
// The file suffix without the dot: "xlsx", "odt", "csv"; "txt" for the clipboard text.
QString ExportSuffix(ExportTarget target);
qint64 ExportRowsLimit(ExportTarget target);

// The message that stops an export of a table of `rows` rows to `target`, or empty when it may
// go ahead: the no-data message for an empty table (every target), otherwise the target's
// message when the table has more rows than its limit.
QString ExportRefusal(qint64 rows, ExportTarget target, Lang lang);
// "Forecast results copied to Clipboard." / "Результаты прогноза скопированы в буфер обмена."
QString ExportClipboardDoneMessage(Lang lang);

// The clipboard text: every number in decimal followed by one blank, every line ended by CR LF
// (the last one too).
QString ExportClipboardText(const iArray2D &table);
// CSV: one line per row, the numbers separated by commas, every line ended by CR LF.
QByteArray ExportCsvBytes(const iArray2D &table);

// Writes `bytes` to `path` atomically: a temporary file in the same folder, every write checked
// and flushed to disk, then renamed over the target. On failure nothing is left behind (an
// existing file keeps its old content) and the system's error text is returned; empty on
// success.
QString WriteFileAtomic(const QString &path, const QByteArray &bytes);

// The name the save dialog proposes: "Forecast draw 1234.xlsx" / "Прогноз тираж 1234.xlsx".
QString ExportDefaultFileName(int draw, ExportTarget target, Lang lang);
// The message after a file was written but no application could open it.
QString ExportSavedMessage(const QString &path, Lang lang);
// The message after a failed write, with the error text ("PATH: the system's reason").
QString ExportWriteFailedMessage(const QString &error, Lang lang);
