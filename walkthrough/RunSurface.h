#pragma once

#include "CallGeometry.h"
#include "TFeld.h"

#include <QtGlobal>

// How high a run's drawing surface is. A run whose deepest call has depth
// 4 or less (the first call has depth 0) keeps the surface of 331 rows, on
// which the panels of depth 5 and deeper would fall off the bottom; a deeper
// run gets a surface on which its deepest panel shows whole, marker row
// included. Every panel of a run reaches down to the surface's bottom row.
namespace RunSurface {

// The depth up to which the panels fit the surface of 331 rows.
constexpr qint32 kShallowDepth = 4;
// Below the deepest panel's top: its title bar and three text rows, and a margin.
constexpr qint32 kDeepestPanelRows = 80;

/* 0 <= deepest */
constexpr qint32 HeightForDepth(qint32 deepest)
{
    return deepest <= kShallowDepth ? CallGeometry::kSurfaceHeight
                                    : CallGeometry::kLevelHeight * deepest + kDeepestPanelRows;
}

// The depth of the run's deepest call, found by the walk over the values,
// run without a window and without drawing (microseconds).
/* 1 <= run.AnzWerte <= 10 */
qint32 DeepestDepth(const ValueSet &run);
qint32 Height(const ValueSet &run);

// The rows of a call's panel from its title bar to the bottom of its
// marker row: what the view keeps in sight while the call is on view.
struct Rows
{
    qint32 Top = 0;
    qint32 Bottom = 0; // exclusive
};
Rows PanelRows(qint32 Y);

} // namespace RunSurface
