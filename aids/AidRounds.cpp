/*
 * Three rounds run side by side over the same pauses, and the active aid decides which of them may
 * open a question. Answers and closing go to whichever round has one open. Start comes first, then
 * one PauseOnView or PausePassed per live pause.
 */
#include "AidRounds.h"

void AidRounds::Start(const QList<WalkPause> &pauses)
{
    for (AidRound &round : rounds)
        round.Start(pauses);
    feedback.clear();
    score.clear();
}

void AidRounds::SetActive(Aid aid)
{
    active = aid;
}

void AidRounds::PauseOnView()
{
    // Every round is told, so that their pause counts stay equal and the active aid can change
    // during a run.
    for (AidRound &round : rounds)
        round.PauseOnView(active == round.Table().Of);
    if (const AidRound *asking = Asking(); asking && asking->Table().ClearsFeedback)
        feedback.clear();
}

void AidRounds::PausePassed()
{
    for (AidRound &round : rounds)
        round.PauseOnView(false);
}

bool AidRounds::Close()
{
    AidRound *asking = Asking();
    if (!asking)
        return false;
    asking->Close();
    return true;
}

const std::optional<AidQuestion> &AidRounds::OpenQuestion() const
{
    for (const AidRound &round : rounds) {
        if (round.Open())
            return round.Open();
    }
    // Empty here; a member is returned because the caller gets a reference.
    return rounds.front().Open();
}

bool AidRounds::Answer(qint32 chosen)
{
    AidRound *asking = Asking();
    if (!asking || chosen < 0 || chosen >= asking->Open()->Answers.size())
        return false;
    feedback = asking->Answer(chosen);
    score = asking->ScoreText();
    return true;
}

AidRound *AidRounds::Asking()
{
    for (AidRound &round : rounds) {
        if (round.Open())
            return &round;
    }
    return nullptr;
}
