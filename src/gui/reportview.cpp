#include "gui/reportview.h"

#include <QFontDatabase>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

QFont ReportFont(int points)
{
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

ReportView::ReportView(QWidget *parent) : QTextEdit(parent)
{
    setObjectName(QStringLiteral("RichEditShowResult"));
    setReadOnly(true);
    setLineWrapMode(QTextEdit::NoWrap);
    setWordWrapMode(QTextOption::NoWrap);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setFont(ReportFont());
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

namespace {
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

// Reports up to this many lines get one text block per line. Longer ones (the forecast's list of
// up to a million combinations) are packed into blocks of several lines joined by line
// separators: the document then holds a few thousand blocks instead of hundreds of thousands,
// which makes loading them more than ten times faster. The text, the colours and what is copied
// out of the view ("\n" between lines) are the same.
constexpr int kOneBlockPerLineMax = 20000;
constexpr int kLinesPerBlock = 16;

// One block per line; the style runs are inserted with their text.
void FillLineBlocks(QTextDocument *doc, const QStringList &lines, const std::vector<std::vector<Span>> &byLine)
{
    QTextCursor cur(doc);
    cur.beginEditBlock();
    const QTextCharFormat plain;
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0) cur.insertBlock();
        const QString &text = lines[i];
        const auto &spans = byLine[size_t(i)];
        if (spans.empty()) {
            if (!text.isEmpty()) cur.insertText(text, plain);
            continue;
        }
        // Style per character (-1 = none), then runs.
        std::vector<int> style(size_t(text.size()), -1);
        for (const Span &s : spans) {
            const int from = std::max(0, s.col), to = std::min<int>(int(text.size()), s.col + s.len);
            for (int c = from; c < to; ++c) style[size_t(c)] = int(s.style);
        }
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

// Packed blocks: the whole text in one insertion, then the spans in order (a later span wins
// where spans overlap). Done before the document is shown, so no layout runs in between.
void FillPackedBlocks(QTextDocument *doc, const QStringList &lines, const std::vector<Span> &spans)
{
    std::vector<int> lineStart(size_t(lines.size()));
    qsizetype size = 0;
    for (const QString &l : lines) size += l.size() + 1;
    QString all;
    all.reserve(size);
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            all += QChar(i % kLinesPerBlock == 0 ? QChar::ParagraphSeparator : QChar::LineSeparator);
        lineStart[size_t(i)] = int(all.size());
        all += lines[i];
    }
    QTextCursor cur(doc);
    cur.beginEditBlock();
    cur.insertText(all, QTextCharFormat());
    for (const Span &s : spans) {
        if (s.line < 0 || s.line >= lines.size() || s.len <= 0) continue;
        const int len = int(lines[s.line].size());
        const int from = std::max(0, s.col), to = std::min(len, s.col + s.len);
        if (from >= to) continue;
        cur.setPosition(lineStart[size_t(s.line)] + from);
        cur.setPosition(lineStart[size_t(s.line)] + to, QTextCursor::KeepAnchor);
        cur.setCharFormat(StyleFormat(s.style));
    }
    cur.endEditBlock();
}

} // namespace

void ReportView::ShowReport(const Report &report, bool caretAtEnd)
{
    // Each character takes the style of the last span covering it, as successive highlighting
    // does.
    const QStringList &lines = report.Lines();
    auto *doc = new QTextDocument(this);
    doc->setDefaultFont(font());
    doc->setUndoRedoEnabled(false);
    doc->setDocumentMargin(2);
    if (lines.size() <= kOneBlockPerLineMax) {
        std::vector<std::vector<Span>> byLine(size_t(lines.size()));
        for (const Span &s : report.Spans())
            if (s.line >= 0 && s.line < lines.size() && s.len > 0) byLine[size_t(s.line)].push_back(s);
        FillLineBlocks(doc, lines, byLine);
    } else {
        FillPackedBlocks(doc, lines, report.Spans());
    }
    // A document made here is ours to delete; the first one belongs to the editor's control,
    // which deletes it itself when it is replaced.
    QTextDocument *old = document();
    const bool ours = old && old->parent() == this;
    setDocument(doc);
    if (ours) delete old;
    QTextCursor c(doc);
    c.movePosition(caretAtEnd ? QTextCursor::End : QTextCursor::Start);
    setTextCursor(c);
    if (caretAtEnd) {
        ensureCursorVisible();
    } else {
        verticalScrollBar()->setValue(0);
        horizontalScrollBar()->setValue(0);
    }
}
