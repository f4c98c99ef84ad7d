/*
 * Builds Markov count tables from pairs of values and prints them into a report. Each
 * CreateMarkovTable overload turns its input into (row value, column value) pairs and passes them
 * to BuildFromPairs. BuildFromPairs clears the previous grid and refusal, finds the row and column
 * ranges, refuses an oversized table, and fills a dense grid with a heading row and a heading
 * column. Print reads only that grid and Otbor, so a build must come before printing.
 * PrintMarkovChain and PrintMarkovPairs wrap construct, options, build and print in one call.
 */
#include "tables/markovchains.h"

#include <algorithm>

QString MarkovText(int id, Lang lang)
{
    switch (id) {
    case 80: return Tr(lang, "Markov Chains:", "Цепи Маркова:");
    case 81: return Tr(lang, "Previous", "Последнее");
    case 82: return Tr(lang, "Next", "Следующее");
    default: return {};
    }
}

QString TMarkovTable::GetValueTitle(int value) const { return QString::number(value); }

QString TMarkovTable::RefusalMessage(Lang lang) const
{
    if (!Refused()) return {};
    return Tr(lang, "Markov table refused: ", "Таблица Маркова не построена: ") +
           GroupThousands(refusedRows_) + Tr(lang, " rows x ", " строк x ") + GroupThousands(refusedCols_) +
           Tr(lang, " columns is more than ", " столбцов, это больше ") + GroupThousands(MaxMarkovCells) +
           Tr(lang, " cells.", " ячеек.");
}

void TMarkovTable::CreateMarkovTable(const iArray &series)
{
    std::vector<std::pair<int, int>> pairs;
    if (series.size() > 1) {
        pairs.reserve(series.size() - 1);
        // For the series {7, 3, 5}, newest first, the pairs are (3, 7) and (5, 3): the earlier
        // value gives the row and the value that followed gives the column.
        for (size_t i = 0; i + 1 < series.size(); ++i) pairs.emplace_back(series[i + 1], series[i]);
    }
    // The newest value has no successor yet, so it becomes the row that Print highlights as the
    // current state.
    Otbor.ShowNext.Value = series.empty() ? 0 : series[0];
    BuildFromPairs(pairs);
}

void TMarkovTable::CreateMarkovTable(const iArray &master, const iArray &slave)
{
    // Elements past the shorter length are ignored.
    const size_t n = std::min(master.size(), slave.size());
    std::vector<std::pair<int, int>> pairs;
    pairs.reserve(n);
    for (size_t i = 0; i < n; ++i) pairs.emplace_back(master[i], slave[i]);
    BuildFromPairs(pairs);
}

void TMarkovTable::CreateMarkovTable(const iArray2D &table)
{
    std::vector<std::pair<int, int>> pairs;
    pairs.reserve(table.size());
    for (const iArray &row : table)
        if (row.size() >= 2) pairs.emplace_back(row[0], row[1]);
    BuildFromPairs(pairs);
}

void TMarkovTable::BuildFromPairs(const std::vector<std::pair<int, int>> &pairs)
{
    MarkovTable.clear();
    refusedRows_ = refusedCols_ = 0;
    // With no pairs the grid stays empty, and Print writes an empty line for it.
    if (pairs.empty()) return;
    int r0 = pairs[0].first, r1 = r0, c0 = pairs[0].second, c1 = c0;
    for (const auto &[a, b] : pairs) {
        r0 = std::min(r0, a);
        r1 = std::max(r1, a);
        c0 = std::min(c0, b);
        c1 = std::max(c1, b);
    }
    // The ranges are computed in qint64 because r0 = INT_MIN and r1 = INT_MAX would overflow int;
    // that case gives 2^32.
    const qint64 rows = qint64(r1) - r0 + 1, cols = qint64(c1) - c0 + 1; // up to 2^32 each
    // The test divides instead of multiplying because 2^32 x 2^32 would overflow qint64; cols is
    // at least 1. With rows 2000 and cols 600, MaxMarkovCells / 600 is 1666, so the table is
    // refused.
    if (rows > MaxMarkovCells / cols) {
        refusedRows_ = rows;
        refusedCols_ = cols;
        return;
    }
    // The grid gets one extra row and one extra column for the headings.
    MarkovTable.assign(size_t(rows + 1), iArray(size_t(cols + 1), 0));
    MarkovTable[0][0] = -1;
    for (qint64 j = 0; j < cols; ++j) MarkovTable[0][size_t(j + 1)] = int(c0 + j);
    for (qint64 i = 0; i < rows; ++i) MarkovTable[size_t(i + 1)][0] = int(r0 + i);
    // Pair (a, b) is counted at row a - r0 + 1 and column b - c0 + 1, so with r0 = 3 the value 5
    // lands in row 3.
    for (const auto &[a, b] : pairs) ++MarkovTable[size_t(qint64(a) - r0 + 1)][size_t(qint64(b) - c0 + 1)];
}

