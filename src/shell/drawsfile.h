#pragma once
// The draws file: K and N from the file name, reading, checking, the two Draws-panel views and
// the atomic save. All messages are returned, never shown: the caller shows them.
#include "common/lottery.h"
#include "common/types.h"
#include <QString>
#include <QStringList>

constexpr int MaxLottoN = 255;

// Message 101..118 in the given language; empty for any other number.
QString DrawsFileMessage(int code, Lang lang);

struct FileNameLottery {
    int K = 0;
    int N = 0;
    bool ok = false;   // K > 0, N > 0, K < N and N <= MaxLottoN
    QString baseName;  // the name without directory and extension
    QString title;     // "Drawmancer 3.13 -- Lottery \"<baseName>\""
};
FileNameLottery ReadLotteryFromFileName(const QString &path);

struct DrawsFileText {
    bool exists = false;
    bool readable = false;
    QString error;      // the system's error text when the file exists but cannot be read
    QStringList lines;
};
// Reads the file as text lines: a BOM selects UTF-8 or UTF-16, otherwise 8-bit (Latin-1/UTF-8).
DrawsFileText ReadDrawsFile(const QString &path);

// True when the table is non-empty and satisfies every invariant; otherwise `message` gets the
// first error found (empty when the table is simply empty).
bool CheckDrawsTable(const iArray2D &table, int K, int N, Lang lang, QString *message);

// The Draws-panel memo lines: draw number right-aligned in 5 columns, three blanks, each ball
// right-aligned in 4 columns. Rows without elements are skipped.
QStringList DrawsMemoLines(const iArray2D &table);
// The same table with each row's balls sorted ascending.
iArray2D SortedDrawsTable(const iArray2D &table);

struct LoadResult {
    Lottery lottery;             // K, N set; draws empty when invalid; derived values computed
    QStringList memoLines;       // "In draw order" (shown even when invalid)
    QStringList memoUpLines;     // "In numerical order" (empty when invalid)
    QStringList messages;        // messages to show in turn; sentences joined by "\r"
    bool valid = false;
};
// Loads and checks the draws of `path` for a K of N lottery.
LoadResult LoadDrawsFile(const QString &path, int K, int N, Lang lang);

// Writes lines with CR LF line ends atomically (temporary file in the same folder, then rename).
// Returns false and the system's error text on failure; the existing file is then untouched.
bool WriteDrawsLinesAtomic(const QString &path, const QStringList &lines, QString *error);

// Forecast "Combinations"/"Past matches" enabled: C(N, K) below the limit.
bool ForecastCombinationsAllowed(int K, int N);
