#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>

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
class Keyframe
{
public:
    // Takes the surface's lock while it copies; the pen position is left
    // out, since every line drawn starts with a MoveTo.
    static Keyframe Capture(TCanvas &surface, const CallPanelPainter &painter);
    void Restore(TCanvas &surface, CallPanelPainter &painter) const;

    qint64 MemoryBytes() const;

private:
    QImage picture;
    QColor pen;
    QColor brush;
    QFont font;
    QColor fontColor;
    QList<QRect> painterMemory;
};
