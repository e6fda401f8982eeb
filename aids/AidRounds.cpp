/*
 * Hands each pause to both rounds, telling at most one of them to ask, and routes answers back,
 * overwriting one shared feedback and score text.
 */
#include "AidRounds.h"

void AidRounds::Start(const QList<WalkPause> &pauses)
{
    predictions.Start(pauses);
    decisions.Start(pauses);
    feedback.clear();
    score.clear();
}

void AidRounds::SetActive(Aid aid)
{
    active = aid;
}

void AidRounds::PauseOnView()
{
    // The idle round is told as well, since DecisionRound counts pauses by these calls; skipping
    // one would match later decisions to the wrong pause.
    predictions.PauseOnView(active == Aid::Predictions);
    decisions.PauseOnView(active == Aid::Decisions);
    if (predictions.Open())
        feedback.clear();
}

bool AidRounds::Close()
{
    if (!AnyOpen())
        return false;
    predictions.Close();
    decisions.Close();
    return true;
}

bool AidRounds::Answer(qint32 chosen)
{
    const auto &question = predictions.Open();
    if (!question || chosen < 0 || chosen >= question->Answers.size())
        return false;
    feedback = predictions.Answer(chosen);
    score = predictions.ScoreText();
    return true;
}

bool AidRounds::Decide(qint32 chosen)
{
    const auto &decision = decisions.Open();
    if (!decision || chosen < 0 || chosen >= decision->Answers.size())
        return false;
    // A right answer empties the optional that `decision` refers to, so it must not be read
    // afterwards.
    feedback = decisions.Answer(chosen);
    score = decisions.ScoreText();
    return true;
}
