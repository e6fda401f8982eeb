#pragma once

#include "PredictionQuestion.h"

#include <optional>

// The predictions of one run: which pause asks which question, the question
// open now, and the score over the questions answered.
//
// It only listens: the walk goes on whether a question is answered or not.
class PredictionRound
{
public:
    // A run whose pauses will be `pauses` starts: the score is reset.
    void Start(const QList<WalkPause> &pauses);
    // The run's next live pause is on view. With `asking` the question of
    // that pause, if it has one, opens; any question still open closes.
    void PauseOnView(bool asking);
    // The question closes unanswered; it does not count.
    void Close();

    const std::optional<PredictionQuestion> &Open() const { return open; }
    // Answers the open question with answer `chosen`, counts it, closes it,
    // and returns the feedback.
    /* Open() && 0 <= chosen < Open()->Answers.size() */
    QString Answer(qint32 chosen);

    qint32 Answered() const { return answered; }
    qint32 Right() const { return right; }
    // "Vorhersagen: r von n richtig"; empty until the first answer of the run.
    QString ScoreText() const;

private:
    QList<WalkPause> pauses;
    // The live pause reached last, from 0; -1 before the run's first.
    qint32 reached = -1;
    std::optional<PredictionQuestion> open;
    qint32 answered = 0;
    qint32 right = 0;
};
