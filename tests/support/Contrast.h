#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

// The contrast of two colours as WCAG 2.2 defines it, (L1 + 0.05) / (L2 + 0.05)
// of their relative luminances, from 1 to 21.
double ContrastRatio(const QColor &a, const QColor &b);

// Every colour of the picture other than `ground` and the `otherGrounds` is
// ink drawn on `ground`: a text or a line. Empty while each ink has at least
// `minimum` : 1 against it, else the inks that have less.
QString InkBelowContrast(const QImage &picture, const QColor &ground,
                         const QList<QColor> &otherGrounds, double minimum);

// Whether any pixel of the picture is of this colour.
bool HasPixelOf(const QImage &picture, const QColor &color);

// For a picture kept with loss, as a PDF file keeps a large one: the pixels
// no channel of which is more than `tolerance` off `color`, and their mean.
struct NearPixels
{
    int count = 0;
    QColor mean;
};
NearPixels PixelsNear(const QImage &picture, const QColor &color, int tolerance);
// The colour most pixels have: the ground of a picture that is mostly ground.
QColor CommonestColour(const QImage &picture);
