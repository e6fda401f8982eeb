#include "RecursionDecision.h"

#include "PanelCaption.h"
#include "PredictionQuestion.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// The right bounds of a call and the wrong ones offered beside them.
constexpr qsizetype kBoundsOffered = 3;

QString Tr(const char *text)
{
    return QCoreApplication::translate("RecursionDecision", text);
}

QString Number(qint32 value)
{
    return QString::number(value);
}

// A decision the walk waits for, its answers named by their captions.
AidQuestion Decision(const QString &text, const QStringList &answers, qint32 right,
                     const QString &reason)
{
    AidQuestion decision{.By = Aid::Recursion,
                         .Text = text,
                         .Answers = {},
                         .RightAnswer = right,
                         .Reason = reason,
                         .WalkWaits = true};
    for (const QString &answer : answers)
        decision.Answers.append({answer, answer});
    return decision;
}

QString NameOf(const CallState &call)
{
    return PanelCaption(call.GrenzeL, call.GrenzeR);
}

// A call's bounds, ordered as the buttons show them: by GrenzeL, then GrenzeR.
struct Bounds
{
    qint32 left = 0;
    qint32 right = 0;

    friend auto operator<=>(const Bounds &, const Bounds &) = default;
};

// The call whose loop ends at a pause, as the decisions after it need it:
// where its loop ended, where its pivot was, and the steps that begin the
// calls it makes, in order.
struct LoopEnd
{
    CallState call;
    qint32 pivotPosition = 0;
    QList<WalkStep> nestedCalls;
};

// The pivot's position, from the step that chose it: the call's latest
// before its loop ended, for no other call runs while it partitions.
qint32 PivotPosition(const QList<WalkPause> &pauses, qint32 index)
{
    for (qint32 earlier = index; earlier >= 0; --earlier) {
        if (pauses.at(earlier).Step.Kind == StepKind::PivotChosen)
            return pauses.at(earlier).Step.A;
    }
    Q_ASSERT_X(false, "RecursionDecision", "a loop without its pivot");
    return 0;
}

// The steps that begin the calls one level below the call, in order: every
// pause up to its return belongs to a call below it.
QList<WalkStep> NestedCallsAfter(const QList<WalkPause> &pauses, qint32 index)
{
    const qint32 level = pauses.at(index).Call.Ebene;
    QList<WalkStep> calls;
    for (qint32 later = index + 1; later < pauses.size() && pauses.at(later).Call.Ebene > level;
         ++later) {
        const WalkPause &pause = pauses.at(later);
        if (pause.Step.BeginsCall() && pause.Call.Ebene == level + 1)
            calls.append(pause.Step);
    }
    return calls;
}

// The calls that the call of pause `index` was called from, nearest first:
// each is the call of the latest pause one level further up, for while a
// call runs, only the calls it makes pause.
QList<CallState> CallersOf(const QList<WalkPause> &pauses, qint32 index)
{
    QList<CallState> callers;
    qint32 level = pauses.at(index).Call.Ebene - 1;
    for (qint32 earlier = index; earlier >= 0 && level >= 1; --earlier) {
        if (pauses.at(earlier).Call.Ebene == level) {
            callers.append(pauses.at(earlier).Call);
            --level;
        }
    }
    return callers;
}

AidQuestion NestedCalls(const LoopEnd &end)
{
    PredictionQuestion::CallsMade made;
    for (const WalkStep &call : end.nestedCalls) {
        made.left = made.left || call.Kind == StepKind::LeftCallFollows;
        made.right = made.right || call.Kind == StepKind::RightCallFollows;
    }
    // The answers and the reason are those of the decisions of the
    // partition; the question has words of its own in English.
    return Decision(
        Tr(QT_TRANSLATE_NOOP("RecursionDecision", "Für welche Teilmengen folgt ein neuer Aufruf?")),
        PredictionQuestion::CallAnswers(), made.Answer(),
        PredictionQuestion::CallsReason(end.call, made.left, made.right));
}

// The bounds learners often give a call instead of its own, first to last:
// the pivot's neighbour, the other position, and the right end one off.
QList<Bounds> LikelyGuesses(const LoopEnd &end, bool left)
{
    const qint32 a = end.call.GrenzeL;
    const qint32 b = end.call.GrenzeR;
    const qint32 i = end.call.PosL;
    const qint32 j = end.call.PosR;
    const qint32 m = end.pivotPosition;
    if (left)
        return {{a, m - 1}, {a, i}, {a, j - 1}, {a, j + 1}};
    return {{m + 1, b}, {j, b}, {i + 1, b}, {i - 1, b}};
}

// The right bounds and the first guesses that name a part of two elements
// or more, each offered once.
QList<Bounds> OfferedBounds(const Bounds &right, const QList<Bounds> &guesses)
{
    QList<Bounds> offered{right};
    for (const Bounds &guess : guesses) {
        if (offered.size() == kBoundsOffered)
            break;
        if (guess.left < guess.right && !offered.contains(guess))
            offered.append(guess);
    }
    std::sort(offered.begin(), offered.end());
    return offered;
}

