#include "PredictionQuestion.h"

#include "WalkTexts.h"

using namespace WalkTexts;

namespace {

QString Number(qint32 value)
{
    return QString::number(value);
}

QString Element(const CallState &call, qint32 position)
{
    return QStringLiteral("F[%1] = %2").arg(position).arg(call.F[position]);
}

// The pause that ends the scan begun at pause `from`: the walk says
// "Element gehört in die andere Teilmenge" on the scan's line there.
const WalkPause &ScanEnd(const QList<WalkPause> &pauses, qint32 from)
{
    const qint32 line = pauses.at(from).Line;
    for (qint32 index = from + 1; index < pauses.size(); ++index) {
        if (pauses.at(index).Line == line && pauses.at(index).Text == BelongsOther)
            return pauses.at(index);
    }
    Q_ASSERT_X(false, "PredictionQuestion", "a scan without its end");
    return pauses.at(from);
}

// One button per position of the call, named after the element there.
PredictionQuestion PositionQuestion(const CallState &call, qint32 stop)
{
    PredictionQuestion question;
    question.FirstPosition = call.GrenzeL;
    for (qint32 position = call.GrenzeL; position <= call.GrenzeR; ++position)
        question.Answers.append({Number(position), Element(call, position)});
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
    const bool left = kind == PredictionQuestion::Kind::LeftStop;
    const qint32 stop = left ? stopped.PosL : stopped.PosR;
    PredictionQuestion question = PositionQuestion(asked, stop);
    question.Asks = kind;
    const QString scan = left ? QStringLiteral("PosL") : QStringLiteral("PosR");
    question.Text = QStringLiteral("Bei welchem Element bleibt %1 stehen?").arg(scan);
    question.Reason
        = QStringLiteral("%1 bleibt bei %2 stehen, denn %3 ist nicht %4 als das Pivotelement %5.")
              .arg(scan, Element(stopped, stop), Number(stopped.F[stop]),
                   left ? QStringLiteral("kleiner") : QStringLiteral("größer"),
                   Number(stopped.Pivot));
    return question;
}

// Asked where both scans have stopped; the next pause shows whether the walk
// exchanged.
PredictionQuestion Exchange(const CallState &call, const WalkPause &next)
{
    const bool exchanged = next.Line == Line::Exchange;
    PredictionQuestion question
        = WordQuestion({QStringLiteral("Ja"), QStringLiteral("Nein")}, exchanged ? 0 : 1);
    question.Asks = PredictionQuestion::Kind::Exchange;
    question.Text = QStringLiteral("Werden jetzt zwei Elemente vertauscht?");
    const QString i = Number(call.PosL);
    const QString j = Number(call.PosR);
    question.Reason = exchanged
        ? QStringLiteral("PosL = %1 ist nicht größer als PosR = %2, also werden F[%1] und "
                         "F[%2] vertauscht.")
              .arg(i, j)
        : QStringLiteral("PosL = %1 ist größer als PosR = %2, also wird nichts vertauscht.")
              .arg(i, j);
    return question;
}

// Asked where the loop has ended: the call's bounds and the positions where
// its scans stood decide both nested calls, as the walk's last lines do.
PredictionQuestion NestedCalls(const CallState &call)
{
    const bool left = call.GrenzeL < call.PosR;
    const bool right = call.PosL < call.GrenzeR;
    PredictionQuestion question
        = WordQuestion({QStringLiteral("Keine"), QStringLiteral("Nur links"),
                        QStringLiteral("Nur rechts"), QStringLiteral("Beide")},
                       (left ? 1 : 0) + (right ? 2 : 0));
    question.Asks = PredictionQuestion::Kind::NestedCalls;
    question.Text = QStringLiteral("Für welche Teilmengen folgt ein neuer Aufruf?");
    const QString a = Number(call.GrenzeL);
    const QString b = Number(call.GrenzeR);
    const QString i = Number(call.PosL);
    const QString j = Number(call.PosR);
    const QString leftReason = left
        ? QStringLiteral("folgt QuickSort(%1,%2), denn %1 ist kleiner als PosR = %2.").arg(a, j)
        : QStringLiteral("folgt nichts, denn %1 ist nicht kleiner als PosR = %2.").arg(a, j);
    const QString rightReason = right
        ? QStringLiteral("folgt QuickSort(%1,%2), denn PosL = %1 ist kleiner als %2.").arg(i, b)
        : QStringLiteral("folgt nichts, denn PosL = %1 ist nicht kleiner als %2.").arg(i, b);
    question.Reason
        = QStringLiteral("Links ") + leftReason + QStringLiteral(" Rechts ") + rightReason;
    return question;
}

} // namespace

QString PredictionQuestion::Feedback(qint32 chosen) const
{
    return (chosen == RightAnswer ? QStringLiteral("Richtig! ") : QStringLiteral("Leider nicht. "))
        + Reason;
}

std::optional<PredictionQuestion> PredictionQuestion::At(const QList<WalkPause> &pauses,
                                                         qint32 index)
{
    const WalkPause &pause = pauses.at(index);
    if (pause.Line == Line::LeftScan && pause.Text == LeftScanBegins)
        return ScanStop(Kind::LeftStop, pause.Call, ScanEnd(pauses, index).Call);
    if (pause.Line == Line::RightScan && pause.Text == RightScanBegins)
        return ScanStop(Kind::RightStop, pause.Call, ScanEnd(pauses, index).Call);
    if (pause.Line == Line::RightScan && pause.Text == BelongsOther && index + 1 < pauses.size())
        return Exchange(pause.Call, pauses.at(index + 1));
    if (pause.Line == Line::Until)
        return NestedCalls(pause.Call);
    return std::nullopt;
}
