/*
 * Keeps a surface in one of two states: `uniform` holds a colour and there is no image, or
 * `uniform` is empty and the image holds the pixels. Bitmap() turns the first into the second as
 * soon as an operation needs real pixels. The shapes, lines, floods and texts map their logical
 * coordinates through Device(), paint into the alias that DevicePixels() returns, and add what
 * they painted to `touched`. NotifyChanged() hands that area to the viewers and empties it.
 */
#include "TCanvas.h"

#include "BorderFill.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

TCanvas::TCanvas(QSize size, QObject *parent)
    : QObject(parent)
    , size(size)
{
    // Even the default font goes through SetFont, so that anti-aliasing is off and `deviceFont` is
    // set before the first text.
    SetFont(font);
}

// Const, yet it may create the image and empty `uniform`, so a mere reader needs the lock too.
QImage &TCanvas::Bitmap() const
{
    if (uniform) {
        image = QImage(QSize(Device(size.width()), Device(size.height())), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(*uniform);
        uniform.reset();
    }
    return image;
}

QImage &TCanvas::Image()
{
    TouchAll();
    return Bitmap();
}

const QImage &TCanvas::Image() const
{
    return Bitmap();
}

QImage TCanvas::DevicePixels()
{
    QImage &bitmap = Bitmap();
    // Shares the bitmap's memory but has no device pixel ratio, so a QPainter on it counts in
    // device pixels. It owns nothing: use it only while `image` keeps its buffer. The non-const
    // bits() first detaches from any copy a viewer still holds, whose pixels therefore stay as
    // they were.
    return QImage(bitmap.bits(), bitmap.width(), bitmap.height(), bitmap.bytesPerLine(),
                  bitmap.format());
}

qreal TCanvas::UsableRatio(qreal ratio)
{
    return std::isfinite(ratio) && ratio > 0 ? ratio : 1;
}

void TCanvas::SetRatio(qreal newRatio)
{
    newRatio = UsableRatio(newRatio);
    if (newRatio == ratio)
        return;
    // Set before TouchAll and ScaleFont, which both compute with the new ratio.
    ratio = newRatio;
    TouchAll();
    if (!uniform) {
        // The pixel must be read before the image is dropped. A null image, as when a tiny ratio
        // rounds a side to 0, counts as white.
        uniform = image.isNull() ? qRgb(255, 255, 255) : image.pixel(0, 0);
        image = QImage();
    }
    ScaleFont();
}

void TCanvas::SetHeight(int height, QRgb fill)
{
    if (height == size.height())
        return;
    const QSize before = size;
    size.setHeight(height);
    TouchAll();
    if (uniform && *uniform == fill) {
        emit resized();
        return;
    }
    // The old content moves out, as an image or as a colour, and `uniform` becomes empty because
    // the new image now holds the surface.
    const QImage kept = uniform ? QImage() : std::exchange(image, QImage());
    const std::optional<QRgb> keptColor = std::exchange(uniform, std::nullopt);
    image = QImage(DeviceSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(fill);
    const int keptRows = Device(std::min(before.height(), height));
    // Width, ratio and format are unchanged, so old and new rows are equally long and can be
    // copied whole.
    const auto rowBytes = static_cast<std::size_t>(image.bytesPerLine());
    for (int row = 0; row < keptRows; ++row) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        if (keptColor)
            std::fill(line, line + image.width(), *keptColor);
        else
            std::memcpy(line, kept.constScanLine(row), rowBytes);
    }
    emit resized();
}

int TCanvas::Device(int logical) const
{
    // Halves go up on both sides of zero: at a ratio of 1.5, edge 1 falls on 2 and edge -1 on -1.
    return static_cast<int>(std::floor(logical * ratio + 0.5));
}

// Below a ratio of 1 two logical edges may fall on one device edge; what is
// drawn keeps one device pixel all the same, so no frame or line vanishes
// and no fill leaks through it.
QRect TCanvas::DeviceRect(const QRect &logical) const
{
    if (logical.isEmpty())
        return QRect();
    // Both edges are rounded, never the width, so neighbours share an edge. At 1.5, column 1
    // covers device column 2, and column 2 covers 3 and 4. At 0.5, column 1 has both edges on 1
    // and is widened to one pixel.
    const int left = Device(logical.left());
    const int top = Device(logical.top());
    const int right = std::max(Device(logical.left() + logical.width()), left + 1);
    const int bottom = std::max(Device(logical.top() + logical.height()), top + 1);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void TCanvas::NotifyChanged()
{
    QRect drawn;
    {
        const std::lock_guard held(mutex);
        // Clipped here because the operations record areas that may reach past the surface. The
        // signal is emitted after this lock is released.
        drawn = std::exchange(touched, QRect()) & QRect(QPoint(0, 0), DeviceSize());
    }
    emit changed(drawn);
}

void TCanvas::Clear(QRgb color)
{
    TouchAll();
    if (uniform)
        uniform = color;
    else
        image.fill(color);
}

void TCanvas::SetFont(const QFont &newFont)
{
    font = newFont;
    font.setStyleStrategy(QFont::NoAntialias);
    ScaleFont();
}

void TCanvas::SetFontPixelSize(int pixels)
{
    font.setPixelSize(pixels);
    ScaleFont();
}

void TCanvas::ScaleFont()
{
    deviceFont = font;
    // A font sized in points reports a pixel size of -1 and is left unscaled. At 1.5, 13 pixels
    // become 19.
    if (ratio != 1 && font.pixelSize() > 0)
        deviceFont.setPixelSize(
            std::max(1, static_cast<int>(std::floor(font.pixelSize() * ratio))));
}

void TCanvas::FillDevice(QImage &pixels, const QRect &logical, const QColor &color)
{
    QPainter painter(&pixels);
    const QRect device = DeviceRect(logical);
    painter.fillRect(device, color);
    Touch(device);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    const int width = right - left;
    const int height = bottom - top;
    if (width <= 0 || height <= 0)
        return;
    QImage pixels = DevicePixels();
    QPainter painter(&pixels);
    const auto fill = [&](const QRect &logical, const QColor &color) {
        const QRect device = DeviceRect(logical);
        painter.fillRect(device, color);
        Touch(device);
    };
    // The interior first: below a ratio of 1 it may reach into the frame's pixels.
    fill(QRect(left + 1, top + 1, width - 2, height - 2), brushColor);
    fill(QRect(left, top, width, 1), penColor);
    fill(QRect(left, bottom - 1, width, 1), penColor);
    fill(QRect(left, top, 1, height), penColor);
    fill(QRect(right - 1, top, 1, height), penColor);
}

void TCanvas::FillRect(const QRect &rect)
{
    // A fill that covers a surface still without a bitmap only changes its colour.
    if (uniform && rect.contains(Rect())) {
        uniform = brushColor.rgb();
        TouchAll();
        return;
    }
    QImage pixels = DevicePixels();
    FillDevice(pixels, rect, brushColor);
}

void TCanvas::MoveTo(int x, int y)
{
    penPos = QPoint(x, y);
}

// Bresenham's line, plotted logical pixel by logical pixel so that which
// pixels belong to the line, and that the end point does not, is exact.
void TCanvas::LineTo(int x, int y)
{
    // For a line from (0, 0) to (3, 1), dx is 3, dy is -1 and the error starts at 2; it plots (0,
    // 0), (1, 0) and (2, 1). A line to its own start plots nothing.
    const int dx = std::abs(x - penPos.x());
    const int dy = -std::abs(y - penPos.y());
    const int stepX = penPos.x() < x ? 1 : -1;
    const int stepY = penPos.y() < y ? 1 : -1;
    const QRgb pen = penColor.rgb();
    QImage pixels = DevicePixels();
    int error = dx + dy;
    QPoint at = penPos;
    while (at != QPoint(x, y)) {
        const QRect plotted = DeviceRect(QRect(at, QSize(1, 1))) & pixels.rect();
        Touch(plotted);
        for (int row = plotted.top(); row <= plotted.bottom(); ++row) {
            auto *line = reinterpret_cast<QRgb *>(pixels.scanLine(row));
            std::fill(line + plotted.left(), line + plotted.right() + 1, pen);
        }
        // Taken once for both tests, since the first step already changes `error`.
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            at.rx() += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            at.ry() += stepY;
        }
    }
    penPos = at;
}

void TCanvas::FloodFill(int x, int y, const QColor &boundary)
{
    QImage pixels = DevicePixels();
    Touch(BorderFill(pixels, QPoint(Device(x), Device(y)), boundary.rgb(), brushColor.rgb()));
}

// Each character stands where the logical face puts it, so that texts laid
// out by their character count line up at any ratio as they do at 1.
QRect TCanvas::TextOut(int x, int y, const QString &text)
{
    const QFontMetrics metrics(font);
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    QImage pixels = DevicePixels();
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    const QRect device = DeviceRect(box);
    painter.fillRect(device, brushColor);
    // A glyph may reach a little past its advance or its cell.
    const int overhang = Device(metrics.height()) / 2 + 1;
    Touch(device.adjusted(-overhang, -overhang, overhang, overhang));
    painter.setFont(deviceFont);
    painter.setPen(fontColor);
    if (ratio == 1) {
        painter.drawText(x, y + metrics.ascent(), text);
        return box;
    }
    const int baseline = Device(y) + QFontMetrics(deviceFont).ascent();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Measured from the start of the text in the logical font, so rounding never adds up from
        // character to character.
        const int left = Device(x + metrics.horizontalAdvance(text.left(i)));
        painter.drawText(left, baseline, text.mid(i, 1));
    }
    return box;
}
