#include "Keyframe.h"

#include "CallPanelPainter.h"
#include "TCanvas.h"

#include <cstring>
#include <utility>

namespace {

constexpr int kMaxColors = 256;

// The first pixel from `x` on that is not `colour`: eight at a time, with one
// branch for the eight, while all eight are.
int RunEnd(const QRgb *row, int x, int width, QRgb colour)
{
    constexpr int kBlock = 8;
    while (x + kBlock <= width) {
        QRgb differs = 0;
        for (int i = 0; i < kBlock; ++i)
            differs |= row[x + i] ^ colour;
        if (differs != 0)
            break;
        x += kBlock;
    }
    while (x < width && row[x] == colour)
        ++x;
    return x;
}

// The picture in one byte per pixel with its colours in the colour table;
// the picture itself if it has too many colours for that.
QImage Packed(const QImage &picture)
{
    QImage packed(picture.size(), QImage::Format_Indexed8);
    QList<QRgb> colors;
    QRgb last = 0;
    qsizetype lastIndex = -1;
    const int width = picture.width();
    const int height = picture.height();
    const auto rowBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    for (int y = 0; y < height; ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        uchar *to = packed.scanLine(y);
        // Above and below a panel's texts most rows repeat the row before.
        if (y > 0 && std::memcmp(from, picture.constScanLine(y - 1), rowBytes) == 0) {
            std::memcpy(to, packed.constScanLine(y - 1), static_cast<std::size_t>(width));
            continue;
        }
        // The picture is mostly runs of one colour: each run is found with
        // one comparison a pixel and written at once.
        for (int x = 0; x < width;) {
            if (lastIndex < 0 || from[x] != last) {
                last = from[x];
                lastIndex = colors.indexOf(last);
                if (lastIndex < 0) {
                    if (colors.size() == kMaxColors)
                        return picture.copy();
                    colors.append(last);
                    lastIndex = colors.size() - 1;
                }
            }
            const int end = RunEnd(from, x + 1, width, last);
            std::memset(to + x, static_cast<uchar>(lastIndex), static_cast<std::size_t>(end - x));
            x = end;
        }
    }
    packed.setColorTable(colors);
    return packed;
}

// Into the picture the surface already has, where it fits, so that going
// back allocates nothing.
void Unpack(const QImage &packed, QImage &into)
{
    if (packed.format() != QImage::Format_Indexed8) {
        const qreal ratio = into.devicePixelRatio();
        into = packed;
        into.setDevicePixelRatio(ratio);
        return;
    }
    if (into.size() != packed.size() || into.format() != QImage::Format_RGB32)
        into = QImage(packed.size(), QImage::Format_RGB32);
    const QList<QRgb> colorTable = packed.colorTable();
    const QRgb *colors = colorTable.constData();
    const int width = packed.width();
    const int height = packed.height();
    for (int y = 0; y < height; ++y) {
        const uchar *from = packed.constScanLine(y);
        auto *to = reinterpret_cast<QRgb *>(into.scanLine(y));
        for (int x = 0; x < width; ++x)
            to[x] = colors[from[x]];
    }
}

} // namespace

Keyframe Keyframe::Capture(TCanvas &surface, const CallPanelPainter &painter)
{
    Keyframe frame;
    surface.Lock();
    frame.size = surface.Rect().size();
    frame.uniform = surface.UniformColor();
    if (!frame.uniform)
        frame.picture = Packed(std::as_const(surface).Image());
    frame.pen = surface.PenColor();
    frame.brush = surface.BrushColor();
    frame.font = surface.Font();
    frame.fontColor = surface.FontColor();
    frame.painterMemory = painter.Memory();
    surface.Unlock();
    return frame;
}

void Keyframe::Restore(TCanvas &surface, CallPanelPainter &painter) const
{
    surface.SetHeight(size.height(), uniform.value_or(0));
    if (uniform) {
        surface.Clear(*uniform);
    } else if (picture.size() == surface.DeviceSize()) {
        Unpack(picture, surface.Image());
    } else {
        QImage unpacked;
        Unpack(picture, unpacked);
        QImage &into = surface.Image();
        into = unpacked.scaled(surface.DeviceSize()).convertToFormat(QImage::Format_RGB32);
        into.setDevicePixelRatio(surface.Ratio());
    }
    surface.SetPenColor(pen);
    surface.SetBrushColor(brush);
    surface.SetFont(font);
    surface.SetFontColor(fontColor);
    painter.Recall(painterMemory);
}

qint64 Keyframe::MemoryBytes() const
{
    return picture.sizeInBytes() + painterMemory.capacity() * qint64(sizeof(QRect));
}
