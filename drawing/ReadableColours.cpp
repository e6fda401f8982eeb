#include "ReadableColours.h"

#include "SystemColors.h"

namespace ReadableColours {

namespace {

// The fixed colours of the drawing, without the alpha channel an image of
// RGB32 may leave unset.
constexpr QRgb kColorBits = 0x00ffffff;

QRgb Drawn(SystemColors::TColor color)
{
    return SystemColors::ColorTable::Current()[color].rgb() & kColorBits;
}

} // namespace

QRgb Of(QRgb color)
{
    const QRgb bits = color & kColorBits;
    if (bits == Drawn(SystemColors::clYellow))
        return kAmber;
    if (bits == Drawn(SystemColors::clRed))
        return kDarkRed;
    return color;
}

// A pixel that is neither colour is left as it is, alpha bits included.
void Apply(QImage &image, const QRect &area)
{
    Q_ASSERT(image.depth() == 32);
    const QRgb yellow = Drawn(SystemColors::clYellow);
    const QRgb red = Drawn(SystemColors::clRed);
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb bits = row[x] & kColorBits;
            if (bits == yellow)
                row[x] = kAmber;
            else if (bits == red)
                row[x] = kDarkRed;
        }
    }
}

void Apply(QImage &image)
{
    Apply(image, image.rect());
}

} // namespace ReadableColours
