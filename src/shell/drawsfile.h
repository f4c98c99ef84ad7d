#pragma once
// The draws file: K and N from the file name, reading, checking, the two Draws-panel views and
// the atomic save. All messages are returned, never shown: the caller shows them, one box per
// message, in order. A composed message joins its sentences with "\r".
#include "common/lottery.h"
#include "common/types.h"
#include <QString>
#include <QStringList>

constexpr int MaxLottoN = 255;
// A larger file is not read: real draws files are well below a megabyte, and reading stays
// bounded on a huge or binary file.
constexpr qint64 MaxDrawsFileBytes = 64LL * 1024 * 1024;
// At most this many lines with numbers are read; a file with more is refused (the table and the
// views would otherwise grow by tens of bytes per two-byte line such as "1\n").
constexpr int MaxDrawsRows = 1000000;

// Message 101..118 in the given language; empty for any other number.
QString DrawsFileMessage(int code, Lang lang);

// Composed messages.
QString FileNotFoundMessage(const QString &path, Lang lang);  // 102 + path + 103 + CR + 104
QString FileNameErrorMessage(Lang lang);                       // 105 + CR + 106
QString NotLoadedMessage(Lang lang);                           // 107 + CR + 108
QString NotSavedMessage(Lang lang);                            // 110 + CR + 111
// The refusals of a file beyond the limits, the same for loading and for saving.
QString TooLargeMessage(const QString &path, qint64 bytes, Lang lang);
QString TooManyRowsMessage(const QString &path, Lang lang);

struct FileNameLottery {
    int K = 0;         // 0 when fewer than two numbers were found in the name
    int N = 0;
    bool ok = false;   // K > 0, N > 0, K < N and N <= MaxLottoN
    QString baseName;  // the name without directory and extension
    QString title;     // "Drawmancer 3.13 -- Lottery \"<baseName>\"" (set whether or not ok)
};
FileNameLottery ReadLotteryFromFileName(const QString &path);

// Whether the path names something. A name the system cannot look at (a link loop, a folder on
// the way without search permission) is there too, with the system's error text in `why`; a
// missing name or folder is not.
bool DrawsPathPresent(const QString &path, QString *why = nullptr);

struct DrawsFileText {
    bool exists = false;   // the path names something (a directory counts, and is unreadable)
    bool readable = false; // the text below was read
    QString error;         // why an existing file was not read: the system's error text, or a
                           // too-large notice; a complete message, already in the language asked
    QString text;          // the decoded content (BOM removed)
};
// Reads the whole file as text: a byte-order mark selects UTF-8 or UTF-16 (LE/BE), otherwise the
// bytes are taken as 8-bit Latin-1 (only the ASCII digits carry meaning). Files above
// MaxDrawsFileBytes are not read.
DrawsFileText ReadDrawsFile(const QString &path, Lang lang = Lang::Eng);
// The same checks and limits, the content left undecoded in `bytes` (`text` stays empty).
DrawsFileText ReadDrawsFileBytes(const QString &path, Lang lang, QByteArray *bytes);
// The decoding ReadDrawsFile applies to the bytes it read (byte-order mark or Latin-1).
QString DecodeDrawsBytes(const QByteArray &bytes);

// Splits text into lines (CR LF, LF or CR end a line) and reads each with ParseNumbers; lines
// without digits give no row. The same result as ParseLinesToTable of the lines, without
// holding the lines. With maxRows >= 0, stops and returns false as soon as a row beyond maxRows
// would be added (the table then holds maxRows rows).
bool ParseDrawsText(const QString &text, iArray2D *table, int maxRows = -1);

// ParseDrawsText of the decoded bytes, read from the bytes themselves: for any content without a
// UTF-16 byte-order mark (UTF-8, with or without its mark, or 8-bit text) the same table, without
// a decoded copy. Rows are allocated at their exact size.
bool ParseDrawsBytes(const QByteArray &bytes, iArray2D *table, int maxRows = -1);

// What saving a memo's text would write, measured without building it: the file's size in bytes
// (each line in UTF-8 with CR LF; a stray surrogate counted as one byte, so never more than the
// real size) and the number of rows the load would read from it.
struct MemoMeasure {
    qint64 fileBytes = 0;
    qint64 rows = 0;
};
MemoMeasure MeasureMemoText(const QString &text);

// True when the table is non-empty and satisfies every invariant; otherwise `message` (may be
// null) gets the first error found (empty when the table is simply empty). A last draw number
// of 2147483647 is refused with the draw-number error of its line, once its balls have passed:
// no next draw could follow it.
bool CheckDrawsTable(const iArray2D &table, int K, int N, Lang lang, QString *message);

// The Draws-panel memo lines: draw number right-aligned in 5 columns, three blanks, each ball
// right-aligned in 4 columns. Rows without elements are skipped.
QStringList DrawsMemoLines(const iArray2D &table);
// The same table with each row's balls sorted ascending (the draw number stays first).
iArray2D SortedDrawsTable(const iArray2D &table);

struct LoadResult {
    Lottery lottery;             // K, N set; draws empty when invalid; derived values computed
    QStringList memoLines;       // "In draw order" (shown even when invalid)
    QStringList memoUpLines;     // "In numerical order" (empty when invalid)
    QStringList messages;        // messages to show in turn; sentences joined by "\r"
    bool valid = false;
};
// Loads and checks the draws of `path` for a K of N lottery (K and N from the file name).
// A missing file gives FileNotFoundMessage, an unreadable or too large one its error text; both
// then go on with no lines, so NotLoadedMessage follows.
// Without views (withViews false) the two memo texts are not built: for callers that only need
// the draws and the messages.
LoadResult LoadDrawsFile(const QString &path, int K, int N, Lang lang, bool withViews = true);

// The bytes Save writes for these lines: each line in UTF-8 followed by CR LF.
QByteArray DrawsFileBytes(const QStringList &lines);
// Writes lines with CR LF line ends (every line, the last included) atomically and checked
// (WriteFileAtomic of shell/safe_write.h): a temporary file in the target's folder, flushed to the
// disk, then renamed over the target. Symbolic links are followed; only a regular file or a new
// name is written. Returns false and "PATH: the system's error text" on failure; the existing
// file is then untouched.
bool WriteDrawsLinesAtomic(const QString &path, const QStringList &lines, QString *error);

// Forecast "Combinations"/"Past matches" enabled: C(N, K) below CombinationsLimit.
bool ForecastCombinationsAllowed(int K, int N);
