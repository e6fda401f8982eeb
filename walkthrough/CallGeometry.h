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
constexpr qint32 CellWidth(qint32 anzWerte)
{
    return kCellSpan / anzWerte;
}
constexpr qint32 Pitch(qint32 anzWerte)
{
    return CellWidth(anzWerte) + 1;
}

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

// The position whose cell holds column `x`, where x0 is the X of the run's
// panels: cell i spans PanelLeft(x0, anzWerte, i) up to, not including,
// PanelRight(x0, anzWerte, i), the columns of a one-cell panel over i.
// 0 left of the first cell and right of the last.
constexpr qint32 PositionAt(qint32 x, qint32 x0, qint32 anzWerte)
{
    if (x < x0)
        return 0;
    const qint32 position = (x - x0) / Pitch(anzWerte) + 1;
    return position <= anzWerte ? position : 0;
}

// Where a panel's elements stand, relative to its left edge (PanelLeft) and
// its top (Y). Text positions are the top-left corners of the texts' boxes;
// the three text rows are one 15-pixel character cell apart.
namespace Panel {
constexpr qint32 kTitleLineRow = 17;
constexpr qint32 kTitleFillInset = 1;
constexpr qint32 kCaptionX = 3;
constexpr qint32 kCaptionY = 1;
constexpr qint32 kPivotLabelX = 1;
constexpr qint32 kPivotLabelY = 18;
constexpr qint32 kValueRow = 30;
constexpr qint32 kIndexRow = 45;
constexpr qint32 kMarkerRow = 60;
// An index stands this far right of its value's anchor.
constexpr qint32 kIndexIndent = 4;
} // namespace Panel

// Where the scan markers start, relative to a cell's anchor a(i). With 8-pixel
// characters each marker string covers the one it replaces exactly: "x  " and
// "L ]" share their start, and "  y" ends where "[R" ends, at a(i) + 1.
namespace Marker {
constexpr qint32 kLeftBracket = -30; // "[" before the anchor of GrenzeL
constexpr qint32 kLeftSubset = 4; // "x  " and "L ]"
constexpr qint32 kRightSubset = -22; // "  y"
constexpr qint32 kRightStart = -14; // "[R"; also the test that the cell lies in the panel
constexpr qint32 kRightBracket = 15; // "  ]" right of the anchor of GrenzeR
} // namespace Marker

} // namespace CallGeometry
