#pragma once

#include "TFeld.h"

#include <QList>

#include <initializer_list>

// Values 1..n from a list; the rest of the ten stay 0.
TFeld MakeValues(std::initializer_list<qint32> values);
// A run of the values in a list, as a table row holds them.
/* 1 <= values.size() <= 10 */
ValueSet RunOf(const QList<qint32> &values);

// The value sets the tests share, each named for what its walk shows.

// 3 1 2: one exchange in each call, only a right call, 24 pauses.
inline const TFeld kWorkedExample = MakeValues({3, 1, 2});
// 7 2 5 9 1: five panels' worth of drawing on two levels.
inline const TFeld kFiveValues = MakeValues({7, 2, 5, 9, 1});
// Ten values whose walk goes down to the ninth level, the deepest ten can reach.
inline const TFeld kDeepest = MakeValues({1, 4, 6, 8, 10, 5, 3, 7, 2, 9});
