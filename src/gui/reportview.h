#pragma once
// The results view RichEditShowResult: read-only, fixed-pitch font, no wrap. A report is shown in
// one step. Reports up to a few tens of thousands of lines go into a rich-text editor (a fresh
// document with the text and colour spans); longer ones (the forecast's list of up to a million
// combinations) into a light view that keeps the lines and paints only the visible ones, so that
// going anywhere in them never waits for a layout of the whole text.
#include "common/report.h"
#include <QAbstractScrollArea>
#include <QFont>
#include <QPoint>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QWidget>
#include <vector>

class QStackedLayout;

// The fixed-pitch font of the results view and the draws memos: Courier New where installed,
// otherwise a metric-compatible or the system's fixed font, at `points`.
QFont ReportFont(int points = 8);

// The view of a long report: lines painted in the fixed-pitch font (column × character width),
// scrolled by lines and characters; keyboard, wheel, and a mouse selection copied as plain text.
class LargeReportView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit LargeReportView(QWidget *parent = nullptr);
    void SetReport(const Report &report, bool caretAtEnd);
    void Clear();
    const QStringList &Lines() const { return report_.Lines(); }
    // The format of the character at (line, col): the last span covering it, or a plain format.
    QTextCharFormat FormatAt(int line, int col) const;
    QString PlainText() const
    {
        QString t = report_.Text();
        t.chop(1); // the last line's line feed
        return t;
    }
    // The selected text, lines joined by "\n" (empty without a selection).
    QString SelectedText() const;
    void SelectAll();
    void Copy() const;
    // The line at the top of the viewport.
    int TopLine() const;

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void contextMenuEvent(QContextMenuEvent *) override;
    void changeEvent(QEvent *) override;

private:
    void UpdateScrollBars();
    int VisibleLines() const;
    QPoint PosAt(const QPoint &viewportPos) const; // (column, line)
    void MoveCaret(QPoint to, bool select);
    void EnsureVisible(QPoint pos);

    Report report_; // shares the shown report's storage
    std::vector<std::vector<Span>> spans_; // per line, in report order
    int longest_ = 0;
    int charW_ = 1, lineH_ = 1, ascent_ = 0;
    QPoint anchor_, caret_; // (column, line); a selection when they differ
    bool dragging_ = false;
};

class ReportView : public QWidget {
    Q_OBJECT
public:
    explicit ReportView(QWidget *parent = nullptr);
    // Replaces the content by the report; shows its start (or its end with caretAtEnd).
    void ShowReport(const Report &report, bool caretAtEnd = false);
    void ClearView();
    // The report shown last (empty after a clear), for tests and the export.
    QString PlainText() const;
    // True while a long report is shown in the light view.
    bool IsLarge() const { return large_; }
    QTextEdit *TextEdit() const { return edit_; }
    LargeReportView *LargeView() const { return largeView_; }
    // The widget shown now (the editor or the light view).
    QWidget *Current() const;

private:
    QStackedLayout *stack_ = nullptr;
    QTextEdit *edit_ = nullptr;
    LargeReportView *largeView_ = nullptr;
    bool large_ = false;
};
