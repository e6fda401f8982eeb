/*
 * Fills an area of an image by spans, starting from one seed. Run takes seeds off a stack,
 * FillSpanAt widens each into a row span and paints it, and QueueRuns pushes seeds for the rows
 * above and below until the stack is empty. The visited map, not the painted colour, records what
 * is done, so the fill ends even though painted pixels may still look open.
 */
#include "BorderFill.h"

#include <vector>

namespace {

// Format_RGB32 keeps 0xff in the alpha byte; colours compare without it.
constexpr QRgb kColourBits = 0x00ffffff;

class SpanFiller
{
public:
    SpanFiller(QImage &image, QRgb boundary, QRgb fill)
        : width(image.width())
        , height(image.height())
        , boundary(boundary & kColourBits)
        , fill(fill)
        , bits(image.bits())
        , stride(image.bytesPerLine())
        , visited(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), false)
    {
    }

    QRect Run(QPoint seed)
    {
        Push(seed.x(), seed.y());
        while (!pending.empty()) {
            const QPoint next = pending.back();
            pending.pop_back();
            FillSpanAt(next.x(), next.y());
        }
        return painted;
    }

private:
    bool Open(int x, int y) const
    {
        // Does no bounds check; callers must pass coordinates inside the image.
        return !visited[Index(x, y)] && (Row(y)[x] & kColourBits) != boundary;
    }

    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width)
            + static_cast<std::size_t>(x);
    }

    // The stride counts bytes, so it is added before the cast to pixels.
    QRgb *Row(int y) const { return reinterpret_cast<QRgb *>(bits + y * stride); }

    void Push(int x, int y)
    {
        if (x >= 0 && x < width && y >= 0 && y < height)
            pending.emplace_back(x, y);
    }

    // Paints the whole open span through (x, y) and queues one seed for
    // every open run directly above and below it.
    void FillSpanAt(int x, int y)
    {
        // Spans above and below can queue the same run, so a seed may be painted by the time it is
        // popped.
        if (!Open(x, y))
            return;
        int left = x;
        while (left > 0 && Open(left - 1, y))
            --left;
        int right = x;
        while (right + 1 < width && Open(right + 1, y))
            ++right;

        QRgb *row = Row(y);
        for (int i = left; i <= right; ++i) {
            row[i] = fill;
            visited[Index(i, y)] = true;
        }
        painted |= QRect(QPoint(left, y), QPoint(right, y));
        QueueRuns(left, right, y - 1);
        QueueRuns(left, right, y + 1);
    }

    void QueueRuns(int left, int right, int y)
    {
        if (y < 0 || y >= height)
            return;
        bool inRun = false;
        // With a span of 2 to 8 and a boundary pixel at 5, this queues 2 and 6.
        for (int i = left; i <= right; ++i) {
            const bool open = Open(i, y);
            if (open && !inRun)
                Push(i, y);
            inRun = open;
        }
    }

    // Width and height stay declared before visited, whose size is computed from them during
    // initialisation.
    const int width;
    const int height;
    const QRgb boundary;
    const QRgb fill;
    uchar *const bits;
    const qsizetype stride;
    std::vector<bool> visited;
    std::vector<QPoint> pending;
    QRect painted;
};

} // namespace

QRect BorderFill(QImage &image, QPoint seed, QRgb boundary, QRgb fill)
{
    Q_ASSERT(image.format() == QImage::Format_RGB32);
    if (!image.rect().contains(seed))
        return QRect();
    return SpanFiller(image, boundary, fill).Run(seed);
}
