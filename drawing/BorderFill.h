#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

// Paints `fill` over every pixel 4-connected to `seed` without crossing a
// pixel of the colour `boundary`; pixels of any other colour, `fill`
// included, are painted and passed through. A seed outside the image or on
// a boundary pixel paints nothing. Works row span by row span with an
// explicit stack, so its depth does not grow with the area. Returns the
// bounding box of the pixels painted.
/* image.format() == QImage::Format_RGB32 */
QRect BorderFill(QImage &image, QPoint seed, QRgb boundary, QRgb fill);
