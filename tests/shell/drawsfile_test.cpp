// The draws file: K and N from the name, reading (encodings, bad files), checking with every
// message in both languages, the two views, loading, and the atomic save.
#include "shell/drawsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <climits>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Both overloads convert to std::string so that gtest prints readable text on a mismatch.
std::string S(const QString &s) { return s.toStdString(); }
std::vector<std::string> S(const QStringList &l)
{
    std::vector<std::string> v;
    for (const QString &s : l) v.push_back(s.toStdString());
    return v;
}

QString WriteBytes(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    // Opening for writing truncates the file, so the same name can be rewritten with new bytes;
    // the file is closed when f goes out of scope, before the path is returned.
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << S(path);
    f.write(bytes);
    return path;
}

QByteArray ReadBytes(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened yields a marker that matches none of the expected contents, so
    // the comparison still fails visibly.
    if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
    return f.readAll();
}

iArray2D Parse(const char *text)
{
    iArray2D t;
    // The text is expected to parse; the table is returned even when it does not.
    EXPECT_TRUE(ParseDrawsText(QString::fromUtf8(text), &t));
    return t;
}

// An effective user id of 0 bypasses file permissions, so the permission cases only run for other
// users.
bool RunningAsRoot() { return ::geteuid() == 0; }

} // namespace

// ---- the file name ---------------------------------------------------------------------------

TEST(DrawsFileName, KAndNFromTheName)
{
    struct Case {
        const char *path;
        int K, N;
        bool ok;
        const char *base;
    } cases[] = {
        {"/home/u/5x36.txt", 5, 36, true, "5x36"},
        {"6 of 45.txt", 6, 45, true, "6 of 45"},
        {"/d/Keno 20-80 (2024).txt", 20, 80, true, "Keno 20-80 (2024)"},
        {"Lotto.txt", 0, 0, false, "Lotto"},
        {"45x6.txt", 45, 6, false, "45x6"},
        {"Lotto 45.txt", 0, 0, false, "Lotto 45"},         // only one number
        {"/x/5x36", 5, 36, true, "5x36"},                  // no extension: nothing removed
        {"6x6.txt", 6, 6, false, "6x6"},                   // K must be below N
        {"0x36.txt", 0, 36, false, "0x36"},
        {"5x255.txt", 5, 255, true, "5x255"},
        {"5x256.txt", 5, 256, false, "5x256"},             // N above 255 is refused
        {"5x36.backup.txt", 5, 36, true, "5x36.backup"},  // only the last extension goes
        {"6x45.2024", 6, 45, true, "6x45"},                // the extension's digits do not count
        {"/data/7x49/lotto.txt", 0, 0, false, "lotto"},    // the folder's digits do not count
        {"5x99999999999.txt", 0, 0, false, "5x99999999999"}, // a run above 2^31-1 is dropped
        {"5-99999999999-36.txt", 5, 36, true, "5-99999999999-36"},
    };
    // From the cases: ok needs exactly two numbers in the base name with K above 0 and below N and
    // N at most 255. "45x6" still reports 45 and 6 but is refused. With fewer than two numbers, as
    // in "Lotto 45", both K and N are 0. In "5-99999999999-36" the oversized middle run is
    // dropped, leaving 5 and 36.
    for (const Case &c : cases) {
        const FileNameLottery r = ReadLotteryFromFileName(QString::fromUtf8(c.path));
        EXPECT_EQ(r.K, c.K) << c.path;
        EXPECT_EQ(r.N, c.N) << c.path;
        EXPECT_EQ(r.ok, c.ok) << c.path;
        EXPECT_EQ(S(r.baseName), c.base) << c.path;
        // The window title embeds the base name in double quotes after a fixed prefix.
        EXPECT_EQ(S(r.title), std::string("Drawmancer 3.13 -- Lottery \"") + c.base + "\"") << c.path;
    }
}

// ---- messages --------------------------------------------------------------------------------

