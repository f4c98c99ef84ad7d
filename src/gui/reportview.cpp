/*
 * ReportView stacks two widgets: a read-only QTextEdit for reports up to kEditorLinesMax lines and
 * a LargeReportView for longer ones. ShowReport picks one, clears the other and moves the focus
 * proxy to it. The editor gets a fresh QTextDocument for each report, built one block per line,
 * with spans turned into character formats by StyleFormat. LargeReportView keeps the Report with
 * its spans bucketed per line and paints only the rows in its viewport. Its geometry uses a fixed
 * character width and line height taken from the font. Its caret and anchor are (column, line)
 * points, and the selection lies between them in line-then-column order.
 */
#include "gui/reportview.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

QFont ReportFont(int points)
{
    // The family is looked up once per process: the first installed of the three names. If none is
    // installed the family stays empty and the system's fixed font is used.
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const char *f : {"Courier New", "Liberation Mono", "Cousine"})
            if (families.contains(QString::fromLatin1(f))) return QString::fromLatin1(f);
        return QString();
    }();
    QFont font = family.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont(family);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(points);
    return font;
}

ReportView::ReportView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RichEditShowResult"));
    setFont(ReportFont());
    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);
    edit_ = new QTextEdit(this);
    edit_->setReadOnly(true);
    edit_->setLineWrapMode(QTextEdit::NoWrap);
    edit_->setWordWrapMode(QTextOption::NoWrap);
    edit_->setAcceptRichText(false);
    edit_->setUndoRedoEnabled(false);
    edit_->setFont(ReportFont());
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    largeView_ = new LargeReportView(this);
    // The editor is added first and made current, so it shows until a report longer than
    // kEditorLinesMax lines arrives.
    stack_->addWidget(edit_);
    stack_->addWidget(largeView_);
    stack_->setCurrentWidget(edit_);
    setFocusProxy(edit_);
}

namespace {
// Only Hit and Marked set a foreground colour and bold; Grey sets just a grey background, so its
// text keeps the default colour. The light view paints with these same formats.
QTextCharFormat StyleFormat(HlStyle style)
{
    QTextCharFormat f;
    switch (style) {
    case HlStyle::Hit:
        f.setForeground(QColor(255, 0, 0));
        f.setBackground(Qt::white);
        f.setFontWeight(QFont::Bold);
        break;
    case HlStyle::Marked:
        f.setForeground(QColor(0, 0, 255));
        f.setBackground(Qt::white);
        f.setFontWeight(QFont::Bold);
        break;
    case HlStyle::Grey:
        f.setBackground(QColor(230, 230, 230));
        break;
    }
    return f;
}

// Reports up to this many lines go into the rich-text editor, one text block per line. Longer ones
// go into the light view: the editor would lay out the whole document when the user goes to its
// end, which freezes the window for seconds on hundreds of thousands of lines.
constexpr int kEditorLinesMax = 20000;

// One block per line; the style runs are inserted with their text.
void FillLineBlocks(QTextDocument *doc, const QStringList &lines, const std::vector<std::vector<Span>> &byLine)
{
    QTextCursor cur(doc);
    cur.beginEditBlock();
    const QTextCharFormat plain;
    for (int i = 0; i < lines.size(); ++i) {
        // A fresh document starts with one empty block, so a block is opened only before each line
        // after the first: N lines give N blocks.
        if (i > 0) cur.insertBlock();
        const QString &text = lines[i];
        const auto &spans = byLine[size_t(i)];
        if (spans.empty()) {
            if (!text.isEmpty()) cur.insertText(text, plain);
            continue;
        }
        // Style per character (-1 = none), then runs.
        std::vector<int> style(size_t(text.size()), -1);
        // Later spans overwrite earlier ones. Columns are clipped to the line, so a span starting
        // past the text's end colours nothing.
        for (const Span &s : spans) {
            const int from = std::max(0, s.col), to = std::min<int>(int(text.size()), s.col + s.len);
            for (int c = from; c < to; ++c) style[size_t(c)] = int(s.style);
        }
        // Equal styles are merged into runs. For example, per-character styles -1, -1, 0, 0, -1
        // give three insertText calls of lengths 2, 2 and 1.
        int start = 0;
        while (start < text.size()) {
            int end = start + 1;
            while (end < text.size() && style[size_t(end)] == style[size_t(start)]) ++end;
            const int st = style[size_t(start)];
            cur.insertText(text.mid(start, end - start), st < 0 ? plain : StyleFormat(HlStyle(st)));
            start = end;
        }
    }
    cur.endEditBlock();
}

} // namespace

