/*
 * Measures colours in rendered pictures for the tests: the contrast of two colours, and which
 * colours a picture holds and how often. The picture routines first convert to 32-bit RGB, so that
 * a scan line can be read as QRgb values whatever format came in. Where whole pixels are compared,
 * alpha is forced to 0xff on both sides, so only red, green and blue decide. Nothing is kept
 * between calls.
 */
#include "Contrast.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <cmath>
#include <cstdlib>

namespace {

// Undoes the sRGB curve for a channel from 0 to 255, giving 0 to 1. Channels up to 10 take the
// straight part (10 / 255 = 0.039), those from 11 on the power curve.
double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor &color)
{
    return 0.2126 * Linear(color.red()) + 0.7152 * Linear(color.green())
        + 0.0722 * Linear(color.blue());
}

QSet<QRgb> ColoursOf(const QImage &picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            colours.insert(row[x] | 0xff000000);
    }
    return colours;
}

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString InkBelowContrast(const QImage &picture, const QColor &ground,
                         const QList<QColor> &otherGrounds, double minimum)
{
    QSet<QRgb> grounds{ground.rgb() | 0xff000000};
    for (const QColor &other : otherGrounds)
        grounds.insert(other.rgb() | 0xff000000);
    QStringList weak;
    // The match with the grounds is exact, so a blended pixel at the edge of a smoothed letter
    // counts as ink too.
    for (const QRgb ink : ColoursOf(picture)) {
        if (grounds.contains(ink))
            continue;
        const double ratio = ContrastRatio(QColor(ink), ground);
        if (ratio < minimum)
            weak << QStringLiteral("%1 on %2: %3")
                        .arg(QColor(ink).name(), ground.name())
                        .arg(ratio, 0, 'f', 2);
    }
    // A QSet has no fixed order; sorting gives the same text for the same picture.
    weak.sort();
    return weak.join(QStringLiteral(", "));
}

NearPixels PixelsNear(const QImage &picture, const QColor &color, int tolerance)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    // 64 bits, as 255 per pixel would overflow an int after some 8.4 million pixels.
    qint64 red = 0;
    qint64 green = 0;
    qint64 blue = 0;
    NearPixels near;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb pixel = row[x];
            if (std::abs(qRed(pixel) - color.red()) <= tolerance
                && std::abs(qGreen(pixel) - color.green()) <= tolerance
                && std::abs(qBlue(pixel) - color.blue()) <= tolerance) {
                ++near.count;
                red += qRed(pixel);
                green += qGreen(pixel);
                blue += qBlue(pixel);
            }
        }
    }
    // With no pixel near, the mean stays an invalid QColor and nothing is divided by zero. The
    // division drops fractions: 509 over 2 pixels gives 254.
    if (near.count > 0)
        near.mean = QColor(int(red / near.count), int(green / near.count), int(blue / near.count));
    return near;
}

QColor CommonestColour(const QImage &picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            ++counts[row[x] | 0xff000000];
    }
    // Stays 0 for an empty picture, which returns black. Between equally common colours the hash's
    // order decides.
    QRgb commonest = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    }
    return QColor(commonest);
}

bool HasPixelOf(const QImage &picture, const QColor &color)
{
    return ColoursOf(picture).contains(color.rgb() | 0xff000000);
}
