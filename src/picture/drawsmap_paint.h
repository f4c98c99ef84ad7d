#pragma once
// Painting the draws map. One painter serves the window (the DrawsMap widget's paintEvent) and
// drawmancer-cli (`drawsmap --output map.png`, no display): both paint through DrawsMapPainter
// onto a QPainter, so the PNG of the command line is the picture the window shows.
//
// This floor sits between the shell and the two front ends and links Qt6::Gui only (QImage,
// QPainter, fonts), never Widgets: the command line can paint without pulling in widgets.
//
// The picture: 30 rows x C cells of S x S pixels (S and C from DrawsMapGrid) at left
// 50 + j * (S + 1), top S + i * (S + 1); black outline; history cells (rows 0..19) white with
// the column number centred in a 7-point font, next rows (20..29) the button face colour without
// caption; painted cells green (37, 143, 37) keeping their caption; the row's draw number left of
// the grid at x = 10, centred on the row.
#include "analyses/DrawsMap.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

class QPainter;

// The colours of the map.
inline const QColor DrawsMapWhite = QColor(255, 255, 255);
inline const QColor DrawsMapButtonFace = QColor(240, 240, 240); // the button face colour
inline const QColor DrawsMapGreen = QColor(37, 143, 37);        // $258F25
inline const QColor DrawsMapOutline = QColor(0, 0, 0);

// Geometry of a grid.
QRect DrawsMapCellRect(const DrawsMapGrid &grid, int row, int column); // column 0-based
// The picture's size: the grid plus a margin of one cell right and below.
QSize DrawsMapPictureSize(const DrawsMapGrid &grid);

// Paints a map; keeps the two grid layers (all cells plain, all cells painted) as images and
// composes the picture from them, so a new next draw costs 30 x K cell copies and 30 labels
// instead of 30 x N outlines and captions. The layers are rebuilt only when the grid, the device
// pixel ratio or the fonts change.
class DrawsMapPainter {
public:
    DrawsMapPainter();
    // Paints `content` on `grid` with its top-left corner at the painter's origin, background
    // included (the whole DrawsMapPictureSize).
    void Paint(QPainter &p, const DrawsMapGrid &grid, const DrawsMapContent &content, qreal devicePixelRatio = 1.0);
    // The fonts of the captions (7 points at 96 dpi) and of the row labels.
    static QFont CaptionFont();
    static QFont LabelFont();

private:
    void BuildLayers(const DrawsMapGrid &grid, qreal dpr);
    DrawsMapGrid layerGrid_;
    qreal layerDpr_ = 0;
    QImage plain_;   // cells as cleared: white numbered history rows, button-face next rows
    QImage painted_; // every cell green, history rows numbered
};

// The whole picture on a button-face background, as an image.
QImage DrawsMapImage(const DrawsMapGrid &grid, const DrawsMapContent &content);
// Writes the picture as PNG; false with the system's error text in `error` when it cannot.
bool SaveDrawsMapPng(const QImage &image, const QString &path, QString *error);
