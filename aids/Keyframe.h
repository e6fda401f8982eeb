#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>

#include <optional>

class CallPanelPainter;
class TCanvas;

// The surface at one moment of a run with everything the drawing after it
// relies on: the picture, the canvas's pen, brush and font (the routines
// draw with what the one before left), and what the painter remembers of
// its own drawing. Restored onto a scratch surface, the same drawing gives
// the same pixels as it did on the live one.
//
// The drawing uses a handful of colours, so the picture is kept at one byte
// per pixel, exactly; a picture of more than 256 colours is kept as it is.
// A surface of one colour is kept as that colour, which holds at any ratio.
class Keyframe
{
public:
    // Takes the surface's lock while it copies; the pen position is left
    // out, since every line drawn starts with a MoveTo.
    static Keyframe Capture(TCanvas &surface, const CallPanelPainter &painter);
    // At the surface's ratio. A picture kept at another ratio is scaled to
    // it: only a surface drawn on before its first run gives such a keyframe
    // where the ratio changes, which the program's surfaces never are.
    void Restore(TCanvas &surface, CallPanelPainter &painter) const;

    qint64 MemoryBytes() const;

private:
    QSize size;
    std::optional<QRgb> uniform;
    QImage picture;
    QColor pen;
    QColor brush;
    QFont font;
    QColor fontColor;
    QList<QRect> painterMemory;
};