void ReportView::ShowReport(const Report &report, bool caretAtEnd)
{
    // Only more than kEditorLinesMax lines goes to the light view: 20001 lines do, exactly 20000
    // still use the editor.
    if (report.LineCount() > kEditorLinesMax) {
        largeView_->SetReport(report, caretAtEnd);
        // The editor is emptied, so only the light view holds the report.
        edit_->clear();
        large_ = true;
        stack_->setCurrentWidget(largeView_);
        setFocusProxy(largeView_);
        return;
    }
    // The light view is emptied, so PlainText and IsLarge now follow the editor.
    largeView_->Clear();
    large_ = false;
    stack_->setCurrentWidget(edit_);
    setFocusProxy(edit_);
    // Each character takes the style of the last span covering it, as successive highlighting
    // does.
    auto *doc = new QTextDocument(edit_);
    doc->setDefaultFont(edit_->font());
    doc->setUndoRedoEnabled(false);
    doc->setDocumentMargin(2);
    const QStringList &lines = report.Lines();
    std::vector<std::vector<Span>> byLine(size_t(lines.size()));
    // Spans on lines outside the report or with no length are dropped before they are bucketed by
    // line.
    for (const Span &s : report.Spans())
        if (s.line >= 0 && s.line < lines.size() && s.len > 0) byLine[size_t(s.line)].push_back(s);
    FillLineBlocks(doc, lines, byLine);
    // A document made here is ours to delete; the first one belongs to the editor's control,
    // which deletes it itself when it is replaced.
    QTextDocument *old = edit_->document();
    const bool ours = old && old->parent() == edit_;
    edit_->setDocument(doc);
    if (ours) delete old;
    QTextCursor c(doc);
    c.movePosition(caretAtEnd ? QTextCursor::End : QTextCursor::Start);
    edit_->setTextCursor(c);
    // At the end, the editor scrolls to the caret. Otherwise both bars go back to 0, so a new
    // report never opens at the previous one's scroll position.
    if (caretAtEnd) {
        edit_->ensureCursorVisible();
    } else {
        edit_->verticalScrollBar()->setValue(0);
        edit_->horizontalScrollBar()->setValue(0);
    }
}

// Leaves the editor current and empty, with the light view emptied too.
void ReportView::ClearView()
{
    edit_->clear();
    largeView_->Clear();
    large_ = false;
    stack_->setCurrentWidget(edit_);
    setFocusProxy(edit_);
}

// The text comes from whichever widget holds the report; the light view's version drops the
// report's final line feed.
QString ReportView::PlainText() const { return large_ ? largeView_->PlainText() : edit_->toPlainText(); }

QWidget *ReportView::Current() const { return stack_->currentWidget(); }

// ---- The light view of long reports.

namespace {
constexpr int kMargin = 2; // pixels around the text, as the editor's document margin

// Orders (column, line) points by line first, then by column. Equal points are not before each
// other.
bool Before(QPoint a, QPoint b) { return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x()); }
} // namespace

LargeReportView::LargeReportView(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFont(ReportFont());
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // A null event makes changeEvent compute the character width, line height, ascent and scroll
    // ranges from the current font now.
    changeEvent(nullptr);
}

