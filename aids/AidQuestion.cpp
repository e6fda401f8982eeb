/*
 * Joins the verdict on the chosen answer to the question's reason.
 */
#include "AidQuestion.h"

#include "PredictionQuestion.h"

QString AidQuestion::Feedback(qint32 chosen) const
{
    return PredictionQuestion::Verdict(chosen == RightAnswer) + Reason;
}
