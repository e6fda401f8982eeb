#pragma once

#include <QFont>
#include <QStringList>

// The font the main window's form gives its listing (lbxQuickSource), read
// from the form description itself: the font that the main window hands to
// the drawing, as designed, before any substitution.
QFont ListingFont();

// The listing's lines as the form holds them, leading blanks included.
QStringList ListingLines();