void LargeReportView::changeEvent(QEvent *e)
{
    if (!e || e->type() == QEvent::FontChange) {
        const QFontMetrics fm(font());
        // The width of '0' is the column width. Both it and the line height are kept at least 1
        // because PosAt, VisibleLines and UpdateScrollBars divide by them.
        charW_ = std::max(1, fm.horizontalAdvance(QLatin1Char('0')));
        lineH_ = std::max(1, fm.lineSpacing());
        ascent_ = fm.ascent();
        UpdateScrollBars();
    }
    // A null event is not passed on to the base class.
    if (e) QAbstractScrollArea::changeEvent(e);
}

void LargeReportView::SetReport(const Report &report, bool caretAtEnd)
{
    report_ = report;
    // spans_ gets one bucket per line. Spans on lines outside the report or with no length are
    // dropped.
    spans_.assign(size_t(report_.LineCount()), {});
    for (const Span &s : report.Spans())
        if (s.line >= 0 && s.line < report_.LineCount() && s.len > 0) spans_[size_t(s.line)].push_back(s);
    // longest_ is the longest line in characters and sets the horizontal scroll range.
    longest_ = 0;
    for (int i = 0; i < report_.LineCount(); ++i) longest_ = std::max(longest_, int(report_.LineLength(i)));
    // The ranges are set for the new report before the bars are reset and EnsureVisible runs, so
    // those values fall within the new ranges.
    UpdateScrollBars();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    const int last = int(report_.LineCount()) - 1;
    // With caretAtEnd and at least one line, caret and anchor both sit after the last line's last
    // character, so there is no selection. In every other case they are at (0, 0).
    caret_ = anchor_ = caretAtEnd && last >= 0 ? QPoint(int(report_.LineLength(last)), last) : QPoint(0, 0);
    if (caretAtEnd) EnsureVisible(caret_);
    viewport()->update();
}

void LargeReportView::Clear()
{
    report_.Clear();
    spans_.clear();
    longest_ = 0;
    caret_ = anchor_ = QPoint(0, 0);
    dragging_ = false;
    UpdateScrollBars();
    viewport()->update();
}

// Later spans win, as in the editor. Lines outside the report and columns at or past the line's
// length get a plain format.
QTextCharFormat LargeReportView::FormatAt(int line, int col) const
{
    QTextCharFormat f;
    if (line < 0 || line >= report_.LineCount()) return f;
    for (const Span &s : spans_[size_t(line)])
        if (col >= s.col && col < s.col + s.len && col < report_.LineLength(line)) f = StyleFormat(s.style);
    return f;
}

// Counts whole lines that fit below the top margin, at least 1. For example, height 100 and lineH_
// 13 give (100 - 2) / 13 = 7.
int LargeReportView::VisibleLines() const { return std::max(1, (viewport()->height() - kMargin) / lineH_); }

int LargeReportView::TopLine() const { return verticalScrollBar()->value(); }

void LargeReportView::UpdateScrollBars()
{
    const int rows = VisibleLines();
    const int cols = std::max(1, (viewport()->width() - 2 * kMargin) / charW_);
    // The vertical range is in lines: with 1000 lines and 7 visible rows the top line runs over
    // 0..993. The horizontal range is in characters, measured the same way against longest_.
    verticalScrollBar()->setRange(0, std::max(0, int(report_.LineCount()) - rows));
    verticalScrollBar()->setPageStep(rows);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setRange(0, std::max(0, longest_ - cols));
    horizontalScrollBar()->setPageStep(cols);
    horizontalScrollBar()->setSingleStep(1);
}

void LargeReportView::resizeEvent(QResizeEvent *e)
{
    QAbstractScrollArea::resizeEvent(e);
    // A new viewport size changes how many rows and columns fit, so the ranges are recomputed.
    UpdateScrollBars();
}

