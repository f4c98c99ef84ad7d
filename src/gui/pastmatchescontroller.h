#pragma once
// Past matches in the window (PanelFilterFromLast): keeps the source table and the filtered
// table and serves the panel's five buttons:
//  - "PastMatchesFromClipboard" ("из Буфера"): the clipboard's text as the source table (at most
//    1,000,000 rows, with a message when cut);
//  - "pastmatches-from-forecast" ("из Прогноза"): the forecast's table shown last (all kept rows
//    or the automatic choice), as the export takes it;
//  - "pastmatches" ("Показать"): the filter report as long work with progress and Cancel;
//  - "PastMatchesToClipboard" ("в Буфер"): the filtered table on the clipboard;
//  - "pastmatches-history" ("Показать" of the history): the report of the reports table.
// The computing is core code (forecast/past_matches.h).
#include "common/types.h"

#include <QObject>

class MainForm;

class PastMatchesController : public QObject {
    Q_OBJECT
public:
    explicit PastMatchesController(MainForm &form);

    void FromClipboard();
    void FromForecast();
    void Filter();
    void ToClipboard();

    const iArray2D &Source() const { return source_; }
    const iArray2D &Filtered() const { return filtered_; }

private:
    bool HasLottery() const;

    MainForm &form_;
    iArray2D source_;
    iArray2D filtered_;
};
