/*
 * Gives each export target its suffix, row limit and refusal message, renders the export table as
 * the clipboard's text or as CSV bytes, and writes files through QSaveFile, so a target is
 * replaced only once the new content is complete. The caller first asks ExportRefusal whether the
 * table may go. It then builds the text or bytes here and, for a file, hands them to
 * WriteFileAtomic. On failure, ExportWriteFailedMessage wraps the error text that WriteFileAtomic
 * returns.
 */
#include "shell/export.h"

#include "common/arrays.h"

#include <QFileInfo>
#include <QSaveFile>
#include <charconv>

bool ExportTargetFromName(const QString &name, ExportTarget *target)
{
    if (name == QLatin1String("xlsx")) *target = ExportTarget::Excel;
    else if (name == QLatin1String("odt")) *target = ExportTarget::Word;
    else if (name == QLatin1String("csv")) *target = ExportTarget::Csv;
    else if (name == QLatin1String("text")) *target = ExportTarget::Clipboard;
    else return false;
    return true;
}

QString ExportSuffix(ExportTarget target)
{
    switch (target) {
    case ExportTarget::Excel: return QStringLiteral("xlsx");
    case ExportTarget::Word: return QStringLiteral("odt");
    case ExportTarget::Csv: return QStringLiteral("csv");
    // The clipboard has no file suffix of its own and falls through to "txt", as does any value
    // outside the four enumerators.
    case ExportTarget::Clipboard: break;
    }
    return QStringLiteral("txt");
}

qint64 ExportRowsLimit(ExportTarget target)
{
    // Excel and Word share the 2000-row limit; every other target gets 1000000.
    return target == ExportTarget::Excel || target == ExportTarget::Word ? ExportRowsOfficeLimit
                                                                         : ExportRowsClipboardLimit;
}

QString ExportRefusal(qint64 rows, ExportTarget target, Lang lang)
{
    // A zero or negative count is tested first, so an empty table gets the no-data text whatever
    // the target: 0 rows to Excel gives it, not the Excel refusal.
    if (rows <= 0)
        return Tr(lang, "No data to export" "\r" "or data over 1.000.000 lines.",
                  "Нет данных для экспорта" "\r" "или данных более 1.000.000 строк.");
    // The limit itself is allowed: 2000 rows to Excel pass, 2001 are refused.
    if (rows <= ExportRowsLimit(target)) return QString();
    switch (target) {
    case ExportTarget::Excel:
        return Tr(lang,
                  "In the export table more than 2.000 lines. Export to Excel is not available." "\r"
                  "Use export via Clipboard.",
                  "В таблице экспорта более 2.000 строк. Экспорт в Excel не доступен." "\r"
                  "Используйте экспорт через Буфер Обмена.");
    case ExportTarget::Word:
        return Tr(lang,
                  "In the export table more than 2.000 lines. Export to Word is not available." "\r"
                  "Use export via Clipboard.",
                  "В таблице экспорта более 2.000 строк. Экспорт в Word не доступен." "\r"
                  "Используйте экспорт через Буфер Обмена.");
    case ExportTarget::Clipboard:
        return Tr(lang, "In the export table more than 1.000.000 lines. Export to Clipboard is not available.",
                  "В таблице экспорта более 1.000.000 строк. Экспорт в Буфер Обмена не доступен.");
    case ExportTarget::Csv:
        return Tr(lang, "In the export table more than 1.000.000 lines. Export to CSV is not available.",
                  "В таблице экспорта более 1.000.000 строк. Экспорт в CSV не доступен.");
    }
    return QString();
}

QString ExportClipboardDoneMessage(Lang lang)
{
    return Tr(lang, "Forecast results copied to Clipboard.", "Результаты прогноза скопированы в буфер обмена.");
}

namespace {
// The table as ASCII text, one line per row ended by CR LF: each number followed by `after`
// (the clipboard's blank), or the numbers separated by `between` (CSV's comma). Written straight
// into one buffer: a million rows take a fraction of a second.
QByteArray TableBytes(const iArray2D &table, char after, char between)
{
    // The buffer is sized for the worst case. An int takes at most 11 characters ("-2147483648"),
    // plus one blank or comma, hence 12 per number, and each row adds 2 for CR LF. A row of 3
    // numbers reserves 38 bytes.
    qsizetype size = 0;
    for (const iArray &row : table) size += qsizetype(row.size()) * 12 + 2;
    QByteArray out(size, Qt::Uninitialized);
    char *p = out.data();
    for (const iArray &row : table) {
        for (size_t j = 0; j < row.size(); ++j) {
            // The comma goes before every number but the first, so CSV lines carry no trailing
            // comma; the clipboard's blank follows every number, the last one included.
            if (j && between) *p++ = between;
            // Eleven characters always hold an int, so to_chars cannot run out of room, and ptr is
            // the end of the digits.
            p = std::to_chars(p, p + 11, row[j]).ptr;
            if (after) *p++ = after;
        }
        *p++ = '\r';
        *p++ = '\n';
    }
    // Drops the unused part of the worst-case reservation.
    out.truncate(p - out.data());
    return out;
}
} // namespace

// The bytes are only ASCII digits, blanks and CR LF, so Latin-1 decoding keeps them unchanged.
QString ExportClipboardText(const iArray2D &table) { return QString::fromLatin1(TableBytes(table, ' ', 0)); }

QByteArray ExportCsvBytes(const iArray2D &table) { return TableBytes(table, 0, ','); }

QString WriteFileAtomic(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    if (path.isEmpty()) return QStringLiteral("No file name");
    if (info.isDir()) return path + QStringLiteral(": Is a directory");
    // A read-only file is left alone, as a direct write to it would fail.
    if (info.exists() && !info.isWritable()) return path + QStringLiteral(": Permission denied");
    // QSaveFile writes to a temporary file, and only commit() puts it in place of the target; an
    // uncommitted QSaveFile discards its temporary.
    QSaveFile file(path);
    file.setDirectWriteFallback(false); // never write in place: the old file must survive
    if (!file.open(QIODevice::WriteOnly)) return path + QStringLiteral(": ") + file.errorString();
    if (file.write(bytes) != bytes.size()) {
        // The reason is read before cancelWriting, so the returned text is that of the failed
        // write.
        const QString why = file.errorString();
        file.cancelWriting();
        return path + QStringLiteral(": ") + why;
    }
    // commit() flushes and renames; when it fails, the target keeps its old content.
    if (!file.commit()) return path + QStringLiteral(": ") + file.errorString();
    return QString();
}

QString ExportDefaultFileName(int draw, ExportTarget target, Lang lang)
{
    // %1 takes the draw number and %2 the suffix: draw 1234 to Csv gives "Forecast draw 1234.csv".
    return Tr(lang, "Forecast draw %1.%2", "Прогноз тираж %1.%2").arg(draw).arg(ExportSuffix(target));
}

QString ExportSavedMessage(const QString &path, Lang lang)
{
    return Tr(lang, "The forecast was saved to" "\r" "%1" "\r" "No application to open it was found.",
              "Прогноз сохранен в файл" "\r" "%1" "\r" "Не найдено приложение, чтобы открыть его.")
        .arg(path);
}

QString ExportWriteFailedMessage(const QString &error, Lang lang)
{
    return Tr(lang, "The file was not written." "\r" "%1", "Файл не записан." "\r" "%1").arg(error);
}
