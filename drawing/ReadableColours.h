#pragma once

#include <QImage>
#include <QRect>

// The picture's colours for a projector and for paper. On the button face
// the right part's pure yellow markers reach a contrast of about 1.1 : 1 and
// the pure red values about 3.5 : 1; shown large or printed they fade. Here
// they become a dark amber and a dark red, each at least 4.5 : 1 against a
// light face; blue and black stay as they are. Nothing is anti-aliased, so
// every pixel of a marker or value is exactly its colour and is recoloured
// whole. The main window keeps the colours as they are drawn.
namespace ReadableColours {

constexpr QRgb kAmber = qRgb(140, 85, 0);
constexpr QRgb kDarkRed = qRgb(170, 0, 0);

// The yellow and the red of the drawing replaced, within `area` (device
// pixels) of an image of 32 bits per pixel.
void Apply(QImage &image, const QRect &area);
void Apply(QImage &image);

// A colour as it shows in the readable picture.
QRgb Of(QRgb color);

} // namespace ReadableColours