TEST(DrawsFileMessages, ComposedMessagesInBothLanguages)
{
    // Composed messages put a carriage return between their two sentences; the file name is quoted
    // as given.
    EXPECT_EQ(S(FileNotFoundMessage("/d/6x45.txt", Lang::Eng)),
              "The draw results file \"/d/6x45.txt\" is not found. \r"
              " Enter the draw results to the table \"In draw order\" and click button Save.");
    EXPECT_EQ(S(FileNotFoundMessage("/d/6x45.txt", Lang::Rus)),
              "Не обнаружен файл \"/d/6x45.txt\". \r"
              "Введите результаты тиражей в таблицу \"В порядке выпадения\" и нажмите кнопку Сохранить..");
    EXPECT_EQ(S(FileNameErrorMessage(Lang::Eng)),
              "File name error. \rRename source data file as described in the Help \"Drawmancer. Manual.pdf\"");
    EXPECT_EQ(S(FileNameErrorMessage(Lang::Rus)),
              "Ошибка наименования файла. \rПереименуйте файл с исходными данными, как описано в "
              "инструкции \"Drawmancer. Описание.pdf\".");
    EXPECT_EQ(S(NotLoadedMessage(Lang::Eng)),
              "Error in source data. The draw results not loaded. \rCorrect the error and click button Save.");
    EXPECT_EQ(S(NotLoadedMessage(Lang::Rus)),
              "Ошибка в исходных данных. Результаты тиражей не загружены. \rИсправьте ошибку и нажмите "
              "кнопку Сохранить.");
    EXPECT_EQ(S(NotSavedMessage(Lang::Eng)),
              "The draw results not saved. \rCorrect the errors in the source data and click button Save.");
    EXPECT_EQ(S(NotSavedMessage(Lang::Rus)),
              "Результаты тиражей не сохранены. \rИсправьте ошибки в исходных данных и нажмите кнопку "
              "Сохранить.");
    EXPECT_EQ(S(DrawsFileMessage(101, Lang::Eng)), "Select the draw results file.");
    EXPECT_EQ(S(DrawsFileMessage(101, Lang::Rus)), "Выберите файл с результатами тиражей.");
    EXPECT_EQ(S(DrawsFileMessage(109, Lang::Eng)), "The draw results successfully saved.");
    EXPECT_EQ(S(DrawsFileMessage(109, Lang::Rus)), "Результаты тиражей успешно сохранены.");
    // Codes outside 101 to 118 yield an empty message in both languages.
    for (int code : {0, 100, 119, -101})
        for (Lang l : {Lang::Eng, Lang::Rus}) EXPECT_TRUE(DrawsFileMessage(code, l).isEmpty()) << code;
    // Every code from 101 to 118 has text in both languages.
    for (int code = 101; code <= 118; ++code)
        for (Lang l : {Lang::Eng, Lang::Rus}) EXPECT_FALSE(DrawsFileMessage(code, l).isEmpty()) << code;
}

// ---- checking --------------------------------------------------------------------------------

