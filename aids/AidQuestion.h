#pragma once

#include <QList>
#include <QString>

// The aids that can ask the learner at a run's pauses.
enum class Aid {
    None,
    Predictions, // "Vorhersagen abfragen"
    Decisions, // "Selbst zerlegen"
    Recursion, // "Rekursion verfolgen"
};

// What an aid asks at one pause, in the one shape that the round, the
// session and the windows share: the question, its answers, the right
// answer and the reason, read from the walk's own later pauses.
struct AidQuestion
{
    struct Answer
    {
        QString Caption;
        QString AccessibleName;
    };

    Aid By = Aid::None;
    // The pause at which it is asked, from 0.
    qint32 Pause = 0;
    // Its place among the questions its pause asks in turn, from 0.
    qint32 Turn = 0;
    QString Text;
    QList<Answer> Answers;
    /* 0 <= RightAnswer < Answers.size() */
    qint32 RightAnswer = 0;
    QString Reason;
    // For a question answered by a position: the position of the first
    // answer; 0 where the answers are words.
    qint32 FirstPosition = 0;
    // The learner makes the walk's own decision: the walk waits for the
    // right answer, and a wrong one leaves the question open for another try.
    bool WalkWaits = false;

    bool AsksForPosition() const { return FirstPosition > 0; }
    // "Richtig! " or "Leider nicht. ", then the reason.
    QString Feedback(qint32 chosen) const;
};
