// The draws file: K and N from the file name, reading, checking, the Draws-panel views and the
// atomic save.
#include "shell/drawsfile.h"

#include "common/arrays.h"
#include "shell/safe_write.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <bitset>
#include <cerrno>
#include <climits>
#include <cstring>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

struct MessageText {
    int code;
    const char *eng;
    const char *rus;
};

// Texts exactly as the program shows them, leading and trailing blanks included.
const MessageText kMessages[] = {
    {101, "Select the draw results file.", "Выберите файл с результатами тиражей."},
    {102, "The draw results file \"", "Не обнаружен файл \""},
    {103, "\" is not found. ", "\". "},
    {104, " Enter the draw results to the table \"In draw order\" and click button Save.",
     "Введите результаты тиражей в таблицу \"В порядке выпадения\" и нажмите кнопку Сохранить.."},
    {105, "File name error. ", "Ошибка наименования файла. "},
    {106, "Rename source data file as described in the Help \"Drawmancer. Manual.pdf\"",
     "Переименуйте файл с исходными данными, как описано в инструкции \"Drawmancer. Описание.pdf\"."},
    {107, "Error in source data. The draw results not loaded. ",
     "Ошибка в исходных данных. Результаты тиражей не загружены. "},
    {108, "Correct the error and click button Save.", "Исправьте ошибку и нажмите кнопку Сохранить."},
    {109, "The draw results successfully saved.", "Результаты тиражей успешно сохранены."},
    {110, "The draw results not saved. ", "Результаты тиражей не сохранены. "},
    {111, "Correct the errors in the source data and click button Save.",
     "Исправьте ошибки в исходных данных и нажмите кнопку Сохранить."},
    {112, "Error at line ", "Ошибка в строке "},
    {113, ": Draw number error ", ": Неправильный номер тиража "},
    {114, ": (Draw number ", ": (Тираж номер "},
    {115, "). Numbers more than ", "). Шаров больше, чем "},
    {116, "). Numbers less than ", "). Шаров меньше, чем "},
    {117, "). There is a number out of range 1 - ", "). Шар вне диапазона 1 - "},
    {118, "). There are same numbers.", "). Есть одинаковые Шары."},
};

const QChar CR(u'\r');

QString M(int code, Lang lang) { return DrawsFileMessage(code, lang); }

// Thousands grouped with "." (the program's style for large counts).
QString Grouped(qint64 v)
{
    QString digits = QString::number(v);
    for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char('.'));
    return digits;
}

bool IsAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

} // namespace

QString DrawsFileMessage(int code, Lang lang)
{
    for (const MessageText &m : kMessages)
        if (m.code == code) return Tr(lang, m.eng, m.rus);
    return QString();
}

QString FileNotFoundMessage(const QString &path, Lang lang)
{
    return M(102, lang) + path + M(103, lang) + CR + M(104, lang);
}
QString FileNameErrorMessage(Lang lang) { return M(105, lang) + CR + M(106, lang); }
QString NotLoadedMessage(Lang lang) { return M(107, lang) + CR + M(108, lang); }
QString NotSavedMessage(Lang lang) { return M(110, lang) + CR + M(111, lang); }

QString TooLargeMessage(const QString &path, qint64 bytes, Lang lang)
{
    return Tr(lang, "The file \"%1\" is too large (%2 bytes). A draws file may have at most %3 bytes.",
              "Файл \"%1\" слишком большой (%2 байт). Файл тиражей может занимать не более %3 байт.")
        .arg(path, Grouped(bytes), Grouped(MaxDrawsFileBytes));
}

QString TooManyRowsMessage(const QString &path, Lang lang)
{
    return Tr(lang,
              "The file \"%1\" has more than %2 lines with numbers. A draws file may hold at most %2 draws.",
              "В файле \"%1\" больше %2 строк с числами. Файл тиражей может содержать не более %2 тиражей.")
        .arg(path, Grouped(MaxDrawsRows));
}

// ---- the file name ---------------------------------------------------------------------------

FileNameLottery ReadLotteryFromFileName(const QString &path)
{
    FileNameLottery r;
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    r.baseName = dot >= 0 ? name.left(dot) : name;
    const iArray numbers = ParseNumbers(r.baseName);
    if (numbers.size() >= 2) {
        r.K = numbers[0];
        r.N = numbers[1];
    }
    r.ok = r.K > 0 && r.N > 0 && r.K < r.N && r.N <= MaxLottoN;
    r.title = QStringLiteral("Drawmancer 3.13 -- Lottery \"") + r.baseName + QLatin1Char('"');
    return r;
}

