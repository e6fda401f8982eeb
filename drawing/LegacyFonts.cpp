/*
 * Resolve combines the other two functions on a copy of the designed font: the face goes through a
 * fixed table, the point size through a rounded conversion.
 */
#include "LegacyFonts.h"

#include <QHash>

#include <cmath>

namespace LegacyFonts {

namespace {
constexpr double kLayoutDpi = 96.0;
constexpr double kPointsPerInch = 72.0;
} // namespace

QString Substitute(const QString &family)
{
    static const QHash<QString, QString> standIns{
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
    };
    return standIns.value(family, family);
}

int PixelHeight(int points)
{
    return static_cast<int>(std::lround(points * kLayoutDpi / kPointsPerInch));
}

QFont Resolve(const QFont &designed)
{
    QFont font = designed;
    font.setFamilies({Substitute(designed.family())});
    // A font sized in pixels reports a point size of -1; it keeps the size it has.
    if (designed.pointSize() > 0)
        font.setPixelSize(PixelHeight(designed.pointSize()));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace LegacyFonts
