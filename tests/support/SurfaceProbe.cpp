/*
 * Reads pixels back from a drawn image and compares them with exact colours. InkBounds finds where
 * a colour lies, and InkOnlyIn tells whether it strays outside given rectangles. InkMismatch joins
 * the two into a message about missing and stray text.
 */
#include "SurfaceProbe.h"

#include <QStringList>

#include <algorithm>

namespace SurfaceProbe {

size_t PictureHash(const QImage &image)
{
    // The hash runs over the raw bytes, so two pictures compare meaningfully only in the same
    // pixel format and size.
    return qHashBits(image.constBits(), size_t(image.sizeInBytes()));
}

QColor PixelAt(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

QRect InkBounds(const QImage &image, const QRect &area, const QColor &color)
{
    const QRgb wanted = color.rgb();
    // Clipping keeps pixel() within the image; an area wholly outside gives an empty rectangle,
    // and the loops do not run.
    const QRect inside = area & image.rect();
    QRect bounds;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image.pixel(x, y) == wanted)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    // Each hit widens the bounds: pixels at (3, 5) and (7, 6) give x 3, y 5, width 5 and height 2.
    return bounds;
}

QRect TextBox(int x, int y, int characters, int cellWidth, int height)
{
    return QRect(x, y, characters * cellWidth, height);
}

bool InkOnlyIn(const QImage &image, const QRect &area, const QColor &color,
               const QList<QRect> &allowed)
{
    const QRgb wanted = color.rgb();
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const bool permitted = std::any_of(allowed.cbegin(), allowed.cend(),
                                               [&](const QRect &r) { return r.contains(x, y); });
            if (image.pixel(x, y) == wanted && !permitted)
                return false;
        }
    }
    return true;
}

QString InkMismatch(const QImage &image, const QRect &strip, const QList<Ink> &expected)
{
    QStringList problems;
    QList<QColor> colors;
    for (const Ink &ink : expected) {
        if (InkBounds(image, ink.box, ink.color).isEmpty()) {
            problems << QStringLiteral("no %1 at x %2").arg(ink.color.name()).arg(ink.box.x());
        }
        // Each colour is listed once, so its stray pixels are reported once however many texts
        // share it.
        if (!colors.contains(ink.color))
            colors << ink.color;
    }
    for (const QColor &color : std::as_const(colors)) {
        // Boxes of one colour are pooled, so two texts of that colour do not count against each
        // other, while its pixels inside another colour's box still do.
        QList<QRect> boxes;
        for (const Ink &ink : expected) {
            if (ink.color == color)
                boxes << ink.box;
        }
        if (!InkOnlyIn(image, strip, color, boxes))
            problems << QStringLiteral("stray %1").arg(color.name());
    }
    return problems.join(QStringLiteral("; "));
}

} // namespace SurfaceProbe