// ---- reading ---------------------------------------------------------------------------------

bool DrawsPathPresent(const QString &path, QString *why)
{
    if (why) why->clear();
    if (path.isEmpty()) return false;
#ifdef Q_OS_WIN
    return QFileInfo::exists(path);
#else
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) return true;
    const int err = errno;
    if (err == ENOENT || err == ENOTDIR) return false;
    if (why) *why = QString::fromLocal8Bit(std::strerror(err));
    return true;
#endif
}

DrawsFileText ReadDrawsFile(const QString &path, Lang lang)
{
    QByteArray bytes;
    DrawsFileText r = ReadDrawsFileBytes(path, lang, &bytes);
    if (r.readable) r.text = DecodeDrawsBytes(bytes);
    return r;
}

namespace {
bool IsUtf16(const QByteArray &bytes)
{
    return bytes.size() >= 2 && ((uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xFE) ||
                                 (uchar(bytes[0]) == 0xFE && uchar(bytes[1]) == 0xFF));
}
} // namespace

DrawsFileText ReadDrawsFileBytes(const QString &path, Lang lang, QByteArray *out)
{
    DrawsFileText r;
    const QFileInfo info(path);
    QString why;
    r.exists = DrawsPathPresent(path, &why);
    if (!r.exists) return r;
    if (!why.isEmpty()) {
        // There, but the system will not say what it is: a link loop, a folder on the way that
        // may not be searched. Its own words, as for any file that cannot be read.
        r.error = path + QStringLiteral(": ") + why;
        return r;
    }

    QFile file(path);
    if (info.isDir()) {
        // QFile would "open" some directories on some systems; say plainly what is wrong.
        r.error = path + QStringLiteral(": ") + Tr(lang, "Is a directory", "Это папка");
        return r;
    }
    if (!info.isFile()) {
        // A pipe or a device: opening a pipe blocks, reading a device may never end.
        r.error = path + QStringLiteral(": ") + Tr(lang, "Not a regular file", "Это не обычный файл");
        return r;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        r.error = path + QStringLiteral(": ") + file.errorString();
        return r;
    }
    // Read in chunks and stop one byte past the limit, so that a device or a file growing while
    // it is read cannot make us allocate more than the limit.
    const qint64 size = file.size();
    QByteArray bytes;
    if (size <= MaxDrawsFileBytes) {
        bytes.reserve(qsizetype(size));
        char chunk[65536];
        for (;;) {
            const qint64 got = file.read(chunk, sizeof chunk);
            if (got < 0) {
                r.error = path + QStringLiteral(": ") + file.errorString();
                return r;
            }
            if (got == 0) break;
            bytes.append(chunk, qsizetype(got));
            if (bytes.size() > MaxDrawsFileBytes) break;
        }
    }
    if (size > MaxDrawsFileBytes || bytes.size() > MaxDrawsFileBytes) {
        r.error = TooLargeMessage(path, qMax<qint64>(size, bytes.size()), lang);
        return r;
    }
    file.close();

    *out = std::move(bytes);
    r.readable = true;
    return r;
}

