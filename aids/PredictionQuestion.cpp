/*
 * Turns a pause of a recorded walk into a question with ready answers, the index of the right one
 * and a reason. At chooses the question by the kind of step, and the builders above it look ahead
 * in the list of pauses for what the walk really did, so the sort is not worked out a second time
 * here. The wording and the search for nested calls are public statics, which lets other learning
 * aids share them. Right answers are indexes, so the order of each answer list is tied to the code
 * that computes the index.
 */
#include "PredictionQuestion.h"

#include <QCoreApplication>

namespace {

// QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it unchanged; the lookup
// happens here. The context must be the same in both places, or the translation is not found.
QString Tr(const char *text)
{
    return QCoreApplication::translate("PredictionQuestion", text);
}

QString Number(qint32 value)
{
    return QString::number(value);
}

// Gives for example "F[3] = 6".
QString Element(const CallState &call, qint32 position)
{
    return QStringLiteral("F[%1] = %2").arg(position).arg(call.F[position]);
}

// The pause of kind `end` that ends the scan begun at pause `from`.
const WalkPause &ScanEnd(const QList<WalkPause> &pauses, qint32 from, StepKind end)
{
    // Starts behind the beginning pause and takes the first end of the wanted kind, which belongs
    // to this scan because scans of one side do not overlap.
    for (qint32 index = from + 1; index < pauses.size(); ++index) {
        if (pauses.at(index).Step.Kind == end)
            return pauses.at(index);
    }
    Q_ASSERT_X(false, "PredictionQuestion", "a scan without its end");
    // Reached only where assertions are compiled out; the beginning pause keeps the returned
    // reference valid.
    return pauses.at(from);
}

// One button per position of the call, named after the element there.
PredictionQuestion PositionQuestion(const CallState &call, qint32 stop)
{
    PredictionQuestion question;
    question.FirstPosition = call.GrenzeL;
    for (qint32 position = call.GrenzeL; position <= call.GrenzeR; ++position)
        question.Answers.append({Number(position), Element(call, position)});
    // Answers count from 0 while positions start at the call's left bound: with GrenzeL = 3 and a
    // stop at 5, the right answer is 2. The stop must lie within the bounds for this to be a valid
    // index.
    question.RightAnswer = stop - call.GrenzeL;
    return question;
}

PredictionQuestion WordQuestion(const QStringList &words, qint32 right)
{
    PredictionQuestion question;
    for (const QString &word : words)
        question.Answers.append({word, word});
    question.RightAnswer = right;
    return question;
}

// A scan stops at the first element that does not belong to its own part:
// PosL at one not smaller than the pivot, PosR at one not greater.
PredictionQuestion ScanStop(PredictionQuestion::Kind kind, const CallState &asked,
                            const CallState &stopped)
{
    // The buttons come from the call as the scan begins, the stop and the reason from the call as
    // the scan ends.
    const bool left = kind == PredictionQuestion::Kind::LeftStop;
    const qint32 stop = left ? stopped.PosL : stopped.PosR;
    PredictionQuestion question = PositionQuestion(asked, stop);
    question.Asks = kind;
    question.Text = left
        ? Tr(QT_TRANSLATE_NOOP("PredictionQuestion", "Bei welchem Element bleibt PosL stehen?"))
        : Tr(QT_TRANSLATE_NOOP("PredictionQuestion", "Bei welchem Element bleibt PosR stehen?"));
    const char *reason = left
        ? QT_TRANSLATE_NOOP("PredictionQuestion",
                            "PosL bleibt bei %1 stehen, denn %2 ist nicht kleiner als das "
                            "Pivotelement %3.")
        : QT_TRANSLATE_NOOP("PredictionQuestion",
                            "PosR bleibt bei %1 stehen, denn %2 ist nicht größer als das "
                            "Pivotelement %3.");
    // The multi-argument arg fills all places in one pass. The element is named in full first and
    // then by its value alone, as in "F[3] = 6" followed by "6".
    question.Reason
        = Tr(reason).arg(Element(stopped, stop), Number(stopped.F[stop]), Number(stopped.Pivot));
    return question;
}

// Asked where both scans have stopped; the next pause shows whether the walk
// exchanged.
PredictionQuestion Exchange(const CallState &call, const WalkPause &next)
{
    // The answers are "Ja" at 0 and "Nein" at 1, hence the index below.
    const bool exchanged = next.Step.Kind == StepKind::Exchanged;
    PredictionQuestion question
        = WordQuestion(PredictionQuestion::ExchangeAnswers(), exchanged ? 0 : 1);
    question.Asks = PredictionQuestion::Kind::Exchange;
    question.Text = PredictionQuestion::ExchangeQuestion();
    question.Reason = PredictionQuestion::ExchangeReason(call, exchanged);
    return question;
}

// Asked where the loop has ended; the calls the walk makes next answer it.
PredictionQuestion NestedCalls(const QList<WalkPause> &pauses, qint32 index)
{
    const PredictionQuestion::CallsMade made = PredictionQuestion::NestedCallsAfter(pauses, index);
    PredictionQuestion question = WordQuestion(PredictionQuestion::CallAnswers(), made.Answer());
    question.Asks = PredictionQuestion::Kind::NestedCalls;
    question.Text = PredictionQuestion::CallsQuestion();
    question.Reason = PredictionQuestion::CallsReason(pauses.at(index).Call, made.left, made.right);
    return question;
}

} // namespace

