#pragma once

#include "WalkStep.h"

#include <QString>

// The words of the walk, looked up from what a step is, word for word as the
// learner reads them (misspellings and trailing blanks included). Each text
// is made when it is asked for, through Qt's translation, so an installed
// translator gives the learner's language.
namespace WalkTexts {

// The explanation of a step, as edtExplain shows it.
QString Explanation(const WalkStep &step);

// Pivotelement = 5 (the label in a call's panel)
QString PivotLabel(qint32 pivot);

} // namespace WalkTexts