QPoint LargeReportView::PosAt(const QPoint &p) const
{
    if ((report_.LineCount() == 0)) return {0, 0};
    // Integer division truncates toward zero, so y = 0 or 1 would give 0 and land on the top line.
    // The -1 sends points above the margin to the line before it. The result is clamped to
    // existing lines.
    const int line = std::clamp(TopLine() + (p.y() - kMargin) / lineH_ - (p.y() < kMargin ? 1 : 0), 0,
                                int(report_.LineCount()) - 1);
    // Half a character width is added so that a click on a character's right half puts the caret
    // after it. For example, with charW_ 8, a point 13 pixels past the margin gives (13 + 4) / 8 =
    // 2.
    const int x = p.x() - kMargin + charW_ / 2;
    const int col = horizontalScrollBar()->value() + (x < 0 ? 0 : x / charW_);
    // The column is clamped to the line's length, so a click past a line's end puts the caret at
    // that end.
    return {std::clamp(col, 0, int(report_.LineLength(line))), line};
}

void LargeReportView::EnsureVisible(QPoint pos)
{
    QScrollBar *v = verticalScrollBar(), *h = horizontalScrollBar();
    // Scrolls only as far as needed: a line below the view becomes the bottom row and a line above
    // it becomes the top row. Columns work the same way.
    if (pos.y() < v->value()) v->setValue(pos.y());
    else if (pos.y() >= v->value() + VisibleLines()) v->setValue(pos.y() - VisibleLines() + 1);
    const int cols = std::max(1, (viewport()->width() - 2 * kMargin) / charW_);
    if (pos.x() < h->value()) h->setValue(pos.x());
    else if (pos.x() >= h->value() + cols) h->setValue(pos.x() - cols + 1);
}

void LargeReportView::MoveCaret(QPoint to, bool select)
{
    if ((report_.LineCount() == 0)) return;
    // The caret is clamped to an existing line and to 0..that line's length, where the position
    // after the last character counts. Without select the anchor follows the caret, which drops
    // any selection.
    to.setY(std::clamp(to.y(), 0, int(report_.LineCount()) - 1));
    to.setX(std::clamp(to.x(), 0, int(report_.LineLength(to.y()))));
    caret_ = to;
    if (!select) anchor_ = to;
    EnsureVisible(to);
    viewport()->update();
}

QString LargeReportView::SelectedText() const
{
    if (caret_ == anchor_ || (report_.LineCount() == 0)) return {};
    // a is the earlier point and b the later one. Lines between them are taken whole, and they are
    // joined by "\n" with no trailing line feed.
    const QPoint a = Before(caret_, anchor_) ? caret_ : anchor_, b = Before(caret_, anchor_) ? anchor_ : caret_;
    if (a.y() == b.y()) return report_.Line(a.y()).mid(a.x(), b.x() - a.x());
    QStringList parts;
    parts << report_.Line(a.y()).mid(a.x());
    for (int i = a.y() + 1; i < b.y(); ++i) parts << report_.Line(i);
    parts << report_.Line(b.y()).left(b.x());
    return parts.join(QLatin1Char('\n'));
}

void LargeReportView::SelectAll()
{
    if ((report_.LineCount() == 0)) return;
    anchor_ = QPoint(0, 0);
    // The caret goes after the last line's last character; nothing is scrolled.
    caret_ = QPoint(int(report_.LineLength(report_.LineCount() - 1)), int(report_.LineCount()) - 1);
    viewport()->update();
}

