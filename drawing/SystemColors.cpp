#include "SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace SystemColors {

namespace {

// A constant is either a palette role or a fixed colour.
struct Source
{
    TColor color;
    bool fromPalette;
    QPalette::ColorRole role;
    QRgb fixed;
};

// The palette has no role for an inactive title bar; this is the usual
// desktop shade for it, light enough for dark caption text.
constexpr QRgb kInactiveCaption = qRgb(191, 205, 219);

constexpr Source kSources[kColorCount] = {
    {clBtnFace, true, QPalette::Button, 0},
    {clBtnText, true, QPalette::ButtonText, 0},
    {clWindowText, true, QPalette::WindowText, 0},
    {clInactiveCaption, false, QPalette::NoRole, kInactiveCaption},
    {clBlack, false, QPalette::NoRole, qRgb(0, 0, 0)},
    {clRed, false, QPalette::NoRole, qRgb(255, 0, 0)},
    {clBlue, false, QPalette::NoRole, qRgb(0, 0, 255)},
    {clYellow, false, QPalette::NoRole, qRgb(255, 255, 0)},
};

} // namespace

ColorTable ColorTable::Current()
{
    const QPalette palette = QGuiApplication::palette();
    ColorTable table;
    for (const Source &source : kSources) {
        table.colors[static_cast<std::size_t>(source.color)] = source.fromPalette
            ? palette.color(QPalette::Active, source.role)
            : QColor(source.fixed);
    }
    return table;
}

} // namespace SystemColors
