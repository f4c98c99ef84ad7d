// The bytes are a draws file's content: decode, split into rows, check for a few lotteries in
// both languages and build the two Draws-panel views; the file path (LoadDrawsFile on a
// temporary file) must give the same view as the in-memory steps.
#include "common/arrays.h"
#include "fuzz_check.h"
#include "shell/drawsfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = DecodeDrawsBytes(bytes);

    iArray2D table;
    const bool complete = ParseDrawsText(text, &table, MaxDrawsRows);
    FUZZ_CHECK(complete); // libFuzzer inputs stay far below MaxDrawsRows lines
    // The documented equivalence with ParseLinesToTable of the lines.
    FUZZ_CHECK(table == TableFromText(text));
    for (const iArray &row : table) {
        FUZZ_CHECK(!row.empty());
        for (int v : row) FUZZ_CHECK(v >= 0);
    }
    // A small row limit stops at exactly that many rows.
    iArray2D limited;
    const bool fits = ParseDrawsText(text, &limited, 2);
    FUZZ_CHECK(fits == (table.size() <= 2));
    FUZZ_CHECK(limited.size() == std::min<size_t>(table.size(), 2));

    // Read from the bytes themselves (no UTF-16 mark): the same rows as from the decoded text.
    const bool utf16 = size >= 2 && ((data[0] == 0xFF && data[1] == 0xFE) || (data[0] == 0xFE && data[1] == 0xFF));
    if (!utf16) {
        iArray2D fromBytes;
        FUZZ_CHECK(ParseDrawsBytes(bytes, &fromBytes, MaxDrawsRows));
        FUZZ_CHECK(fromBytes == table);
        iArray2D two;
        FUZZ_CHECK(ParseDrawsBytes(bytes, &two, 2) == (table.size() <= 2));
        FUZZ_CHECK(two.size() == std::min<size_t>(table.size(), 2));
    }

    const QStringList memo = DrawsMemoLines(table);
    FUZZ_CHECK(memo.size() == qsizetype(table.size()));
    // Each line: the draw number right-aligned in 5 columns, three blanks, each ball in 4.
    for (size_t r = 0; r < table.size(); ++r) {
        QString line = QString::number(table[r][0]).rightJustified(5, QLatin1Char(' ')) + QStringLiteral("   ");
        for (size_t i = 1; i < table[r].size(); ++i) line += QString::number(table[r][i]).rightJustified(4, QLatin1Char(' '));
        FUZZ_CHECK(memo[qsizetype(r)] == line);
    }
    const iArray2D sorted = SortedDrawsTable(table);
    FUZZ_CHECK(DrawsMemoLines(sorted).size() == memo.size());

    static const int lotteries[][2] = {{5, 36}, {20, 80}, {1, 255}};
    for (const auto &kn : lotteries) {
        for (Lang lang : {Lang::Eng, Lang::Rus}) {
            QString message;
            const bool ok = CheckDrawsTable(table, kn[0], kn[1], lang, &message);
            FUZZ_CHECK(ok == message.isEmpty() || (!ok && table.empty()));
            if (ok) {
                // Sorting the balls keeps a valid table valid.
                FUZZ_CHECK(CheckDrawsTable(sorted, kn[0], kn[1], lang, nullptr));
            }
        }
    }

    // The whole path through a file, once per input (Eng, 5 of 36).
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("5 of 36.txt"));
    {
        QFile f(path);
        FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(f.write(bytes) == bytes.size());
    }
    const LoadResult load = LoadDrawsFile(path, 5, 36, Lang::Eng);
    FUZZ_CHECK(load.memoLines == memo);
    FUZZ_CHECK(load.valid == CheckDrawsTable(table, 5, 36, Lang::Eng, nullptr));
    FUZZ_CHECK(load.valid || !load.messages.isEmpty());
    return 0;
}