QString DecodeDrawsBytes(const QByteArray &bytes)
{
    const auto b = [&bytes](int i) { return uchar(bytes.at(i)); };
    if (bytes.size() >= 3 && b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF) {
        QStringDecoder dec(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        return dec(QByteArrayView(bytes).sliced(3));
    }
    if (bytes.size() >= 2 && b(0) == 0xFF && b(1) == 0xFE) {
        QStringDecoder dec(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
        return dec(QByteArrayView(bytes).sliced(2));
    }
    if (bytes.size() >= 2 && b(0) == 0xFE && b(1) == 0xFF) {
        QStringDecoder dec(QStringConverter::Utf16BE, QStringConverter::Flag::Stateless);
        return dec(QByteArrayView(bytes).sliced(2));
    }
    return QString::fromLatin1(bytes);
}

bool ParseDrawsText(const QString &text, iArray2D *table, int maxRows)
{
    table->clear();
    const qsizetype n = text.size();
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = start;
        bool digits = false;
        while (end < n && text[end] != u'\n' && text[end] != u'\r') {
            digits = digits || IsAsciiDigit(text[end]);
            ++end;
        }
        if (digits) {
            iArray row = ParseNumbers(text.mid(start, end - start));
            if (!row.empty()) {
                if (maxRows >= 0 && qsizetype(table->size()) >= maxRows) return false;
                table->push_back(std::move(row));
            }
        }
        // Skip the line end: CR LF counts once, as does a lone CR or LF.
        if (end < n && text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n') ++end;
        start = end + 1;
    }
    return true;
}

bool ParseDrawsBytes(const QByteArray &bytes, iArray2D *table, int maxRows)
{
    table->clear();
    const char *p = bytes.constData();
    const qsizetype n = bytes.size();
    iArray row;
    row.reserve(64);
    const auto endRow = [&]() {
        if (row.empty()) return true;
        if (maxRows >= 0 && qsizetype(table->size()) >= maxRows) return false;
        table->emplace_back(row.begin(), row.end()); // exactly as large as the row
        row.clear();
        return true;
    };
    qsizetype i = 0;
    while (i < n) {
        const char c = p[i];
        if (c >= '0' && c <= '9') {
            // A run of digits; one too large for a 32-bit signed integer is skipped.
            qint64 v = 0;
            bool tooBig = false;
            for (; i < n && p[i] >= '0' && p[i] <= '9'; ++i) {
                if (tooBig) continue;
                v = v * 10 + (p[i] - '0');
                if (v > INT_MAX) tooBig = true;
            }
            if (!tooBig) row.push_back(int(v));
            continue;
        }
        if ((c == '\n' || c == '\r') && !endRow()) return false;
        ++i;
    }
    return endRow();
}

MemoMeasure MeasureMemoText(const QString &text)
{
    MemoMeasure m;
    const qsizetype n = text.size();
    const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
    bool rowHere = false;   // the current line holds a number the parser keeps
    bool lineOpen = false;  // the current line has begun (something after the last line end)
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = p[i];
        if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < n && p[i + 1] == u'\n') ++i;
            m.fileBytes += 2;
            m.rows += rowHere;
            rowHere = lineOpen = false;
            ++i;
            continue;
        }
        lineOpen = true;
        if (c >= u'0' && c <= u'9') {
            qint64 v = 0;
            bool tooBig = false;
            for (; i < n && p[i] >= u'0' && p[i] <= u'9'; ++i) {
                ++m.fileBytes;
                if (tooBig) continue;
                v = v * 10 + (p[i] - u'0');
                if (v > INT_MAX) tooBig = true;
            }
            rowHere = rowHere || !tooBig;
            continue;
        }
        if (c < 0x80) m.fileBytes += 1;
        else if (c < 0x800) m.fileBytes += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            m.fileBytes += 4;
            ++i;
        } else if (QChar::isSurrogate(c)) m.fileBytes += 1; // a stray half: at least one byte
        else m.fileBytes += 3;
        ++i;
    }
    if (lineOpen) {
        m.fileBytes += 2;
        m.rows += rowHere;
    }
    return m;
}

// ---- checking --------------------------------------------------------------------------------

bool CheckDrawsTable(const iArray2D &table, int K, int N, Lang lang, QString *message)
{
    if (message) message->clear();
    const auto fail = [&](const QString &text) {
        if (message) *message = text;
        return false;
    };
    if (table.empty()) return false;
    for (size_t r = 0; r < table.size(); ++r) {
        const iArray &row = table[r];
        const QString line = QString::number(qint64(r) + 1);
        // A row always has its draw number: empty rows were dropped by the parser. Guard anyway.
        const qint64 draw = row.empty() ? 0 : row[0];
        const QString drawText = QString::number(draw);
        // 1. Consecutive draw numbers, compared in 64 bits so that INT_MAX cannot overflow.
        if (r >= 1) {
            const qint64 prev = table[r - 1].empty() ? 0 : table[r - 1][0];
            if (draw != prev + 1) return fail(M(112, lang) + line + M(113, lang) + drawText);
        }

        const qsizetype balls = row.empty() ? 0 : qsizetype(row.size()) - 1;
        const QString head = M(112, lang) + line + M(114, lang) + drawText;
        if (balls > K) return fail(head + M(115, lang) + QString::number(K) + QLatin1Char('.'));
        if (balls < K) return fail(head + M(116, lang) + QString::number(K) + QLatin1Char('.'));
        for (qsizetype i = 1; i <= balls; ++i)
            if (row[i] < 1 || row[i] > N)
                return fail(head + M(117, lang) + QString::number(N) + QLatin1Char('.'));
        // Every ball is now in 1..N (N <= 255 for an accepted name; checked arithmetically, so a
        // larger N cannot index past the set).
        std::vector<bool> seen(size_t(N) + 1, false);
        for (qsizetype i = 1; i <= balls; ++i) {
            if (seen[size_t(row[i])]) return fail(head + M(118, lang));
            seen[size_t(row[i])] = true;
        }
        // No draw can follow 2147483647: as the last draw it would leave no next draw to forecast,
        // so it is refused with the draw-number error, after the row's own checks. Anywhere else
        // the next row's number check above already fails (it is compared in 64 bits).
        if (r + 1 == table.size() && draw >= INT_MAX)
            return fail(M(112, lang) + line + M(113, lang) + drawText);
    }
    return true;
}