TEST(DrawsFileCheck, FirstErrorWithLineAndDrawNumber)
{
    struct Case {
        const char *what;
        int K, N;
        const char *text;
        // An empty string instead marks a table that is refused without any message, such as an
        // empty one.
        const char *eng; // nullptr: valid
        const char *rus;
    } cases[] = {
        {"valid", 6, 45, "1001 3 17 25 31 40 44\n1002;9;12;13;28;37;45\n", nullptr, nullptr},
        {"separators of every kind", 6, 45, "  7 , 12;33-1 5 9 44\n", nullptr, nullptr},
        {"draw number 0 is allowed", 5, 36, "0 1 2 3 4 5\n1 5 4 3 2 1\n", nullptr, nullptr},
        {"empty table", 6, 45, "", "", ""},
        {"no digits at all", 6, 45, "\n  \nResults\n\t\n", "", ""},
        {"draw number gap", 6, 45, "1001 1 2 3 4 5 6\n1002 1 2 3 4 5 6\n1004 1 2 3 4 5 6\n",
         "Error at line 3: Draw number error 1004", "Ошибка в строке 3: Неправильный номер тиража 1004"},
        {"draw number going down", 6, 45, "1001 1 2 3 4 5 6\n1000 1 2 3 4 5 6\n",
         "Error at line 2: Draw number error 1000", "Ошибка в строке 2: Неправильный номер тиража 1000"},
        {"too many balls", 6, 45, "1001 1 2 3 4 5 6\n1002 1 2 3 4 5 6\n1003 1 2 3 4 5 6 7\n",
         "Error at line 3: (Draw number 1003). Numbers more than 6.",
         "Ошибка в строке 3: (Тираж номер 1003). Шаров больше, чем 6."},
        {"a date adds three numbers", 6, 45, "1001 12.05.2021 1 2 3 4 5 6\n",
         "Error at line 1: (Draw number 1001). Numbers more than 6.",
         "Ошибка в строке 1: (Тираж номер 1001). Шаров больше, чем 6."},
        {"too few balls", 6, 45, "1001 1 2 3 4 5\n", "Error at line 1: (Draw number 1001). Numbers less than 6.",
         "Ошибка в строке 1: (Тираж номер 1001). Шаров меньше, чем 6."},
        {"only a draw number", 5, 36, "1 2 3 4 5 6\n2\n", "Error at line 2: (Draw number 2). Numbers less than 5.",
         "Ошибка в строке 2: (Тираж номер 2). Шаров меньше, чем 5."},
        {"ball above N", 6, 45, "1001 1 2 3 4 5 6\n1002 1 2 3 4 5 6\n1003 1 2 46 4 5 6\n",
         "Error at line 3: (Draw number 1003). There is a number out of range 1 - 45.",
         "Ошибка в строке 3: (Тираж номер 1003). Шар вне диапазона 1 - 45."},
        {"ball 0", 6, 45, "1001 0 2 3 4 5 6\n", "Error at line 1: (Draw number 1001). There is a number out of range 1 - 45.",
         "Ошибка в строке 1: (Тираж номер 1001). Шар вне диапазона 1 - 45."},
        {"repeated ball", 6, 45, "1004 1 2 3 4 5 6\n1005 1 2 3 4 5 5\n",
         "Error at line 2: (Draw number 1005). There are same numbers.",
         "Ошибка в строке 2: (Тираж номер 1005). Есть одинаковые Шары."},
        {"count checked before range", 6, 45, "1 99 2 3 4 5 6 7\n",
         "Error at line 1: (Draw number 1). Numbers more than 6.",
         "Ошибка в строке 1: (Тираж номер 1). Шаров больше, чем 6."},
        {"range checked before repeats", 6, 45, "1 5 5 3 4 50 6\n",
         "Error at line 1: (Draw number 1). There is a number out of range 1 - 45.",
         "Ошибка в строке 1: (Тираж номер 1). Шар вне диапазона 1 - 45."},
        {"blank lines do not count", 6, 45, "\n1001 1 2 3 4 5 6\n\n\nno digits here\n1002 1 2 3 4 5 6 7\n",
         "Error at line 2: (Draw number 1002). Numbers more than 6.",
         "Ошибка в строке 2: (Тираж номер 1002). Шаров больше, чем 6."},
        {"draw number above 2^31-1 is dropped", 6, 45, "2147483648 3 17 25 31 40 44\n",
         "Error at line 1: (Draw number 3). Numbers less than 6.",
         "Ошибка в строке 1: (Тираж номер 3). Шаров меньше, чем 6."},
        {"no draw can follow 2147483647", 6, 45, "2147483646 1 2 3 4 5 6\n2147483647 1 2 3 4 5 6\n",
         "Error at line 2: Draw number error 2147483647", "Ошибка в строке 2: Неправильный номер тиража 2147483647"},
        {"2147483647 alone", 6, 45, "2147483647 1 2 3 4 5 6\n", "Error at line 1: Draw number error 2147483647",
         "Ошибка в строке 1: Неправильный номер тиража 2147483647"},
        // The draw after 2147483647 is not 0: the second line has the first error.
        {"no wrap after 2147483647", 6, 45, "2147483647 1 2 3 4 5 6\n0 1 2 3 4 5 6\n",
         "Error at line 2: Draw number error 0", "Ошибка в строке 2: Неправильный номер тиража 0"},
        {"a last 2147483647 short of balls", 6, 45, "2147483646 1 2 3 4 5 6\n2147483647 1 2 3 4 5\n",
         "Error at line 2: (Draw number 2147483647). Numbers less than 6.",
         "Ошибка в строке 2: (Тираж номер 2147483647). Шаров меньше, чем 6."},
        {"N above 255 checked arithmetically", 5, 300, "1 1 2 3 4 299\n2 1 2 3 4 301\n",
         "Error at line 2: (Draw number 2). There is a number out of range 1 - 300.",
         "Ошибка в строке 2: (Тираж номер 2). Шар вне диапазона 1 - 300."},
    };
    for (const Case &c : cases) {
        const iArray2D t = Parse(c.text);
        for (Lang lang : {Lang::Eng, Lang::Rus}) {
            // The message is preset so the test proves that a valid table clears it to empty
            // rather than leaving it as it was.
            QString message = QStringLiteral("stale");
            const bool ok = CheckDrawsTable(t, c.K, c.N, lang, &message);
            EXPECT_EQ(ok, c.eng == nullptr) << c.what;
            const char *expected = c.eng == nullptr ? "" : (lang == Lang::Eng ? c.eng : c.rus);
            EXPECT_EQ(S(message), expected) << c.what;
        }
        // A null message pointer is accepted and gives the same verdict.
        EXPECT_EQ(CheckDrawsTable(t, c.K, c.N, Lang::Eng, nullptr), c.eng == nullptr) << c.what;
    }
}

