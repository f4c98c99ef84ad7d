#pragma once
// The program's mark: a blue ticket with a 3 x 3 grid of numbers, three of them picked in red.
// Drawn in code so that the window, the build's PNG icons and packaging/drawmancer.svg (the same
// geometry written by hand) agree.
#include <QIcon>

class QPainter;

// Paints the mark into the square 0..size x 0..size of `p`.
void PaintAppIcon(QPainter &p, int size);
// The mark at the usual icon sizes.
QIcon AppIcon();