void LargeReportView::Copy() const
{
    const QString text = SelectedText();
    // An empty selection leaves the clipboard as it was.
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void LargeReportView::keyPressEvent(QKeyEvent *e)
{
    // The Copy and Select All shortcuts are checked before the plain keys.
    if (e == QKeySequence::Copy) return Copy();
    if (e == QKeySequence::SelectAll) return SelectAll();
    const bool shift = e->modifiers() & Qt::ShiftModifier, ctrl = e->modifiers() & Qt::ControlModifier;
    const int last = int(report_.LineCount()) - 1;
    QPoint to = caret_;
    switch (e->key()) {
    case Qt::Key_Up: to.ry() -= 1; break;
    case Qt::Key_Down: to.ry() += 1; break;
    case Qt::Key_Left:
        // Left at column 0 goes to the end of the previous line; Right at a line's end goes to the
        // start of the next.
        if (to.x() > 0) to.rx() -= 1;
        else if (to.y() > 0) to = QPoint(int(report_.LineLength(to.y() - 1)), to.y() - 1);
        break;
    case Qt::Key_Right:
        // last < 0 means an empty report: Right and End then leave the caret where it is.
        if (last < 0) break;
        if (to.x() < report_.LineLength(to.y())) to.rx() += 1;
        else if (to.y() < last) to = QPoint(0, to.y() + 1);
        break;
    case Qt::Key_PageUp:
        // Page keys move the caret and scroll by one page. Up and Down may leave the caret outside
        // the report, and MoveCaret clamps it.
        to.ry() -= VisibleLines();
        verticalScrollBar()->setValue(verticalScrollBar()->value() - VisibleLines());
        break;
    case Qt::Key_PageDown:
        to.ry() += VisibleLines();
        verticalScrollBar()->setValue(verticalScrollBar()->value() + VisibleLines());
        break;
    case Qt::Key_Home: to = ctrl ? QPoint(0, 0) : QPoint(0, to.y()); break;
    case Qt::Key_End:
        if (last < 0) break;
        to = ctrl ? QPoint(int(report_.LineLength(last)), last) : QPoint(int(report_.LineLength(to.y())), to.y());
        break;
    default: return QAbstractScrollArea::keyPressEvent(e);
    }
    // With Shift the anchor stays, which extends the selection.
    MoveCaret(to, shift);
    e->accept();
}

void LargeReportView::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(e);
    // A Shift-click extends the selection from the anchor; a plain click sets both caret and
    // anchor.
    MoveCaret(PosAt(e->position().toPoint()), e->modifiers() & Qt::ShiftModifier);
    dragging_ = true;
}

void LargeReportView::mouseMoveEvent(QMouseEvent *e)
{
    if (!dragging_ || !(e->buttons() & Qt::LeftButton)) return QAbstractScrollArea::mouseMoveEvent(e);
    const QPoint p = e->position().toPoint();
    QPoint to = PosAt(p);
    // Beyond the viewport's edges the selection goes on into the lines out of sight.
    if (p.y() >= viewport()->height()) to.ry() += 1;
    // MoveCaret scrolls the caret's line into view, so dragging below the edge scrolls further on
    // each mouse move.
    MoveCaret(to, true);
}

void LargeReportView::mouseReleaseEvent(QMouseEvent *e)
{
    // Releasing the left button ends the drag; later moves go to the base class.
    if (e->button() == Qt::LeftButton) dragging_ = false;
    QAbstractScrollArea::mouseReleaseEvent(e);
}

void LargeReportView::contextMenuEvent(QContextMenuEvent *e)
{
    QMenu menu(this);
    QAction *copy = menu.addAction(tr("&Copy"), this, &LargeReportView::Copy);
    copy->setShortcut(QKeySequence::Copy);
    // Copy is enabled only with a selection, and Select All only when there are lines.
    copy->setEnabled(caret_ != anchor_);
    QAction *all = menu.addAction(tr("Select All"), this, &LargeReportView::SelectAll);
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(!(report_.LineCount() == 0));
    menu.exec(e->globalPos());
}

