/*
 * Keeps a run's pauses in step with the live walk and scores the answers. Start comes first, then
 * PauseOnView once per live pause, even when not asking, as it alone advances the index used to
 * look up questions.
 */
#include "PredictionRound.h"

#include <QCoreApplication>

void PredictionRound::Start(const QList<WalkPause> &runPauses)
{
    pauses = runPauses;
    reached = -1;
    open.reset();
    answered = 0;
    right = 0;
}

void PredictionRound::PauseOnView(bool asking)
{
    ++reached;
    open.reset();
    if (asking && reached < pauses.size())
        open = PredictionQuestion::At(pauses, reached);
}

void PredictionRound::Close()
{
    open.reset();
}

QString PredictionRound::Answer(qint32 chosen)
{
    Q_ASSERT(open && chosen >= 0 && chosen < open->Answers.size());
    // Built before the reset, which destroys the open question.
    const QString feedback = open->Feedback(chosen);
    ++answered;
    if (chosen == open->RightAnswer)
        ++right;
    open.reset();
    return feedback;
}

QString PredictionRound::ScoreText() const
{
    if (answered == 0)
        return QString();
    return QCoreApplication::translate("PredictionRound", "Vorhersagen: %1 von %2 richtig")
        .arg(right)
        .arg(answered);
}
