#include "AppIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <future>
#include <memory>
#include <vector>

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

// The sizes window systems are offered, largest first: X11 takes all of them
// in one block, which then grows once instead of at every size.
constexpr int kWindowIconSizes[] = {256, 128, 64, 48, 32, 24, 16};

// In the straight (not premultiplied) colours that X11 takes, so that
// handing the picture over makes no converted copy.
QImage WindowPicture(int size)
{
    QImage picture = Render(size);
    picture.convertTo(QImage::Format_ARGB32);
    return picture;
}

// The window pictures in every size, drawn on a thread of their own from the
// moment this is made; each is handed out once and not kept after that.
class PicturesAhead
{
public:
    PicturesAhead()
        : drawing(std::async(std::launch::async, DrawAll))
    {
    }

    // The picture at `size` drawn in advance, waiting for the drawing to
    // end; a null image if there is none at that size or it was taken.
    QImage Take(int size)
    {
        if (drawing.valid())
            pictures = drawing.get();
        const auto drawn = std::find_if(pictures.begin(), pictures.end(),
                                        [size](const QImage &p) { return p.width() == size; });
        if (drawn == pictures.end())
            return {};
        QImage taken = std::move(*drawn);
        pictures.erase(drawn);
        return taken;
    }

private:
    static std::vector<QImage> DrawAll()
    {
        std::vector<QImage> all;
        for (int size : kWindowIconSizes)
            all.push_back(WindowPicture(size));
        return all;
    }

    std::future<std::vector<QImage>> drawing;
    std::vector<QImage> pictures;
};

// Draws the icon whenever a size is asked for and keeps nothing, apart from
// pictures drawn in advance until they are asked for. Window systems ask for
// every size only when a window is created; kept, the pictures would hold
// some 360 kB for the rest of the run.
class Engine final : public QIconEngine
{
public:
    Engine() = default;
    explicit Engine(std::unique_ptr<PicturesAhead> ahead)
        : ahead(std::move(ahead))
    {
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        QImage picture = ahead ? ahead->Take(side) : QImage();
        if (picture.isNull())
            picture = WindowPicture(side);
        return QPixmap::fromImage(std::move(picture), Qt::NoFormatConversion);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int size : kWindowIconSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }

    QIconEngine *clone() const override { return new Engine; }
    QString key() const override { return QStringLiteral("AppIcon"); }

private:
    std::unique_ptr<PicturesAhead> ahead;
};

} // namespace

QIcon Icon()
{
    return QIcon(new Engine);
}

QIcon IconDrawnAhead()
{
    return QIcon(new Engine(std::make_unique<PicturesAhead>()));
}

} // namespace AppIcon
