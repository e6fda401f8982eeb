/*
 * Counts the pauses as they come into view and uses the count as index into the run's pause list,
 * so PauseOnView must be called once per pause, in order.
 */
#include "DecisionRound.h"

#include <QCoreApplication>

void DecisionRound::Start(const QList<WalkPause> &runPauses)
{
    pauses = runPauses;
    reached = -1;
    Close();
    answered = 0;
    rightAtFirstTry = 0;
}

void DecisionRound::PauseOnView(bool deciding)
{
    ++reached;
    Close();
    if (deciding && reached < pauses.size())
        open = PartitionDecision::After(pauses, reached);
}

void DecisionRound::Close()
{
    open.reset();
    tried = false;
}

QString DecisionRound::Answer(qint32 chosen)
{
    Q_ASSERT(open && chosen >= 0 && chosen < open->Answers.size());
    const bool right = chosen == open->RightAnswer;
    // Taken before the Close below, which resets the decision this text comes from.
    const QString feedback = open->Feedback(chosen);
    // A wrong answer, then the right one to the same decision, leaves answered up by 1 and
    // rightAtFirstTry unchanged.
    if (!tried) {
        tried = true;
        ++answered;
        rightAtFirstTry += right ? 1 : 0;
    }
    if (right)
        Close();
    return feedback;
}

QString DecisionRound::ScoreText() const
{
    if (answered == 0)
        return QString();
    return QCoreApplication::translate("DecisionRound",
                                       "Selbst zerlegt: %1 von %2 auf Anhieb richtig")
        .arg(rightAtFirstTry)
        .arg(answered);
}
