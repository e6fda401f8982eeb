#pragma once

#include <QFont>
#include <QString>

// The windows are laid out for faces and point sizes of a 96 dots-per-inch
// desktop. Here each face is replaced by a metric-compatible one and each
// point size by its pixel height at 96 dpi, so the layout holds on any screen.
namespace LegacyFonts {

// "MS Sans Serif", "Times New Roman" and "Courier New" to their stand-ins;
// any other face is returned as it is.
QString Substitute(const QString &family);

// 8 points -> 11 pixels, 9 -> 12, 10 -> 13, 11 -> 15.
int PixelHeight(int points);

// The designed font with its face substituted and its point size turned
// into a pixel size. Full hinting keeps the fixed-pitch face at exactly
// 8 pixels per character at 13 pixels.
QFont Resolve(const QFont &designed);

} // namespace LegacyFonts
