#pragma once
// The export's file targets: a spreadsheet workbook (.xlsx, written with libxlsxwriter), a
// word-processor document holding one table (.odt, written with Qt's ODF writer), CSV and the
// clipboard text, each written atomically.
//
// A library of its own (drawmancer_office), linked by the window and the command line: the
// writers need Qt Gui's text document and libxlsxwriter, the core keeps to Qt Core. Nothing here
// needs a display or a QGuiApplication, so the command line still runs without one.
#include "common/types.h"
#include "shell/export.h"

#include <QByteArray>
#include <QString>

// A new workbook whose first sheet holds one row per table row, every number of the row an
// integer cell, in the order of the row. Empty on failure, with the reason in *error.
QByteArray ExportXlsxBytes(const iArray2D &table, QString *error);

// A new document holding one table of as many rows as `table` and as many columns as its first
// row (numbers beyond that width are left out, missing ones leave the cell empty), each cell the
// decimal text of its number. Empty on failure, with the reason in *error.
QByteArray ExportOdtBytes(const iArray2D &table, QString *error);

// The bytes of `target` for `table`: xlsx, odt, CSV, or the clipboard text (UTF-8).
QByteArray ExportFileBytes(const iArray2D &table, ExportTarget target, QString *error);

// Writes the file of `target` to `path` atomically (WriteFileAtomic). Returns the error text, or
// empty when the file was written. The caller checks ExportRefusal first.
QString WriteExportFile(const QString &path, const iArray2D &table, ExportTarget target);
