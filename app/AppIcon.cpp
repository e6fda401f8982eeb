#include "AppIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace AppIcon {

namespace {

// The drawing is laid out on a grid of 32 x 32 units with whole-unit edges,
// so that it is crisp at 32 pixels and scales to any other size.
constexpr qreal kGrid = 32.0;
constexpr QRectF kTile(1.5, 1.5, 29.0, 29.0);
constexpr qreal kTileRadius = 5.0;
constexpr int kBaseline = 26;
constexpr int kBaseLeft = 3;
constexpr int kBaseWidth = 26;
constexpr int kBarWidth = 4;

const QColor kTileFill(0xf6, 0xf1, 0xe1);
const QColor kTileEdge(0x5a, 0x5a, 0x5a);
const QColor kOutline(0x2b, 0x2b, 0x2b);
const QColor kSmaller(0x34, 0x65, 0xa4);
const QColor kPivot(0xcc, 0x22, 0x22);
const QColor kLarger(0xed, 0xc2, 0x1a);

struct Bar
{
    int left;
    int height;
    const QColor &colour;
};

// Left of the pivot only smaller values, right of it only larger ones:
// the state a partition step leaves behind.
const Bar kBars[] = {
    {4, 8, kSmaller}, {9, 5, kSmaller}, {14, 14, kPivot}, {19, 19, kLarger}, {24, 16, kLarger},
};

constexpr int kPivotCentre = 16;
constexpr int kMarkerTop = 5;
constexpr int kMarkerRows = 3;

void DrawBar(QPainter &painter, const Bar &bar)
{
    const QRect outer(bar.left, kBaseline - bar.height, kBarWidth, bar.height);
    painter.fillRect(outer, kOutline);
    painter.fillRect(outer.adjusted(1, 1, -1, 0), bar.colour);
}

// A small arrow above the pivot, like the marker over the chosen value; drawn
// in whole-unit rows so that it stays sharp.
void DrawPivotMarker(QPainter &painter)
{
    for (int row = 0; row < kMarkerRows; ++row) {
        const int halfWidth = kMarkerRows - row;
        painter.fillRect(QRect(kPivotCentre - halfWidth, kMarkerTop + row, 2 * halfWidth, 1),
                         kPivot);
    }
}

} // namespace

QImage Render(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kGrid, size / kGrid);

    painter.setPen(QPen(kTileEdge, 1.0));
    painter.setBrush(kTileFill);
    painter.drawRoundedRect(kTile, kTileRadius, kTileRadius);

    for (const Bar &bar : kBars)
        DrawBar(painter, bar);
    painter.fillRect(QRect(kBaseLeft, kBaseline, kBaseWidth, 1), kOutline);
    DrawPivotMarker(painter);
    return image;
}

namespace {

// Draws the icon whenever a size is asked for and keeps nothing. Window
// systems ask for every size only when a window is created; kept, the
// pictures would hold some 360 kB for the rest of the run.
class Engine final : public QIconEngine
{
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return QPixmap::fromImage(Render(qMin(size.width(), size.height())));
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        static constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};
        QList<QSize> sizes;
        for (int size : kSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }

    QIconEngine *clone() const override { return new Engine; }
    QString key() const override { return QStringLiteral("AppIcon"); }
};

} // namespace

QIcon Icon()
{
    return QIcon(new Engine);
}

} // namespace AppIcon
