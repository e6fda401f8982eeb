#pragma once

#include "AidRound.h"

#include <QString>

#include <array>
#include <optional>

// The aids that ask the learner at a run's live pauses: which of them asks,
// at most one at a time, the question open now, and the feedback and score
// of the latest answer. A question of the predictions only listens; one
// the learner answers in the walk's place holds the walk until it is
// answered right, and so do the ones its pause asks after it.
class AidRounds
{
public:
    // A run whose pauses will be `pauses` starts: scores and feedback are reset.
    void Start(const QList<WalkPause> &pauses);
    // Which aid asks, from the next live pause on; choosing one stops the other.
    void SetActive(Aid aid);
    Aid Active() const { return active; }

    // The run's next live pause is on view: the active aid's question of
    // that pause opens, if it has one; anything still open closes. Whether
    // the feedback goes is its table's.
    void PauseOnView();
    // The run's next live pause is passed on the way to a later one: no aid
    // asks there, and anything still open closes.
    void PausePassed();
    // Closes the open question unanswered. Returns whether one was open.
    bool Close();

    // The open question, of whichever aid asked it; none after the pause
    // at which it was asked.
    const std::optional<AidQuestion> &OpenQuestion() const;
    bool AnyOpen() const { return OpenQuestion().has_value(); }

    // Answers the open question with answer `chosen` (from 0); whether it
    // closes is its round's. Returns false, and changes nothing, without such
    // a question and answer.
    bool Answer(qint32 chosen);

    // The feedback to the latest answer of this run, and the score of the
    // aid answered last; empty before the first answer.
    const QString &Feedback() const { return feedback; }
    const QString &Score() const { return score; }

private:
    // The round whose question is open, if any.
    AidRound *Asking();

    std::array<AidRound, 3> rounds{AidRound(AidTable::Predictions()),
                                   AidRound(AidTable::Decisions()),
                                   AidRound(AidTable::Recursion())};
    Aid active = Aid::None;
    QString feedback;
    QString score;
};
