#include "Keyframe.h"

#include "CallPanelPainter.h"
#include "TCanvas.h"

namespace {

constexpr int kMaxColors = 256;

// The picture in one byte per pixel with its colours in the colour table;
// the picture itself if it has too many colours for that.
QImage Packed(const QImage &picture)
{
    QImage packed(picture.size(), QImage::Format_Indexed8);
    QList<QRgb> colors;
    QRgb last = 0;
    qsizetype lastIndex = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        uchar *to = packed.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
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
            to[x] = static_cast<uchar>(lastIndex);
        }
    }
    packed.setColorTable(colors);
    return packed;
}

QImage Unpacked(const QImage &picture, QImage::Format format)
{
    return picture.format() == format ? picture : picture.convertToFormat(format);
}

} // namespace

Keyframe Keyframe::Capture(TCanvas &surface, const CallPanelPainter &painter)
{
    Keyframe frame;
    surface.Lock();
    frame.picture = Packed(surface.Image());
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
    surface.Image() = Unpacked(picture, surface.Image().format());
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
