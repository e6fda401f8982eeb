#pragma once

#include <QFont>

// The font the main window's form gives its listing (lbxQuickSource), read
// from the form description itself: the font that the main window hands to
// the drawing, as designed, before any substitution.
QFont ListingFont();