QString PredictionQuestion::Verdict(bool right)
{
    // The trailing blank lets a reason be appended directly.
    return right ? Tr(QT_TRANSLATE_NOOP("PredictionQuestion", "Richtig! "))
                 : Tr(QT_TRANSLATE_NOOP("PredictionQuestion", "Leider nicht. "));
}

QString PredictionQuestion::ExchangeQuestion()
{
    return Tr(QT_TRANSLATE_NOOP("PredictionQuestion", "Werden jetzt zwei Elemente vertauscht?"));
}

QStringList PredictionQuestion::ExchangeAnswers()
{
    return {Tr(QT_TRANSLATE_NOOP("PredictionQuestion", "Ja")),
            Tr(QT_TRANSLATE_NOOP("PredictionQuestion", "Nein"))};
}

QString PredictionQuestion::CallsQuestion()
{
    return Tr(
        QT_TRANSLATE_NOOP("PredictionQuestion", "Für welche Teilmengen folgt ein neuer Aufruf?"));
}

// The order is fixed by CallsMade::Answer, where left counts 1 and right counts 2: none is 0, left
// only 1, right only 2, both 3. Reordering the list would mark wrong answers as right.
QStringList PredictionQuestion::CallAnswers()
{
    return {Tr(QT_TRANSLATE_NOOP("PredictionQuestion", "Keine")),
            Tr(QT_TRANSLATE_NOOP("PredictionQuestion", "Nur links")),
            Tr(QT_TRANSLATE_NOOP("PredictionQuestion", "Nur rechts")),
            Tr(QT_TRANSLATE_NOOP("PredictionQuestion", "Beide"))};
}

// The caller says whether an exchange took place; the positions are only quoted, so `exchanged`
// has to fit the call passed in.
QString PredictionQuestion::ExchangeReason(const CallState &call, bool exchanged)
{
    const char *reason = exchanged
        ? QT_TRANSLATE_NOOP("PredictionQuestion",
                            "PosL = %1 ist nicht größer als PosR = %2, also werden F[%1] und "
                            "F[%2] vertauscht.")
        : QT_TRANSLATE_NOOP("PredictionQuestion",
                            "PosL = %1 ist größer als PosR = %2, also wird nichts vertauscht.");
    return Tr(reason).arg(Number(call.PosL), Number(call.PosR));
}

