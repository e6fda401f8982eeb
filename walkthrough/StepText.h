#pragma once

#include "WalkStep.h"

#include <QString>

// A step's words as every window shows them: the listing line it selects
// and its explanation, looked up once when the step is shown.
struct StepText
{
    // From 0; -1 before the first step.
    qint32 Line = -1;
    QString Explanation;

    static StepText Of(const WalkStep &step);
};
