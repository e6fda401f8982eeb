#pragma once

#include "PartitionDecision.h"

#include <optional>

// The decisions of one run that the learner makes in the walk's place:
// which pause is followed by which decision, the decision open now, and the
// score over the decisions answered, each counted by its first answer.
class DecisionRound
{
public:
    // A run whose pauses will be `pauses` starts: the score is reset.
    void Start(const QList<WalkPause> &pauses);
    // The run's next live pause is on view. With `deciding` the decision
    // that follows that pause, if there is one, opens; any decision still
    // open closes.
    void PauseOnView(bool deciding);
    // The decision closes; unanswered, it does not count.
    void Close();

    const std::optional<PartitionDecision> &Open() const { return open; }
    // Answers the open decision with answer `chosen` and returns the
    // feedback. The first answer to a decision counts. A right answer closes
    // it; after a wrong one it stays open for another try.
    /* Open() && 0 <= chosen < Open()->Answers.size() */
    QString Answer(qint32 chosen);

    qint32 Answered() const { return answered; }
    qint32 RightAtFirstTry() const { return rightAtFirstTry; }
    // "Selbst zerlegt: r von n auf Anhieb richtig"; empty until the first
    // answer of the run.
    QString ScoreText() const;

private:
    QList<WalkPause> pauses;
    // The live pause reached last, from 0; -1 before the run's first.
    qint32 reached = -1;
    std::optional<PartitionDecision> open;
    // The open decision has had its first answer.
    bool tried = false;
    qint32 answered = 0;
    qint32 rightAtFirstTry = 0;
};
