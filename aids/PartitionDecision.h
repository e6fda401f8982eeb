#pragma once

#include "RunLookAhead.h"

#include <QString>
#include <QStringList>

#include <optional>

// A decision of the partition that the learner makes in the walk's place,
// after a pause: whether a scan moves on, whether two elements are
// exchanged, whether the loop goes round again, which nested calls follow.
// Its right answer is what the walk does next, read from the walk's own
// later pauses; the reason uses the call as it stands at the decision.
struct PartitionDecision
{
    enum class Kind {
        LeftScan, // PosL moves on or stays
        RightScan, // PosR moves on or stays
        Exchange, // two elements are exchanged or not
        Loop, // the loop goes round again or ends
        NestedCalls, // which parts get a nested call
    };

    Kind Decides = Kind::LeftScan;
    // The pause after which it is asked, from 0.
    qint32 Pause = 0;
    QString Text;
    QStringList Answers;
    /* 0 <= RightAnswer < Answers.size() */
    qint32 RightAnswer = 0;
    QString Reason;

    // The decision the learner makes after pause `index` (from 0) of the run
    // whose pauses are `pauses`, if that pause is followed by one.
    /* 0 <= index < pauses.size() */
    static std::optional<PartitionDecision> After(const QList<WalkPause> &pauses, qint32 index);
};
