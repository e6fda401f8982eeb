#pragma once

#include <QtGlobal>

// Where the parts of a call's panel lie on the drawing surface. Every call
// divides the same 770 pixels into AnzWerte cells; all arithmetic is integer
// arithmetic that truncates, so the panels of one run share their columns.
namespace CallGeometry {

constexpr qint32 kSurfaceWidth = 791;
constexpr qint32 kSurfaceHeight = 331;
constexpr qint32 kCellSpan = 770;
// A nested call's panel lies this far below its caller's.
constexpr qint32 kLevelHeight = 65;

/* 1 <= anzWerte <= 10 */
constexpr qint32 CellWidth(qint32 anzWerte) { return kCellSpan / anzWerte; }
constexpr qint32 Pitch(qint32 anzWerte) { return CellWidth(anzWerte) + 1; }

// Where the value text of cell i starts; defined for any i, also 0 and AnzWerte + 1.
constexpr qint32 Anchor(qint32 x, qint32 anzWerte, qint32 i)
{
    return x + Pitch(anzWerte) * (i - 1) + CellWidth(anzWerte) / 2;
}

// The frame's left column.
constexpr qint32 PanelLeft(qint32 x, qint32 anzWerte, qint32 grenzeL)
{
    return x + Pitch(anzWerte) * (grenzeL - 1);
}

// One past the frame's right column.
constexpr qint32 PanelRight(qint32 x, qint32 anzWerte, qint32 grenzeR)
{
    return x + Pitch(anzWerte) * grenzeR;
}

} // namespace CallGeometry
