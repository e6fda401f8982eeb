#pragma once

#include <QIcon>
#include <QImage>

// The program's icon, drawn in code: a row of bars split around a red pivot,
// the smaller values left of it in blue, the larger right of it in yellow.
// The same drawing serves the windows, the info dialog and the icon files
// that the build writes for the desktops.
namespace AppIcon {

// The icon at size x size pixels (size > 0), transparent outside its rounded tile.
QImage Render(int size);

// The icon in the sizes that window systems ask for, drawn afresh whenever a
// window asks.
QIcon Icon();

// The same icon, with its pictures for the window systems drawn at once on
// another thread, so that the caller can build its windows meanwhile. The
// first ask for each of those sizes waits for that drawing and gets its
// picture; later asks are drawn afresh, as Icon()'s are.
QIcon IconDrawnAhead();

} // namespace AppIcon