TEST(DrawsFileCheck, TheLastPossibleDrawKeepsANextDraw)
{
    // The two highest draw numbers below INT_MAX pass the check, because a next draw can still
    // follow them.
    const iArray2D t = Parse("2147483645 1 2 3 4 5 6\n2147483646 1 2 3 4 5 6\n");
    ASSERT_TRUE(CheckDrawsTable(t, 6, 45, Lang::Eng, nullptr));
    Lottery l;
    l.draws = t;
    l.ComputeDerived();
    EXPECT_EQ(l.firstDrawNumber, 2147483645);
    // The next draw is last plus one: 2147483646 + 1 = INT_MAX.
    EXPECT_EQ(l.nextDrawMax, INT_MAX);
    EXPECT_NE(l.Row(2147483646), nullptr);
    // Row takes a 64-bit number; INT_MAX itself has no row.
    EXPECT_EQ(l.Row(qint64(INT_MAX)), nullptr);
    // An unchecked table ending at INT_MAX saturates instead of overflowing.
    l.draws = Parse("2147483647 1 2 3 4 5 6\n");
    l.ComputeDerived();
    EXPECT_EQ(l.nextDrawMax, INT_MAX);
}

// ---- parsing lines ---------------------------------------------------------------------------

TEST(DrawsFileParse, LineEndsAndSeparators)
{
    // A hyphen separates numbers like a comma, semicolon, space or tab, so "33-1" becomes 33 and
    // 1; the four rows end with CR LF, CR, LF and nothing.
    const iArray2D expected = {{7, 12, 33, 1, 5, 9, 44}, {8, 1, 2}, {9, 3}, {10, 4}};
    EXPECT_EQ(Parse("  7 , 12;33-1 5 9 44\r\n8 1 2\r9 3\n10 4"), expected); // CR LF, CR, LF, none
    // Leading, doubled and trailing line ends of any kind add no rows.
    EXPECT_EQ(Parse("\r\n\r\n  7 , 12;33-1 5 9 44\r\n\r\n8\t1\t2\r\r9 3\n\n10 4\n\n"), expected);
    // A table already holding a row is emptied by parsing empty text.
    iArray2D t{{1}};
    EXPECT_TRUE(ParseDrawsText(QString(), &t));
    EXPECT_TRUE(t.empty());
    // A row limit stops the parse.
    EXPECT_FALSE(ParseDrawsText(QStringLiteral("1\n2\n3\n"), &t, 2));
    EXPECT_EQ(t.size(), 2u);
    // The blank line is not a row, so two numbered lines fit the limit of 2.
    EXPECT_TRUE(ParseDrawsText(QStringLiteral("1\n\n2\n"), &t, 2));
}

// ---- the views -------------------------------------------------------------------------------

TEST(DrawsFileViews, MemoLinesPadNumberAndBalls)
{
    // The empty row gives no line, so five rows make four lines.
    const iArray2D t = {{1001, 3, 17, 25, 31, 40, 44}, {}, {7, 45, 1}, {123456, 1}, {5}};
    // The draw number is right-aligned in 5 characters, then 3 spaces, then each ball
    // right-aligned in 4: 1001 and 3 give " 1001" + "   " + "   3". A row with only a number keeps
    // the 3 spaces.
    EXPECT_EQ(S(DrawsMemoLines(t)), (std::vector<std::string>{
                                        " 1001      3  17  25  31  40  44",
                                        "    7     45   1",
                                        "123456      1", // a wider number is not cut
                                        "    5   ",
                                    }));
    EXPECT_TRUE(DrawsMemoLines({}).isEmpty());
    // Only the balls are sorted; the draw number stays first, and a row with no balls is kept
    // unchanged.
    EXPECT_EQ(SortedDrawsTable({{1002, 9, 3, 45, 1}, {1003}}), (iArray2D{{1002, 1, 3, 9, 45}, {1003}}));
}

