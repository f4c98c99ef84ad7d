// Painting the draws map (window and command line).
#include "picture/drawsmap_paint.h"

#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

// Cells are S pixels square and step S + 1, leaving one pixel between neighbours. With S = 12, row
// 0 column 0 is (50, 12, 12 x 12), column 1 starts at x = 63 and row 1 at y = 25.
QRect DrawsMapCellRect(const DrawsMapGrid &grid, int row, int column)
{
    const int s = grid.cellSize;
    return QRect(50 + column * (s + 1), s + row * (s + 1), s, s);
}

QSize DrawsMapPictureSize(const DrawsMapGrid &grid)
{
    // The far corner comes from the last cell itself, so the size always follows the cell formula.
    // With S = 12, 10 columns and 30 rows, the last cell spans x 167..178 and y 389..400, giving
    // (179 + 12) x (401 + 12) = 191 x 413.
    const QRect last = DrawsMapCellRect(grid, DrawsMapRows - 1, grid.columns - 1);
    return QSize(last.right() + 1 + grid.cellSize, last.bottom() + 1 + grid.cellSize);
}

DrawsMapPainter::DrawsMapPainter() = default;

QFont DrawsMapPainter::CaptionFont()
{
    // A pixel size rather than a point size keeps the text the same on any screen density; the
    // style hint picks a sans serif face where this family is missing.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(9); // 7 points at 96 dots per inch
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QFont DrawsMapPainter::LabelFont()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    return f;
}

void DrawsMapPainter::BuildLayers(const DrawsMapGrid &grid, qreal dpr)
{
    const QSize size = DrawsMapPictureSize(grid);
    auto layer = [&](bool green) {
        // The plain layer is the whole opaque background (one copy paints it); the painted one
        // only lends its cells.
        QImage img(size * dpr, green ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        img.setDevicePixelRatio(dpr);
        img.fill(green ? QColor(Qt::transparent) : DrawsMapButtonFace);
        QPainter p(&img);
        p.setFont(CaptionFont());
        for (int i = 0; i < DrawsMapRows; ++i) {
            const bool history = i < DrawsMapHistoryRows;
            for (int j = 0; j < grid.columns; ++j) {
                const QRect r = DrawsMapCellRect(grid, i, j);
                p.fillRect(r, green ? DrawsMapGreen : history ? DrawsMapWhite : DrawsMapButtonFace);
                p.setPen(DrawsMapOutline);
                // Shrinking by one keeps the one-pixel outline inside the S x S cell, since
                // QPainter draws a rectangle's outline one pixel wider and taller than the
                // rectangle.
                p.drawRect(r.adjusted(0, 0, -1, -1));
                if (history) p.drawText(r, Qt::AlignCenter, QString::number(j + 1));
            }
        }
        return img;
    };
    plain_ = layer(false);
    painted_ = layer(true);
    layerGrid_ = grid;
    layerDpr_ = dpr;
}

void DrawsMapPainter::Paint(QPainter &p, const DrawsMapGrid &grid, const DrawsMapContent &content, qreal dpr)
{
    // The layers are cached per grid and ratio; layerDpr_ starts at 0 and plain_ null, so the
    // first call always builds them.
    if (plain_.isNull() || !(layerGrid_ == grid) || layerDpr_ != dpr) BuildLayers(grid, dpr);
    p.drawImage(QPoint(0, 0), plain_);
    // A hidden map shows only the empty grid, without row labels.
    if (!content.shown) return;
    for (int i = 0; i < DrawsMapRows; ++i)
        for (int b : content.painted[size_t(i)]) {
            if (b < 1 || b > grid.columns) continue;
            const QRect r = DrawsMapCellRect(grid, i, b - 1);
            // The layers are dpr times larger in pixels, so the source rectangle is taken in
            // device pixels while the target stays in logical ones.
            const QRectF source(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr);
            p.drawImage(QRectF(r), painted_, source);
        }
    p.setFont(LabelFont());
    p.setPen(DrawsMapOutline);
    const QFontMetrics fm(p.font());
    for (int i = 0; i < DrawsMapRows; ++i) {
        const QRect cell = DrawsMapCellRect(grid, i, 0);
        // Left at 10, centred on the row; clipped before the grid (a long number is cut, not
        // drawn over the cells).
        const QRect box(10, cell.top() + (cell.height() - fm.height()) / 2, cell.left() - 12, fm.height());
        // Saving and restoring keeps each row's clip from narrowing the next row and from staying
        // on the caller's painter.
        p.save();
        p.setClipRect(box);
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, QString::number(content.rowDraw[size_t(i)]));
        p.restore();
    }
}

QImage DrawsMapImage(const DrawsMapGrid &grid, const DrawsMapContent &content)
{
    QImage img(DrawsMapPictureSize(grid), QImage::Format_RGB32);
    img.fill(DrawsMapButtonFace);
    QPainter p(&img);
    // A fresh painter, so its layers are built for this one picture, at ratio 1.
    DrawsMapPainter painter;
    painter.Paint(p, grid, content);
    p.end();
    return img;
}

bool SaveDrawsMapPng(const QImage &image, const QString &path, QString *error)
{
    // Written to a temporary file beside the target and renamed, so a failed write never leaves
    // a half picture under the user's name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        if (error) *error = writer.errorString();
        // Drops the temporary file; whatever was at the target stays as it was.
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}