AidQuestion BoundsOf(const LoopEnd &end, const WalkStep &call)
{
    const bool left = call.Kind == StepKind::LeftCallFollows;
    const Bounds right{call.A, call.B};
    const QList<Bounds> offered = OfferedBounds(right, LikelyGuesses(end, left));
    QStringList answers;
    for (const Bounds &bounds : offered)
        answers.append(PanelCaption(bounds.left, bounds.right));

    const QString name = PanelCaption(call.A, call.B);
    const QString text = left
        ? Tr(QT_TRANSLATE_NOOP("RecursionDecision", "Mit welchen Grenzen folgt der linke Aufruf?"))
        : Tr(
            QT_TRANSLATE_NOOP("RecursionDecision", "Mit welchen Grenzen folgt der rechte Aufruf?"));
    const QString reason = left
        ? Tr(QT_TRANSLATE_NOOP("RecursionDecision",
                               "Links folgt %1, denn die linke Teilmenge reicht von GrenzeL = %2 "
                               "bis PosR = %3."))
              .arg(name, Number(end.call.GrenzeL), Number(end.call.PosR))
        : Tr(QT_TRANSLATE_NOOP("RecursionDecision",
                               "Rechts folgt %1, denn die rechte Teilmenge reicht von PosL = %2 "
                               "bis GrenzeR = %3."))
              .arg(name, Number(end.call.PosL), Number(end.call.GrenzeR));
    return Decision(text, answers, qint32(offered.indexOf(right)), reason);
}

// Which of its callers goes on once the call of pause `index` has returned,
// and why. The walk's next pause begins the right call of the call that
// goes on, one level below it; every caller below that one has finished too.
// Where no pause follows, the run has ended.
struct GoingOn
{
    // Among the callers, nearest first; their count where the run ends.
    qint32 caller = 0;
    QString reason;
};

GoingOn WhoGoesOn(const QList<WalkPause> &pauses, qint32 index, const QList<CallState> &callers)
{
    const CallState &finished = pauses.at(index).Call;
    const qint32 next = index + 1;
    if (next >= pauses.size() || pauses.at(next).RunEnd()) {
        return {qint32(callers.size()),
                Tr(QT_TRANSLATE_NOOP("RecursionDecision",
                                     "%1 war der letzte offene Aufruf: der Lauf ist fertig."))
                    .arg(NameOf(finished))};
    }
    const WalkStep &rightCall = pauses.at(next).Step;
    Q_ASSERT_X(rightCall.Kind == StepKind::RightCallFollows, "RecursionDecision",
               "a call returns only to a right call or to the run's end");
    const qint32 goesOn = finished.Ebene - pauses.at(next).Call.Ebene;
    QString reason;
    for (qint32 between = 0; between < goesOn; ++between) {
        reason += Tr(QT_TRANSLATE_NOOP("RecursionDecision", "%1 ist damit auch fertig; "))
                      .arg(NameOf(callers.at(between)));
    }
    reason += Tr(QT_TRANSLATE_NOOP("RecursionDecision",
                                   "%1 macht weiter, denn dort folgt noch der rechte Aufruf %2."))
                  .arg(NameOf(callers.at(goesOn)), PanelCaption(rightCall.A, rightCall.B));
    return {goesOn, reason};
}

// Asked where the call of pause `index` makes no call and so returns at
// once: one answer for each call it was called from, nearest first, and one
// for the run's end.
AidQuestion GoesOn(const QList<WalkPause> &pauses, qint32 index)
{
    const QList<CallState> callers = CallersOf(pauses, index);
    QStringList answers;
    for (const CallState &caller : callers)
        answers.append(NameOf(caller));
    answers.append(Tr(QT_TRANSLATE_NOOP("RecursionDecision", "Keiner: der Lauf ist fertig")));
    const GoingOn goingOn = WhoGoesOn(pauses, index, callers);
    return Decision(
        Tr(QT_TRANSLATE_NOOP("RecursionDecision", "Welcher Aufruf macht nach %1 weiter?"))
            .arg(NameOf(pauses.at(index).Call)),
        answers, goingOn.caller, goingOn.reason);
}

} // namespace

QList<AidQuestion> RecursionDecision::After(const QList<WalkPause> &pauses, qint32 index)
{
    if (pauses.at(index).Step.Kind != StepKind::LoopEnds)
        return {};
    const LoopEnd end{pauses.at(index).Call, PivotPosition(pauses, index),
                      NestedCallsAfter(pauses, index)};
    QList<AidQuestion> decisions{NestedCalls(end)};
    for (const WalkStep &call : end.nestedCalls)
        decisions.append(BoundsOf(end, call));
    const bool firstCall = end.call.Ebene == 1;
    if (end.nestedCalls.isEmpty() && !firstCall)
        decisions.append(GoesOn(pauses, index));
    for (qint32 turn = 0; turn < decisions.size(); ++turn) {
        decisions[turn].Pause = index;
        decisions[turn].Turn = turn;
    }
    return decisions;
}