// ---- loading ---------------------------------------------------------------------------------

TEST(DrawsFileLoad, ValidFileGivesTableViewsAndDerivedValues)
{
    QTemporaryDir dir;
    // The header line "Results" has no digits and the blank line is empty, so neither becomes a
    // row.
    const QString path = WriteBytes(dir, "6 of 45.txt",
                                    "Results\r\n1001 3 17 25 31 40 44\r\n\r\n1002;9;12;13;28;37;45\r\n"
                                    "1003, 45 1 2 3 4 5\r\n");
    const LoadResult r = LoadDrawsFile(path, 6, 45, Lang::Eng);
    EXPECT_TRUE(r.valid);
    EXPECT_TRUE(r.messages.isEmpty());
    EXPECT_EQ(r.lottery.K, 6);
    EXPECT_EQ(r.lottery.N, 45);
    EXPECT_EQ(r.lottery.draws, (iArray2D{{1001, 3, 17, 25, 31, 40, 44},
                                        {1002, 9, 12, 13, 28, 37, 45},
                                        {1003, 45, 1, 2, 3, 4, 5}}));
    EXPECT_EQ(r.lottery.firstDrawNumber, 1001);
    // The next draw is the last draw number plus one: 1003 + 1 = 1004.
    EXPECT_EQ(r.lottery.nextDrawMax, 1004);
    EXPECT_EQ(S(r.memoLines), (std::vector<std::string>{" 1001      3  17  25  31  40  44",
                                                       " 1002      9  12  13  28  37  45",
                                                       " 1003     45   1   2   3   4   5"}));
    // The "up" view lists each draw's balls in ascending order, so draw 1003's 45 moves to the
    // end.
    EXPECT_EQ(S(r.memoUpLines), (std::vector<std::string>{" 1001      3  17  25  31  40  44",
                                                         " 1002      9  12  13  28  37  45",
                                                         " 1003      1   2   3   4   5  45"}));
}

TEST(DrawsFileLoad, InvalidFileIsShownButNotKept)
{
    QTemporaryDir dir;
    // The second line repeats ball 5, so the table fails the check.
    const QString path = WriteBytes(dir, "6x45.txt", "1004 1 2 3 4 5 6\n1005 1 2 3 4 5 5\n1006 1 2 3 4 5 6\n");
    for (Lang lang : {Lang::Eng, Lang::Rus}) {
        const LoadResult r = LoadDrawsFile(path, 6, 45, lang);
        EXPECT_FALSE(r.valid);
        EXPECT_TRUE(r.lottery.draws.empty());
        // A refused file leaves an empty lottery whose first and next draw numbers are both 1.
        EXPECT_EQ(r.lottery.firstDrawNumber, 1);
        EXPECT_EQ(r.lottery.nextDrawMax, 1);
        // The memo view keeps all three lines so they can be corrected, while the sorted view
        // stays empty.
        EXPECT_EQ(r.memoLines.size(), 3); // kept for correction
        EXPECT_TRUE(r.memoUpLines.isEmpty());
        // Exactly two messages: the first check error, then the "not loaded" notice.
        ASSERT_EQ(r.messages.size(), 2);
        EXPECT_EQ(S(r.messages[0]), lang == Lang::Eng
                                        ? "Error at line 2: (Draw number 1005). There are same numbers."
                                        : "Ошибка в строке 2: (Тираж номер 1005). Есть одинаковые Шары.");
        EXPECT_EQ(r.messages[1], NotLoadedMessage(lang));
    }
}

