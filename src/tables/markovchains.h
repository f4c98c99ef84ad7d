#pragma once
// Markov tables: how often a value was followed by (or paired with) another.
// Row values (the earlier/leading value) and column values (the following value) cover every
// integer from the smallest to the largest that occurs. The row of the current state
// (ShowNext) can be shaded grey and the cell that actually happened (ShowWin) marked red.
//
// A table whose rows x columns exceed MaxMarkovCells is refused: the table stays empty,
// Refused() is true and Print writes the title and a message line instead.
#include "common/report.h"
#include "common/types.h"
#include <QString>
#include <utility>
#include <vector>

// Largest number of cells (rows x columns, headings excluded) of a Markov table.
constexpr qint64 MaxMarkovCells = 1000000;

// An optional integer: a value with a "show" flag.
struct TNullValue {
    bool Show = false;
    int Value = 0;
};

struct TOtborMarkovTable {
    QString TableTitle; // first line printed
    QString NameMaster; // label of the row values
    QString NameSlave;  // label of the column values
    TNullValue ShowNext; // Value: row of the current state; Show: shade that row grey
    TNullValue ShowWin;  // Value: column that actually followed; Show: mark that cell red
};

class TMarkovTable {
public:
    TMarkovTable() = default;
    virtual ~TMarkovTable() = default;

    // Row 0 is the heading row, column 0 the heading column: [0][0] = -1, [0][j] the column
    // values, [i][0] the row values, [i][j] the number of pairs (row i, column j).
    // Empty when there are no pairs or the table was refused.
    iArray2D MarkovTable;
    TOtborMarkovTable Otbor;

    // A single series, newest value first: pairs (s[i+1], s[i]) = (earlier, following).
    // Sets ShowNext.Value to s[0] (0 for an empty series).
    void CreateMarkovTable(const iArray &series);
    // Two parallel series: pairs (master[i], slave[i]) for i below the shorter length.
    // ShowNext is left as the caller set it.
    void CreateMarkovTable(const iArray &master, const iArray &slave);
    // A table of pairs: the first two values of every row (shorter rows are skipped).
    void CreateMarkovTable(const iArray2D &pairs);

    // Appends the table: title, heading line, rule, master line, rows, rule. An empty table
    // prints the title and an empty line; a refused one the title and the message.
    void Print(Report &r, Lang lang) const;
    // The text shown for a row or column value: its decimal text.
    virtual QString GetValueTitle(int value) const;

    // True when the last build was refused (rows x columns above MaxMarkovCells).
    bool Refused() const { return refusedRows_ > 0; }
    // The refusal message in the given language (empty when not refused).
    QString RefusalMessage(Lang lang) const;

private:
    void BuildFromPairs(const std::vector<std::pair<int, int>> &pairs);
    qint64 refusedRows_ = 0;
    qint64 refusedCols_ = 0;
};

// The shared captions: 80 "Markov Chains:", 81 "Previous", 82 "Next"; other ids give "".
QString MarkovText(int id, Lang lang);

// Creates a table, sets the texts, ShowNext.Show (and ShowWin), builds from the single series
// (newest first), prints it and frees it.
void PrintMarkovChain(Report &r, Lang lang, const iArray &series, const QString &tableTitle,
                      const QString &nameMaster, const QString &nameSlave, bool showNextShow,
                      const TNullValue &showWin = {});
// The same for two parallel series; ShowNext.Value stays 0 unless given in `showNext`.
void PrintMarkovPairs(Report &r, Lang lang, const iArray &master, const iArray &slave,
                      const QString &tableTitle, const QString &nameMaster,
                      const QString &nameSlave, bool showNextShow,
                      const TNullValue &showWin = {}, int showNextValue = 0);
