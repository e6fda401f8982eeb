/*
 * Forms the question a learner answers in place of the partition, from a pause and what the run
 * does next. After hands the pause to DecisionAfter, which picks the kind of decision by the
 * pause's step. For scans, exchange and loop the right answer comes from the kind of the following
 * pause, not from comparing values again; for the nested calls PredictionQuestion works it out
 * from the list of pauses. All of them are put together in Decision, and After adds the pause
 * index.
 */
#include "PartitionDecision.h"

#include "PredictionQuestion.h"

#include <QCoreApplication>

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("PartitionDecision", text);
}

// Pause is not set here, since the callers do not all know the index; After fills it in.
PartitionDecision Decision(PartitionDecision::Kind kind, const QString &text,
                           const QStringList &answers, qint32 right, const QString &reason)
{
    PartitionDecision decision;
    decision.Decides = kind;
    decision.Text = text;
    decision.Answers = answers;
    decision.RightAnswer = right;
    decision.Reason = reason;
    return decision;
}

// What a scan decision says of its own scan.
struct ScanWords
{
    PartitionDecision::Kind kind;
    // The step that follows when the scan moves on.
    StepKind movesOn;
    // A pointer to member, so that Scan can read PosL or PosR of the call through the same code.
    qint32 CallState::*position;
    // These texts are kept untranslated; Scan looks them up when the question is formed, in the
    // language installed by then.
    const char *question;
    const char *onward;
    const char *stays;
    const char *reasonOnward;
    const char *reasonStays;
};

const ScanWords kLeftScan{
    PartitionDecision::Kind::LeftScan,
    StepKind::BelongsLeft,
    &CallState::PosL,
    QT_TRANSLATE_NOOP("PartitionDecision", "Was macht PosL?"),
    QT_TRANSLATE_NOOP("PartitionDecision", "PosL rückt weiter"),
    QT_TRANSLATE_NOOP("PartitionDecision", "PosL bleibt stehen"),
    QT_TRANSLATE_NOOP("PartitionDecision",
                      "F[%1] = %2 ist kleiner als das Pivotelement %3, also rückt PosL weiter."),
    QT_TRANSLATE_NOOP("PartitionDecision",
                      "F[%1] = %2 ist nicht kleiner als das Pivotelement %3, also bleibt PosL "
                      "stehen."),
};

const ScanWords kRightScan{
    PartitionDecision::Kind::RightScan,
    StepKind::BelongsRight,
    &CallState::PosR,
    QT_TRANSLATE_NOOP("PartitionDecision", "Was macht PosR?"),
    QT_TRANSLATE_NOOP("PartitionDecision", "PosR rückt weiter"),
    QT_TRANSLATE_NOOP("PartitionDecision", "PosR bleibt stehen"),
    QT_TRANSLATE_NOOP("PartitionDecision",
                      "F[%1] = %2 ist größer als das Pivotelement %3, also rückt PosR weiter."),
    QT_TRANSLATE_NOOP("PartitionDecision",
                      "F[%1] = %2 ist nicht größer als das Pivotelement %3, also bleibt PosR "
                      "stehen."),
};

// A scan moves on over an element that belongs to its own part: PosL over
// one smaller than the pivot, PosR over one greater. The walk's next pause
// tells which: the element belongs to the scan's part, or to the other.
PartitionDecision Scan(const ScanWords &words, const CallState &call, StepKind next)
{
    // With pivot 5 and F[2] = 3 at PosL = 2, BelongsLeft follows, so answer 0, "PosL rückt
    // weiter", is right. Any other next step makes it answer 1.
    const bool movesOn = next == words.movesOn;
    const qint32 position = call.*words.position;
    // The order of the arg calls matters: each fills the lowest marker left, here position, value,
    // pivot.
    return Decision(words.kind, Tr(words.question), {Tr(words.onward), Tr(words.stays)},
                    movesOn ? 0 : 1,
                    Tr(movesOn ? words.reasonOnward : words.reasonStays)
                        .arg(position)
                        .arg(call.F[position])
                        .arg(call.Pivot));
}

