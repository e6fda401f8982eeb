/*
 * Pairs a step's listing line with its explanation from WalkTexts.
 */
#include "StepText.h"

#include "WalkTexts.h"

StepText StepText::Of(const WalkStep &step)
{
    return StepText{step.Line(), WalkTexts::Explanation(step)};
}