// Paints the rows from TopLine down, plus two more rows and columns than fit, so partly visible
// ones at the edges are drawn. Each row is split into runs of equal style and selection state.
void LargeReportView::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    const QPalette &pal = palette();
    QFont bold = font();
    bold.setBold(true);
    const int top = TopLine(), left = horizontalScrollBar()->value();
    const int rows = viewport()->height() / lineH_ + 2;
    const int cols = viewport()->width() / charW_ + 2;
    const bool hasSel = caret_ != anchor_;
    const QPoint sa = Before(caret_, anchor_) ? caret_ : anchor_, sb = Before(caret_, anchor_) ? anchor_ : caret_;
    std::vector<int> style;
    std::vector<char> sel;
    for (int r = 0; r < rows; ++r) {
        const int line = top + r;
        if (line >= report_.LineCount()) break;
        const QString text = report_.Line(line);
        const int y = kMargin + r * lineH_;
        const int end = std::min(int(text.size()), left + cols);
        // The selection, its line break included.
        int selFrom = 0, selTo = 0;
        // A selected line that continues past its text gets selTo = length + 1 for its line break.
        // That break is painted as one highlighted cell after the text.
        if (hasSel && line >= sa.y() && line <= sb.y()) {
            selFrom = line == sa.y() ? sa.x() : 0;
            selTo = line == sb.y() ? sb.x() : int(text.size()) + 1;
        }
        // When the row is scrolled past its text, only the line-break cell can show, and only when
        // it is in view. For example, with text length 5 and left 5, it is at the viewport's first
        // column.
        if (left >= end) {
            if (selTo > selFrom && selTo > text.size() && left <= text.size())
                p.fillRect(kMargin + (int(text.size()) - left) * charW_, y, charW_, lineH_, pal.brush(QPalette::Highlight));
            continue;
        }
        const int n = end - left;
        style.assign(size_t(n), -1);
        sel.assign(size_t(n), 0);
        for (const Span &s : spans_[size_t(line)]) {
            // Spans are clipped to the visible columns, and later spans overwrite earlier ones.
            const int from = std::max(left, s.col), to = std::min(end, s.col + s.len);
            for (int c = from; c < to; ++c) style[size_t(c - left)] = int(s.style);
        }
        for (int c = std::max(left, selFrom); c < std::min(end, selTo); ++c) sel[size_t(c - left)] = 1;
        // The line-break cell is drawn only when the text ends inside the view, just right of its
        // last character.
        if (selTo > text.size() && end == text.size())
            p.fillRect(kMargin + n * charW_, y, charW_, lineH_, pal.brush(QPalette::Highlight));
        for (int start = 0; start < n;) {
            int stop = start + 1;
            while (stop < n && style[size_t(stop)] == style[size_t(start)] && sel[size_t(stop)] == sel[size_t(start)]) ++stop;
            const int st = style[size_t(start)];
            const QRect box(kMargin + start * charW_, y, (stop - start) * charW_, lineH_);
            QColor fg = pal.color(QPalette::Text);
            bool isBold = false;
            // A selected run takes the highlight colours in place of any span background, and
            // keeps bold only for Hit and Marked.
            if (sel[size_t(start)]) {
                p.fillRect(box, pal.brush(QPalette::Highlight));
                fg = pal.color(QPalette::HighlightedText);
                isBold = st == int(HlStyle::Hit) || st == int(HlStyle::Marked);
            } else if (st >= 0) {
                const QTextCharFormat f = StyleFormat(HlStyle(st));
                p.fillRect(box, f.background());
                // Grey has no foreground, so its text keeps the palette's text colour.
                if (f.hasProperty(QTextFormat::ForegroundBrush)) fg = f.foreground().color();
                isBold = f.fontWeight() == QFont::Bold;
            }
            p.setFont(isBold ? bold : font());
            p.setPen(fg);
            // Plain runs are drawn as one string; bold runs skip whitespace characters.
            if (!isBold) {
                p.drawText(QPointF(kMargin + start * charW_, y + ascent_), text.mid(left + start, stop - start));
            } else {
                // Character by character at its column, so a bold face of another width stays aligned.
                for (int c = start; c < stop; ++c)
                    if (!text[left + c].isSpace())
                        p.drawText(QPointF(kMargin + c * charW_, y + ascent_), QString(text[left + c]));
            }
            start = stop;
        }
    }
}