// After the loop the left part runs from GrenzeL to PosR and the right part from PosL to GrenzeR.
// With bounds 1 and 6, PosL = 4 and PosR = 3, the reasons name QuickSort(1,3) and QuickSort(4,6).
// Were PosR 1 instead, the left part would hold one element and the text would say that nothing
// follows, since 1 is not smaller than 1. The flags select the sentences and must agree with these
// comparisons.
QString PredictionQuestion::CallsReason(const CallState &call, bool left, bool right)
{
    const QString a = Number(call.GrenzeL);
    const QString b = Number(call.GrenzeR);
    const QString i = Number(call.PosL);
    const QString j = Number(call.PosR);
    const QString leftReason = left
        ? Tr(QT_TRANSLATE_NOOP("PredictionQuestion",
                               "folgt QuickSort(%1,%2), denn %1 ist kleiner als PosR = %2."))
              .arg(a, j)
        : Tr(QT_TRANSLATE_NOOP("PredictionQuestion",
                               "folgt nichts, denn %1 ist nicht kleiner als PosR = %2."))
              .arg(a, j);
    const QString rightReason = right
        ? Tr(QT_TRANSLATE_NOOP("PredictionQuestion",
                               "folgt QuickSort(%1,%2), denn PosL = %1 ist kleiner als %2."))
              .arg(i, b)
        : Tr(QT_TRANSLATE_NOOP("PredictionQuestion",
                               "folgt nichts, denn PosL = %1 ist nicht kleiner als %2."))
              .arg(i, b);
    // Each half is already translated and filled in, so the frame only joins two finished
    // sentences.
    return Tr(QT_TRANSLATE_NOOP("PredictionQuestion", "Links %1 Rechts %2"))
        .arg(leftReason, rightReason);
}

// The calls that begin one level below the call before it returns, which it
// has once a call of its own level or above begins, or the run ends.
PredictionQuestion::CallsMade PredictionQuestion::NestedCallsAfter(const QList<WalkPause> &pauses,
                                                                   qint32 index)
{
    const qint32 level = pauses.at(index).Call.Ebene;
    CallsMade made;
    // The pause at `index` belongs to the asking call itself, so the search starts behind it.
    for (qint32 later = index + 1; later < pauses.size(); ++later) {
        const WalkPause &pause = pauses.at(later);
        if (!pause.Step.BeginsCall())
            continue;
        // Without this stop, a left call on level 2 would also be credited with the level 3 calls
        // made by its sibling, the right call on level 2.
        if (pause.Call.Ebene <= level)
            break;
        // Deeper beginnings are calls made by the nested calls, not by this one, and are passed
        // over.
        if (pause.Call.Ebene == level + 1) {
            // The flags accumulate, so a left call already found is kept when the right call turns
            // up later.
            made.left = made.left || pause.Step.Kind == StepKind::LeftCallFollows;
            made.right = made.right || pause.Step.Kind == StepKind::RightCallFollows;
        }
    }
    // If the run ends first, what was found so far stands; with nothing found, the answer is
    // "Keine".
    return made;
}

std::optional<PredictionQuestion> PredictionQuestion::At(const QList<WalkPause> &pauses,
                                                         qint32 index)
{
    // The loop's own end asks about nested calls, and the end of the right scan asks about the
    // exchange because the left scan has stopped before it.
    const WalkPause &pause = pauses.at(index);
    switch (pause.Step.Kind) {
    case StepKind::LeftScanBegins:
        return ScanStop(Kind::LeftStop, pause.Call,
                        ScanEnd(pauses, index, StepKind::LeftScanEnds).Call);
    case StepKind::RightScanBegins:
        return ScanStop(Kind::RightStop, pause.Call,
                        ScanEnd(pauses, index, StepKind::RightScanEnds).Call);
    case StepKind::RightScanEnds:
        // The answer is read from the following pause, so the last pause of a list asks nothing.
        if (index + 1 < pauses.size())
            return Exchange(pause.Call, pauses.at(index + 1));
        break;
    case StepKind::LoopEnds:
        return NestedCalls(pauses, index);
    default:
        break;
    }
    // All other steps leave the learner without a question.
    return std::nullopt;
}
