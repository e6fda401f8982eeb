#pragma once

#include "DecisionRound.h"
#include "PredictionRound.h"

#include <QString>

#include <optional>

// The aids that ask the learner at a run's live pauses: which of them asks,
// at most one at a time, the question or decision open now, and the feedback
// and score of the latest answer. Predictions only listen; a decision holds
// the walk until it is answered right.
class AidRounds
{
public:
    enum class Aid {
        None,
        Predictions, // "Vorhersagen abfragen"
        Decisions, // "Selbst zerlegen"
    };

    // A run whose pauses will be `pauses` starts: scores and feedback are reset.
    void Start(const QList<WalkPause> &pauses);
    // Which aid asks, from the next live pause on; choosing one stops the other.
    void SetActive(Aid aid);
    Aid Active() const { return active; }

    // The run's next live pause is on view: the active aid's question or
    // decision of that pause opens, if it has one; anything still open
    // closes. A prediction asked clears the feedback; a decision leaves it
    // for the learner to finish reading.
    void PauseOnView();
    // Closes the open question or decision unanswered. Returns whether one was open.
    bool Close();

    const std::optional<PredictionQuestion> &OpenQuestion() const { return predictions.Open(); }
    const std::optional<PartitionDecision> &OpenDecision() const { return decisions.Open(); }
    bool AnyOpen() const { return OpenQuestion() || OpenDecision(); }

    // Answers the open question with answer `chosen` (from 0). Returns
    // false, and changes nothing, without such a question and answer.
    bool Answer(qint32 chosen);
    // Answers the open decision with answer `chosen` (from 0); after a right
    // answer it is closed, after a wrong one it stays open. Returns false,
    // and changes nothing, without such a decision and answer.
    bool Decide(qint32 chosen);

    // The feedback to the latest answer of this run, and the score of the
    // aid answered last; empty before the first answer.
    const QString &Feedback() const { return feedback; }
    const QString &Score() const { return score; }

private:
    PredictionRound predictions;
    DecisionRound decisions;
    Aid active = Aid::None;
    QString feedback;
    QString score;
};