TEST(DrawsFileLoad, MissingBlankAndUnreadableFiles)
{
    QTemporaryDir dir;
    // Missing: "not found", then "not loaded".
    const QString missing = dir.filePath("5x36.txt");
    for (Lang lang : {Lang::Eng, Lang::Rus}) {
        const LoadResult r = LoadDrawsFile(missing, 5, 36, lang);
        EXPECT_FALSE(r.valid);
        EXPECT_TRUE(r.memoLines.isEmpty());
        EXPECT_EQ(S(r.messages), (std::vector<std::string>{S(FileNotFoundMessage(missing, lang)),
                                                          S(NotLoadedMessage(lang))}));
    }
    // Only blank lines or lines without digits: only "not loaded".
    const QString blank = WriteBytes(dir, "blank 5x36.txt", "\r\n   \r\nno draws yet\r\n\t\r\n");
    EXPECT_EQ(S(LoadDrawsFile(blank, 5, 36, Lang::Eng).messages),
              (std::vector<std::string>{S(NotLoadedMessage(Lang::Eng))}));
    EXPECT_EQ(S(LoadDrawsFile(WriteBytes(dir, "empty 5x36.txt", ""), 5, 36, Lang::Eng).messages),
              (std::vector<std::string>{S(NotLoadedMessage(Lang::Eng))}));

    // A directory exists but cannot be read as a file: its error, then "not loaded".
    ASSERT_TRUE(QDir(dir.path()).mkdir("6x45.txt"));
    const QString folder = dir.filePath("6x45.txt");
    const LoadResult d = LoadDrawsFile(folder, 6, 45, Lang::Eng);
    EXPECT_FALSE(d.valid);
    ASSERT_EQ(d.messages.size(), 2);
    // The first message starts with the path and a colon and has a reason after it; the reason
    // text itself is not fixed.
    EXPECT_TRUE(d.messages[0].startsWith(folder + ": ")) << S(d.messages[0]);
    EXPECT_GT(d.messages[0].size(), folder.size() + 2);
    EXPECT_EQ(d.messages[1], NotLoadedMessage(Lang::Eng));

    // A pipe is refused at once instead of blocking until a writer comes.
    const QString fifo = dir.filePath("pipe 6x45.txt");
    // Creating the pipe must succeed, otherwise the case would not test anything.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const LoadResult p = LoadDrawsFile(fifo, 6, 45, Lang::Eng);
    EXPECT_FALSE(p.valid);
    // The pipe is refused as not a regular file before any read, so the load does not wait for a
    // writer.
    EXPECT_EQ(S(p.messages), (std::vector<std::string>{S(fifo + ": Not a regular file"), S(NotLoadedMessage(Lang::Eng))}));

    // No permission (root can read anything, so only as another user).
    if (!RunningAsRoot()) {
        const QString locked = WriteBytes(dir, "locked 6x45.txt", "1 1 2 3 4 5 6\n");
        // Permissions are removed for every class of user, so opening fails for the owner as well.
        ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::Permissions()));
        const LoadResult l = LoadDrawsFile(locked, 6, 45, Lang::Eng);
        EXPECT_FALSE(l.valid);
        ASSERT_EQ(l.messages.size(), 2);
        EXPECT_EQ(S(l.messages[0]), S(locked + ": Permission denied"));
        EXPECT_EQ(l.messages[1], NotLoadedMessage(Lang::Eng));
    }
}

TEST(DrawsFileLoad, ByteOrderMarksAndEightBitText)
{
    const QString text = QStringLiteral("Тиражи\r\n1 5 4 3 2 1\r\n2 36 35 34 33 32\r\n");
    const iArray2D expected = {{1, 5, 4, 3, 2, 1}, {2, 36, 35, 34, 33, 32}};
    // UTF-16 in both byte orders is built by hand: a byte order mark, then each code unit split
    // into its low and high bytes in the chosen order.
    QByteArray utf16le("\xFF\xFE", 2), utf16be("\xFE\xFF", 2);
    for (QChar c : text) {
        const ushort u = c.unicode();
        utf16le.append(char(u & 0xFF)).append(char(u >> 8));
        utf16be.append(char(u >> 8)).append(char(u & 0xFF));
    }
    struct Case {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8 with BOM", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
        {"UTF-8 without BOM", text.toUtf8()},
        {"UTF-16 LE", utf16le},
        {"UTF-16 BE", utf16be},
        {"8-bit code page", QByteArray("\xD2\xE8\xF0\xE0\xE6\xE8\r\n1 5 4 3 2 1\r\n2 36 35 34 33 32\r\n")},
        {"LF only, no last line end", "1 5 4 3 2 1\n2 36 35 34 33 32"},
        {"CR only", "1 5 4 3 2 1\r2 36 35 34 33 32\r"},
    };
    QTemporaryDir dir;
    // Each case rewrites the same file name, so each load reads only that case's bytes.
    for (const Case &c : cases) {
        const QString path = WriteBytes(dir, "5x36.txt", c.bytes);
        const LoadResult r = LoadDrawsFile(path, 5, 36, Lang::Eng);
        EXPECT_TRUE(r.valid) << c.what << (r.messages.isEmpty() ? "" : S(r.messages[0]));
        EXPECT_EQ(r.lottery.draws, expected) << c.what;
    }
    // The decoded text of a UTF-16 file keeps its non-ASCII letters.
    const DrawsFileText t = ReadDrawsFile(WriteBytes(dir, "5x36.txt", utf16le));
    // The file exists and can be read, and its decoded text matches the original exactly.
    EXPECT_TRUE(t.exists && t.readable);
    EXPECT_EQ(S(t.text), S(text));
}

