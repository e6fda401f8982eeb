/*
 * Sets three palette roles, each for all colour groups, and makes the result the whole
 * application's palette.
 */
#include "DistinctColours.h"

#include <QGuiApplication>
#include <QPalette>

namespace DistinctColours {

void UseAsSystemColours()
{
    QPalette palette;
    palette.setColor(QPalette::Button, kBtnFace);
    palette.setColor(QPalette::ButtonText, kBtnText);
    palette.setColor(QPalette::WindowText, kWindowText);
    QGuiApplication::setPalette(palette);
}

} // namespace DistinctColours
