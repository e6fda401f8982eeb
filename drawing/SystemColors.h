#pragma once

#include <QColor>

#include <array>

// The named colours the drawing uses. The system colours are the desktop's
// colours for the same roles, taken from the application palette; the rest
// are fixed.
namespace SystemColors {

enum TColor {
    clBtnFace,
    clBtnText,
    clWindowText,
    clInactiveCaption,
    clBlack,
    clRed,
    clBlue,
    clYellow,
};

constexpr int kColorCount = clYellow + 1;

// What each constant stands for at one moment.
class ColorTable
{
public:
    // The application palette as it is now. Read it on the UI thread: the
    // palette belongs to the application object.
    static ColorTable Current();

    QColor operator[](TColor color) const { return colors[static_cast<std::size_t>(color)]; }

private:
    std::array<QColor, kColorCount> colors;
};

} // namespace SystemColors
