#pragma once

#include <QFont>
#include <QStringList>

// The listing as the main window shows it: its 21 lines, leading blanks
// included, and the fixed-pitch font it shows them in, which is also the
// font of every text drawn on the surface.
struct WorksheetListing
{
    QStringList Lines;
    QFont Font;
};
