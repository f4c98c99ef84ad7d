/*
 * Draws the mark with a QPainter and turns it into a QIcon at seven sizes. PaintAppIcon saves the
 * painter state and restores it at the end, so the caller's transform, pen and brush are unchanged
 * afterwards.
 */
#include "gui/appicon.h"

#include <QPainter>
#include <QPixmap>

void PaintAppIcon(QPainter &p, int size)
{
    // Geometry on a 64-unit square, as in packaging/drawmancer.svg.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // For size 16 the factor is 0.25, so the 56-unit square becomes 14 pixels.
    p.scale(size / 64.0, size / 64.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x4e, 0x8c));
    p.drawRoundedRect(QRectF(4, 4, 56, 56), 10, 10);
    const int centres[3] = {18, 32, 46};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // The picked cells (0,1), (1,2) and (2,0) are one per row and one per column.
            const bool picked = (row == 0 && col == 1) || (row == 1 && col == 2) || (row == 2 && col == 0);
            p.setBrush(picked ? QColor(0xe5, 0x39, 0x35) : QColor(Qt::white));
            p.setPen(picked ? QPen(Qt::white, 2.0) : QPen(Qt::NoPen));
            p.drawEllipse(QPointF(centres[col], centres[row]), 6.0, 6.0);
        }
    p.restore();
}

QIcon AppIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pm(size, size);
        // Corners outside the rounded square stay transparent.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        PaintAppIcon(p, size);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}