PartitionDecision Exchange(const CallState &call, StepKind next)
{
    // The index chosen from this relies on ExchangeAnswers listing the exchange first.
    const bool exchanged = next == StepKind::Exchanged;
    return Decision(PartitionDecision::Kind::Exchange, PredictionQuestion::ExchangeQuestion(),
                    PredictionQuestion::ExchangeAnswers(), exchanged ? 0 : 1,
                    PredictionQuestion::ExchangeReason(call, exchanged));
}

// After both positions have moved on, the loop goes round again while PosL
// lies left of PosR.
PartitionDecision Loop(const CallState &call, StepKind next)
{
    // PosL = 3 and PosR = 5 lead back to LoopBegins, answer 0; PosL = 5 and PosR = 4 end the loop,
    // answer 1.
    const bool again = next == StepKind::LoopBegins;
    const char *reason = again
        ? QT_TRANSLATE_NOOP("PartitionDecision",
                            "PosL = %1 ist kleiner als PosR = %2, also beginnt die Schleife von "
                            "vorn.")
        : QT_TRANSLATE_NOOP("PartitionDecision",
                            "PosL = %1 ist nicht kleiner als PosR = %2, also endet die Schleife.");
    return Decision(PartitionDecision::Kind::Loop,
                    Tr(QT_TRANSLATE_NOOP("PartitionDecision", "Wie geht es weiter?")),
                    {Tr(QT_TRANSLATE_NOOP("PartitionDecision", "Schleife von vorn")),
                     Tr(QT_TRANSLATE_NOOP("PartitionDecision", "Schleife endet"))},
                    again ? 0 : 1, Tr(reason).arg(call.PosL).arg(call.PosR));
}

PartitionDecision NestedCalls(const QList<WalkPause> &pauses, qint32 index)
{
    // The right answer and the reason are both taken from this one result, so they rest on the
    // same calls.
    const PredictionQuestion::CallsMade made = PredictionQuestion::NestedCallsAfter(pauses, index);
    return Decision(PartitionDecision::Kind::NestedCalls, PredictionQuestion::CallsQuestion(),
                    PredictionQuestion::CallAnswers(), made.Answer(),
                    PredictionQuestion::CallsReason(pauses.at(index).Call, made.left, made.right));
}

std::optional<PartitionDecision> DecisionAfter(const QList<WalkPause> &pauses, qint32 index)
{
    const WalkPause &pause = pauses.at(index);
    // Comes before the bounds check, as this answer is worked out by NestedCallsAfter and not from
    // the next pause's kind.
    if (pause.Step.Kind == StepKind::LoopEnds)
        return NestedCalls(pauses, index);
    // Every other pause that asks is followed by the one that answers.
    if (index + 1 >= pauses.size())
        return std::nullopt;
    // The check above keeps this index in range; a pause with none after it asks nothing here.
    const StepKind next = pauses.at(index + 1).Step.Kind;
    switch (pause.Step.Kind) {
    // A scan is asked about again after each step it takes, so the begin and the grown pause share
    // a case.
    case StepKind::LeftScanBegins:
    case StepKind::LeftGrown:
        return Scan(kLeftScan, pause.Call, next);
    case StepKind::RightScanBegins:
    case StepKind::RightGrown:
        return Scan(kRightScan, pause.Call, next);
    case StepKind::RightScanEnds:
        return Exchange(pause.Call, next);
    case StepKind::BothGrown:
        return Loop(pause.Call, next);
    default:
        return std::nullopt;
    }
}

} // namespace

// The index must lie within pauses, since DecisionAfter reads that entry before any test of it.
std::optional<PartitionDecision> PartitionDecision::After(const QList<WalkPause> &pauses,
                                                          qint32 index)
{
    std::optional<PartitionDecision> decision = DecisionAfter(pauses, index);
    // Set in one place for every kind of decision; the decisions' table copies it into the
    // question.
    if (decision)
        decision->Pause = index;
    return decision;
}
