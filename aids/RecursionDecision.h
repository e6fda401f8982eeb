#pragma once

#include "RunLookAhead.h"

#include <QList>
#include <QString>
#include <QStringList>

// A decision about the recursion that the learner makes once a call's loop
// has ended: which parts get a new call, the bounds of each call that
// follows, and, where the call makes none, which call goes on after it. Its
// right answer is what the walk does next, read from the walk's own later
// pauses; the calls it names are those of the walk's pauses before it.
struct RecursionDecision
{
    enum class Kind {
        NestedCalls, // which parts get a new call
        LeftBounds, // the bounds of the left call
        RightBounds, // the bounds of the right call
        GoesOn, // which call goes on once a call that makes none returns
    };

    Kind Decides = Kind::NestedCalls;
    // The pause after which it is asked, from 0.
    qint32 Pause = 0;
    QString Text;
    QStringList Answers;
    /* 0 <= RightAnswer < Answers.size() */
    qint32 RightAnswer = 0;
    QString Reason;

    // "Richtig! " or "Leider nicht. ", then the reason.
    QString Feedback(qint32 chosen) const;

    // The decisions the learner makes in turn after pause `index` (from 0)
    // of the run whose pauses are `pauses`: none unless the loop of a call
    // ends there.
    /* 0 <= index < pauses.size() */
    static QList<RecursionDecision> After(const QList<WalkPause> &pauses, qint32 index);

    // "Rekursion: r von n auf Anhieb richtig".
    static QString ScoreText(qint32 rightAtFirstTry, qint32 answered);
};
