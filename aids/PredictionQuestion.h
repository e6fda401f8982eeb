#pragma once

#include "RunLookAhead.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A question to the learner at a pause, about what the walk does next, with
// its right answer and the reason, both read from the walk's own later pauses.
struct PredictionQuestion
{
    enum class Kind {
        LeftStop, // where PosL stops
        RightStop, // where PosR stops
        Exchange, // whether two elements are exchanged
        NestedCalls, // which parts get a nested call
    };

    struct Answer
    {
        QString Caption;
        QString AccessibleName;
    };

    Kind Asks = Kind::LeftStop;
    QString Text;
    QList<Answer> Answers;
    /* 0 <= RightAnswer < Answers.size() */
    qint32 RightAnswer = 0;
    QString Reason;
    // For a position question: the position of the first answer.
    qint32 FirstPosition = 0;

    bool AsksForPosition() const { return Asks == Kind::LeftStop || Asks == Kind::RightStop; }
    // The nested calls a call makes once its loop has ended.
    struct CallsMade
    {
        bool left = false;
        bool right = false;

        // Its answer among CallAnswers().
        qint32 Answer() const { return (left ? 1 : 0) + (right ? 2 : 0); }
    };

    // The learning aids that ask about the exchange and the nested calls ask
    // with these words and give these reasons.
    //
    // "Richtig! " or "Leider nicht. ".
    static QString Verdict(bool right);
    static QString ExchangeQuestion();
    // "Ja", "Nein": whether two elements are exchanged.
    static QStringList ExchangeAnswers();
    static QString CallsQuestion();
    // "Keine", "Nur links", "Nur rechts", "Beide": which nested calls follow.
    static QStringList CallAnswers();
    // Why the call exchanges two elements where both scans stopped, or not.
    static QString ExchangeReason(const CallState &call, bool exchanged);
    // Why the call at the end of its loop makes the nested calls it makes.
    static QString CallsReason(const CallState &call, bool left, bool right);
    // The nested calls that the call of pause `index` makes, read from the
    // calls that begin after it.
    /* 0 <= index < pauses.size() */
    static CallsMade NestedCallsAfter(const QList<WalkPause> &pauses, qint32 index);

    // The question the learner is asked at pause `index` (from 0) of the run
    // whose pauses are `pauses`, if that pause asks one.
    /* 0 <= index < pauses.size() */
    static std::optional<PredictionQuestion> At(const QList<WalkPause> &pauses, qint32 index);
};