TEST(DrawsFileLoad, HostileFilesStayBounded)
{
    QTemporaryDir dir;
    // A binary file: parsed as 8-bit text, refused with an ordinary message, no crash.
    QByteArray binary;
    // A fixed seed makes the binary content the same on every run; each step keeps the top byte of
    // the 32-bit state.
    quint32 seed = 12345;
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 134775813u + 1u;
        binary.append(char(seed >> 24));
    }
    const LoadResult b = LoadDrawsFile(WriteBytes(dir, "6x45.txt", binary), 6, 45, Lang::Eng);
    EXPECT_FALSE(b.valid);
    ASSERT_FALSE(b.messages.isEmpty());
    // Whatever the first message is, the last one is the "not loaded" notice.
    EXPECT_EQ(b.messages.back(), NotLoadedMessage(Lang::Eng));

    // A line with millions of digits: the run is too large for a number and is dropped.
    QByteArray longLine = "1 ";
    // Five million sevens form a single run far above 2^31-1, so it is dropped as a number.
    longLine.append(QByteArray(5 * 1000 * 1000, '7'));
    longLine.append(" 2 3 4 5 6\n");
    const LoadResult l = LoadDrawsFile(WriteBytes(dir, "5x36.txt", longLine), 5, 36, Lang::Eng);
    EXPECT_TRUE(l.valid);
    // After the long run is dropped, the line reads as draw 1 with balls 1 to 5.
    EXPECT_EQ(l.lottery.draws, (iArray2D{{1, 2, 3, 4, 5, 6}}));

    // A file above the size limit is not read (a sparse file: no disk space needed).
    const QString huge = dir.filePath("7x49.txt");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Resizing an empty file creates it one byte above the limit without writing data.
        ASSERT_TRUE(f.resize(MaxDrawsFileBytes + 1));
    }
    for (Lang lang : {Lang::Eng, Lang::Rus}) {
        const LoadResult h = LoadDrawsFile(huge, 7, 49, lang);
        EXPECT_FALSE(h.valid);
        ASSERT_EQ(h.messages.size(), 2);
        // The size is shown with dots as thousands separators; the message gives the limit as
        // 67.108.864 bytes, and the file is one byte more.
        EXPECT_EQ(S(h.messages[0]),
                  lang == Lang::Eng
                      ? S("The file \"" + huge + "\" is too large (67.108.865 bytes). A draws file may have at "
                                                 "most 67.108.864 bytes.")
                      : S("Файл \"" + huge + "\" слишком большой (67.108.865 байт). Файл тиражей может "
                                             "занимать не более 67.108.864 байт."));
        EXPECT_EQ(h.messages[1], NotLoadedMessage(lang));
        EXPECT_TRUE(h.memoLines.isEmpty());
    }

    // More lines with numbers than any draws file holds: refused before the table grows.
    QByteArray many;
    // Two bytes per "1\n" line, one line more than MaxDrawsRows.
    many.reserve(2 * (MaxDrawsRows + 1));
    for (int i = 0; i <= MaxDrawsRows; ++i) many.append("1\n");
    const QString manyPath = WriteBytes(dir, "20x80.txt", many);
    const LoadResult m = LoadDrawsFile(manyPath, 20, 80, Lang::Eng);
    EXPECT_FALSE(m.valid);
    ASSERT_EQ(m.messages.size(), 2);
    // The line count is checked while reading, so the file is refused before its table grows, and
    // no memo lines are kept.
    EXPECT_EQ(S(m.messages[0]), S("The file \"" + manyPath +
                                  "\" has more than 1.000.000 lines with numbers. A draws file may hold at most "
                                  "1.000.000 draws."));
    EXPECT_TRUE(m.memoLines.isEmpty());
}

// ---- saving ----------------------------------------------------------------------------------

