#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>

// Looks at chosen places of a drawn surface. Colours compare by their RGB
// values; nothing is anti-aliased, so a text's glyphs are exactly its colour.
namespace SurfaceProbe {

QColor PixelAt(const QImage &image, int x, int y);

// Two pictures drawn on one machine, compared through all their pixels.
size_t PictureHash(const QImage &image);

// The smallest rectangle that holds every pixel of `color` inside `area`;
// empty when there is none.
QRect InkBounds(const QImage &image, const QRect &area, const QColor &color);

// A text at (x, y) as the canvas draws it: a box of `characters` cells of
// `cellWidth` pixels, 15 pixels high at the 13-pixel font.
QRect TextBox(int x, int y, int characters, int cellWidth = 8, int height = 15);

// True when no pixel of `color` lies in `area` outside the rectangles `allowed`.
bool InkOnlyIn(const QImage &image, const QRect &area, const QColor &color,
               const QList<QRect> &allowed);

// Text that should be visible: some pixels of `color` inside `box`.
struct Ink
{
    QRect box;
    QColor color;
};

// What is wrong with a strip of the surface that should show exactly the
// texts `expected`: a box without its colour, or a pixel of one of their
// colours outside all boxes of that colour. Empty when nothing is.
QString InkMismatch(const QImage &image, const QRect &strip, const QList<Ink> &expected);

} // namespace SurfaceProbe