void TMarkovTable::Print(Report &r, Lang lang) const
{
    // The heading column is at least 8 characters wide and one wider than the longer of the two
    // labels.
    const int w = int(std::max<qsizetype>({8, Otbor.NameMaster.size() + 1, Otbor.NameSlave.size() + 1}));
    r.Add(Otbor.TableTitle);
    if (Refused()) {
        r.Add(RefusalMessage(lang));
        return;
    }
    if (MarkovTable.size() < 2 || MarkovTable[0].size() < 2) {
        r.Add(QString());
        return;
    }
    const iArray &head = MarkovTable[0];
    const int cols = int(head.size()) - 1;
    const QString bar = QStringLiteral(" |");

    QString line = PadLeft(w, Otbor.NameSlave) + bar;
    int winCol = -1;
    for (int j = 1; j <= cols; ++j) {
        // winCol is the character offset of the ShowWin cell in the heading line. Data lines use
        // the same widths, so the offset also fits them when the row titles fit in w.
        if (Otbor.ShowWin.Show && head[size_t(j)] == Otbor.ShowWin.Value) winCol = int(line.size());
        line += PadLeft(5, GetValueTitle(head[size_t(j)]));
        line += bar;
    }
    r.Add(line);
    // The rule matches the line length w + 2 + 7 x cols. For example, w = 8 and cols = 3 give 8 +
    // 28 - 5 = 31.
    const QString rule(w + 7 * (cols + 1) - 5, QLatin1Char('-'));
    r.Add(rule);
    r.Add(PadRight(w, PadLeft(5, Otbor.NameMaster)) + bar);

    const QString dot = PadLeft(5, QStringLiteral("."));
    for (size_t i = 1; i < MarkovTable.size(); ++i) {
        const iArray &row = MarkovTable[i];
        line = PadRight(w, PadLeft(5, GetValueTitle(row[0]))) + bar;
        line.reserve(line.size() + 7 * cols);
        for (int j = 1; j <= cols; ++j) {
            // Zero counts print as "." so that the filled cells stand out.
            line += row[size_t(j)] < 1 ? dot : FormatInt(5, row[size_t(j)]);
            line += bar;
        }
        const int at = r.Add(line);
        // Only the row of ShowNext.Value is highlighted: its ShowWin cell whenever a ShowWin
        // column was found, and the whole line in grey only when ShowNext.Show is set.
        if (row[0] == Otbor.ShowNext.Value) {
            if (winCol >= 0) r.HighlightText(at, winCol, 5, HlStyle::Hit);
            if (Otbor.ShowNext.Show) r.HighlightLine(at, HlStyle::Grey);
        }
    }
    r.Add(rule);
}

void PrintMarkovChain(Report &r, Lang lang, const iArray &series, const QString &tableTitle,
                      const QString &nameMaster, const QString &nameSlave, bool showNextShow,
                      const TNullValue &showWin)
{
    TMarkovTable t;
    t.Otbor.TableTitle = tableTitle;
    t.Otbor.NameMaster = nameMaster;
    t.Otbor.NameSlave = nameSlave;
    t.Otbor.ShowNext.Show = showNextShow;
    t.Otbor.ShowWin = showWin;
    // The single-series build overwrites ShowNext.Value with the newest value, so this wrapper has
    // no parameter for it.
    t.CreateMarkovTable(series);
    t.Print(r, lang);
}

void PrintMarkovPairs(Report &r, Lang lang, const iArray &master, const iArray &slave,
                      const QString &tableTitle, const QString &nameMaster, const QString &nameSlave,
                      bool showNextShow, const TNullValue &showWin, int showNextValue)
{
    TMarkovTable t;
    t.Otbor.TableTitle = tableTitle;
    t.Otbor.NameMaster = nameMaster;
    t.Otbor.NameSlave = nameSlave;
    t.Otbor.ShowNext.Show = showNextShow;
    t.Otbor.ShowNext.Value = showNextValue;
    t.Otbor.ShowWin = showWin;
    // The two-series build leaves ShowNext.Value as set from showNextValue.
    t.CreateMarkovTable(master, slave);
    t.Print(r, lang);
}