TEST(DrawsFileSave, WritesCrLfAndReplacesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("6x45.txt");
    // The error text is preset so the test can prove that a success clears it.
    QString error = QStringLiteral("stale");
    // Created when missing; every line ends with CR LF; lines are written as they stand.
    const QStringList lines = {"1001;3;17,25 31-40 44", "  1002 9 12 13 28 37 45"};
    ASSERT_TRUE(WriteDrawsLinesAtomic(path, lines, &error));
    EXPECT_TRUE(error.isEmpty());
    // Lines are written as given, separators and leading spaces included, each followed by CR LF.
    EXPECT_EQ(ReadBytes(path), QByteArray("1001;3;17,25 31-40 44\r\n  1002 9 12 13 28 37 45\r\n"));
    // The reload shows the lines normalised.
    EXPECT_EQ(S(LoadDrawsFile(path, 6, 45, Lang::Eng).memoLines),
              (std::vector<std::string>{" 1001      3  17  25  31  40  44", " 1002      9  12  13  28  37  45"}));
    // Replaces an existing file; no temporary file is left behind.
    ASSERT_TRUE(WriteDrawsLinesAtomic(path, {"1 2"}, &error));
    EXPECT_EQ(ReadBytes(path), QByteArray("1 2\r\n"));
    // Hidden files are listed as well, so a leftover temporary file would appear here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"6x45.txt"});
    // An empty list writes an empty file rather than failing.
    ASSERT_TRUE(WriteDrawsLinesAtomic(path, {}, &error));
    EXPECT_EQ(ReadBytes(path), QByteArray());
}

TEST(DrawsFileSave, FailureLeavesTheOldFileIntact)
{
    QTemporaryDir dir;
    // The target is a directory.
    ASSERT_TRUE(QDir(dir.path()).mkdir("6x45.txt"));
    QString error;
    // A directory in the way makes the save fail with an error text, and the directory remains.
    EXPECT_FALSE(WriteDrawsLinesAtomic(dir.filePath("6x45.txt"), {"1 2 3"}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(dir.filePath("6x45.txt")).isDir());
    // The folder does not exist.
    error.clear();
    // A missing parent folder is not created: the save fails and the folder still does not exist.
    EXPECT_FALSE(WriteDrawsLinesAtomic(dir.filePath("no such folder/6x45.txt"), {"1 2 3"}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("no such folder")));

    if (!RunningAsRoot()) {
        // A read-only folder: the old file keeps its content, no temporary file appears.
        const QString sub = dir.filePath("ro");
        ASSERT_TRUE(QDir(dir.path()).mkdir("ro"));
        const QString path = sub + "/6x45.txt";
        ASSERT_TRUE(WriteDrawsLinesAtomic(path, {"old"}, &error));
        // The folder gets read and search rights only, so no new file can be created in it.
        ASSERT_TRUE(QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        EXPECT_FALSE(WriteDrawsLinesAtomic(path, {"new"}, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(ReadBytes(path), QByteArray("old\r\n"));
        // After the failed save the folder still holds only the old file.
        EXPECT_EQ(QDir(sub).entryList(QDir::Files | QDir::Hidden), QStringList{"6x45.txt"});
        // Write permission is restored so the temporary directory can still be cleaned up and the
        // next case can run.
        QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // A read-only file is not replaced.
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
        EXPECT_FALSE(WriteDrawsLinesAtomic(path, {"new"}, &error));
        EXPECT_EQ(ReadBytes(path), QByteArray("old\r\n"));
    }
}

// ---- the forecast limit ----------------------------------------------------------------------

TEST(DrawsFileLimits, ForecastCombinationsBelowOneHundredMillion)
{
    struct Case {
        int K, N;
        bool allowed;
    } cases[] = {{5, 36, true}, {6, 45, true}, {7, 49, true}, {7, 50, true}, // 99,884,400
                 {7, 52, false},                                            // 133,784,560
                 {8, 49, false}, {20, 80, false}, {5, 255, false}, {2, 255, true}};
    // The limit lies between the combination counts shown: C(50,7) is 99,884,400 and allowed,
    // C(52,7) is 133,784,560 and refused. C(255,2) is 32,385 and allowed, while 5 of 255, 8 of 49
    // and 20 of 80 all exceed 100 million.
    for (const Case &c : cases) EXPECT_EQ(ForecastCombinationsAllowed(c.K, c.N), c.allowed) << c.K << " of " << c.N;
}
