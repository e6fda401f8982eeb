#pragma once

#include "AidTable.h"

#include <optional>

// The questions of one aid over one run: which pause asks which question
// (its table), the question open now, and the score over the questions
// answered, each counted by its first answer. A question the learner
// answers in the walk's place stays open after a wrong answer for another
// try; any other closes at its first answer. Where a pause asks several,
// they open in turn, each once the one before is closed by its answer.
class AidRound
{
public:
    explicit AidRound(const AidTable &table);

    const AidTable &Table() const { return table; }

    // A run whose pauses will be `pauses` starts: the score is reset.
    void Start(const QList<WalkPause> &pauses);
    // The run's next live pause is on view. With `asking` the first question
    // of that pause, if it has one, opens; any question still open closes.
    void PauseOnView(bool asking);
    // The question closes, and so do those its pause would ask after it;
    // unanswered, they do not count.
    void Close();

    const std::optional<AidQuestion> &Open() const { return open; }
    // Answers the open question with answer `chosen` and returns the
    // feedback. The first answer to a question counts. The answer that
    // closes it opens its pause's next question, if it has one.
    /* Open() && 0 <= chosen < Open()->Answers.size() */
    QString Answer(qint32 chosen);

    qint32 Answered() const { return answered; }
    qint32 RightAtFirstTry() const { return rightAtFirstTry; }
    // The table's score, "Vorhersagen: r von n richtig"; empty until the
    // first answer of the run.
    QString ScoreText() const;

private:
    // The next question of the pause opens, if it has one.
    void OpenNext();

    const AidTable &table;
    QList<WalkPause> pauses;
    // The live pause reached last, from 0; -1 before the run's first.
    qint32 reached = -1;
    std::optional<AidQuestion> open;
    // The questions its pause asks after the open one, in turn.
    QList<AidQuestion> toCome;
    // The open question has had its first answer.
    bool tried = false;
    qint32 answered = 0;
    qint32 rightAtFirstTry = 0;
};
