#pragma once

#include <QColor>

// The system colours of the test desktop: all different from each other and
// from the fixed colours, so a routine that takes the wrong role shows it.
namespace DistinctColours {

inline const QColor kBtnFace(224, 220, 212);
inline const QColor kBtnText(16, 80, 48);
inline const QColor kWindowText(96, 16, 112);

// Makes them the application's palette; call before the surface's painter
// is made, which takes the desktop's colours then.
void UseAsSystemColours();

} // namespace DistinctColours
