#pragma once

#include "StepTarget.h"

#include <QString>

// The words of the step size as the learner reads them, looked up from the
// size where they are shown, through Qt's translation.
namespace StepSizeTexts {

// "Schrittweite:", the label before the choice.
QString Label();
// "Schrittweite", the choice's name for a screen reader.
QString AccessibleName();
// The entry of the choice that stands for `size`.
QString Name(StepSize size);

} // namespace StepSizeTexts