// ---- the two views ---------------------------------------------------------------------------

QStringList DrawsMemoLines(const iArray2D &table)
{
    QStringList lines;
    lines.reserve(qsizetype(table.size()));
    // Each line is written into a string of exactly its length: a large file's views hold a
    // million lines, and grown strings would carry their spare capacity along.
    char digits[16];
    const auto put = [&digits](QChar *&out, qint64 v, int width) {
        int len = 0;
        const bool negative = v < 0;
        quint64 u = negative ? quint64(-v) : quint64(v);
        do {
            digits[len++] = char('0' + u % 10);
            u /= 10;
        } while (u);
        if (negative) digits[len++] = '-';
        for (int pad = width - len; pad > 0; --pad) *out++ = QLatin1Char(' ');
        while (len) *out++ = QLatin1Char(digits[--len]);
    };
    const auto width = [](qint64 v, int min) {
        int len = v < 0 ? 2 : 1;
        for (quint64 u = v < 0 ? quint64(-v) : quint64(v); u >= 10; u /= 10) ++len;
        return std::max(len, min);
    };
    for (const iArray &row : table) {
        if (row.empty()) continue;
        qsizetype size = width(row[0], 5) + 3;
        for (size_t i = 1; i < row.size(); ++i) size += width(row[i], 4);
        QString line(size, Qt::Uninitialized);
        QChar *out = line.data();
        put(out, row[0], 5);
        for (int k = 0; k < 3; ++k) *out++ = QLatin1Char(' ');
        for (size_t i = 1; i < row.size(); ++i) put(out, row[i], 4);
        lines.append(std::move(line));
    }
    return lines;
}

iArray2D SortedDrawsTable(const iArray2D &table)
{
    iArray2D sorted = table;
    for (iArray &row : sorted)
        if (row.size() > 1) std::sort(row.begin() + 1, row.end());
    return sorted;
}

// ---- loading ---------------------------------------------------------------------------------

LoadResult LoadDrawsFile(const QString &path, int K, int N, Lang lang, bool withViews)
{
    LoadResult r;
    r.lottery.K = K;
    r.lottery.N = N;

    iArray2D table;
    {
        // The bytes are parsed as they are (only ASCII digits and line ends count, and no other
        // byte of a UTF-8 or 8-bit text is one), without a decoded copy twice their size;
        // UTF-16 is decoded first.
        QByteArray bytes;
        DrawsFileText file = ReadDrawsFileBytes(path, lang, &bytes);
        bool complete = true;
        if (file.readable) {
            if (IsUtf16(bytes)) complete = ParseDrawsText(DecodeDrawsBytes(bytes), &table, MaxDrawsRows);
            else complete = ParseDrawsBytes(bytes, &table, MaxDrawsRows);
        }
        bytes = QByteArray();
        if (!file.exists) {
            r.messages << FileNotFoundMessage(path, lang);
        } else if (!file.readable) {
            r.messages << file.error;
        } else if (!complete) {
            table.clear();
            r.messages << TooManyRowsMessage(path, lang);
        }
    }

    // The draw-order view is filled before the check, so an invalid file is shown for correction.
    if (withViews) r.memoLines = DrawsMemoLines(table);
    QString error;
    if (CheckDrawsTable(table, K, N, lang, &error)) {
        if (withViews) r.memoUpLines = DrawsMemoLines(SortedDrawsTable(table));
        r.lottery.draws = std::move(table);
        r.valid = true;
    } else {
        if (!error.isEmpty()) r.messages << error;
        r.messages << NotLoadedMessage(lang);
    }
    r.lottery.ComputeDerived();
    return r;
}

// ---- saving ----------------------------------------------------------------------------------

QByteArray DrawsFileBytes(const QStringList &lines)
{
    qsizetype size = 0;
    for (const QString &line : lines) size += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(size);
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

bool WriteDrawsLinesAtomic(const QString &path, const QStringList &lines, QString *error)
{
    return WriteFileAtomic(path, DrawsFileBytes(lines), error);
}

bool ForecastCombinationsAllowed(int K, int N) { return Binomial(K, N) < CombinationsLimit; }
