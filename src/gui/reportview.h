#pragma once
// The results view RichEditShowResult: read-only rich text, fixed-pitch font, no wrap. A report
// is rendered in one step into a fresh document (text and colour spans), so reports of tens of
// thousands of lines load quickly.
#include "common/report.h"
#include <QFont>
#include <QTextEdit>

// The fixed-pitch font of the results view and the draws memos: Courier New where installed,
// otherwise a metric-compatible or the system's fixed font, at `points`.
QFont ReportFont(int points = 8);

class ReportView : public QTextEdit {
    Q_OBJECT
public:
    explicit ReportView(QWidget *parent = nullptr);
    // Replaces the content by the report; shows its start (or its end with caretAtEnd).
    void ShowReport(const Report &report, bool caretAtEnd = false);
    void ClearView() { clear(); }
    // The report shown last (empty after a clear), for tests and the export.
    QString PlainText() const { return toPlainText(); }
};
