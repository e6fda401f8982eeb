/*
 * Turns a step into its German source text and passes that through Qt's translation at the moment
 * of asking, so a translator installed later affects the next request. Kinds whose text names
 * numbers are handled in Explanation, which fills in A and B; the others get their literal from
 * FixedExplanation.
 */
#include "WalkTexts.h"

#include <QCoreApplication>

namespace WalkTexts {

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks, because translations are looked
// up by context and source text together; without a match Qt returns the source text.
QString Translated(const char *text)
{
    return QCoreApplication::translate("WalkTexts", text);
}

// The explanations that name no number.
const char *FixedExplanation(StepKind kind)
{
    // QT_TRANSLATE_NOOP only marks a literal for extraction and yields it unchanged; the
    // translation itself happens in the caller. The literals must stay inside the macro, or the
    // extraction tool would not find them.
    switch (kind) {
    case StepKind::FirstCall:
        return QT_TRANSLATE_NOOP("WalkTexts",
                                 "Quicksort wird das erste mal aufgerufen, die Arbeit beginnt ");
    case StepKind::ScansBegin:
        return QT_TRANSLATE_NOOP("WalkTexts",
                                 "Linke und rechte Teilmenge beginnen mit je einem Element");
    case StepKind::LoopBegins:
        return QT_TRANSLATE_NOOP("WalkTexts", "Beginn der äußeren (repeat - until) Schleife.");
    case StepKind::LeftScanBegins:
        return QT_TRANSLATE_NOOP("WalkTexts",
                                 "Ausdehnungsschleife für die linke Teilmenge beginnt");
    case StepKind::BelongsLeft:
        return QT_TRANSLATE_NOOP("WalkTexts", "Element gehört in die linke Teilmenge");
    case StepKind::LeftGrown:
        return QT_TRANSLATE_NOOP("WalkTexts", "Linke Teilmenge ausgedehnt");
    // One wording serves both scans, as "the other part" is relative to the side being scanned.
    case StepKind::LeftScanEnds:
    case StepKind::RightScanEnds:
        return QT_TRANSLATE_NOOP("WalkTexts", "Element gehört in die andere Teilmenge");
    case StepKind::RightScanBegins:
        return QT_TRANSLATE_NOOP("WalkTexts",
                                 "Ausdehnungsschleife für die rechte Teilmenge beginnt");
    case StepKind::BelongsRight:
        return QT_TRANSLATE_NOOP("WalkTexts", "Element gehört in die rechte Teilmenge");
    case StepKind::RightGrown:
        return QT_TRANSLATE_NOOP("WalkTexts", "Rechte Teilmenge ausgedehnt");
    case StepKind::Exchanged:
        return QT_TRANSLATE_NOOP("WalkTexts", "Elemente werden ausgetauscht");
    case StepKind::BothGrown:
        return QT_TRANSLATE_NOOP("WalkTexts", "Beide Teilmenge werden ausgedehnt");
    case StepKind::LoopEnds:
        return QT_TRANSLATE_NOOP(
            "WalkTexts",
            "Teilmenge grenzen aneinander oder überschneiden sich => äußere Schleife endet");
    case StepKind::LeftSorted:
        return QT_TRANSLATE_NOOP(
            "WalkTexts", "Linke Teilmenge schon sortiert => kein erneuter Aufruf von Quicksort");
    case StepKind::RightSorted:
        return QT_TRANSLATE_NOOP(
            "WalkTexts", "Rechte Teilmenge schon sortiert => kein erneuter Aufruf von Quicksort");
    case StepKind::RunEnds:
        return QT_TRANSLATE_NOOP("WalkTexts", "Array wurde komplett sortier !!!! ");
    // Listed without a text instead of under a default, so that a compiler can still warn about a
    // kind that was forgotten here.
    case StepKind::PivotChosen:
    case StepKind::LeftCallFollows:
    case StepKind::RightCallFollows:
        break;
    }
    // Explanation deals with the three kinds above itself and so does not ask for their text here.
    return nullptr;
}

} // namespace

QString Explanation(const WalkStep &step)
{
    switch (step.Kind) {
    case StepKind::PivotChosen:
        // Translated before the numbers go in, since the lookup needs the text with its place
        // markers. With A = 3 and B = 7 the result reads "F[3] ausgwählt (7)"; a translation may
        // put %1 and %2 in another order.
        return Translated(
                   QT_TRANSLATE_NOOP("WalkTexts", "Als Pivotelement wurde F[%1] ausgwählt (%2)"))
            .arg(step.A)
            .arg(step.B);
    // A and B are the bounds of the nested call: A = 1 and B = 4 give "Quicksort (1,4)".
    case StepKind::LeftCallFollows:
        return Translated(QT_TRANSLATE_NOOP(
                              "WalkTexts",
                              "Es folgt der Aufruf Quicksort (%1,%2) für die linke Teilmenge"))
            .arg(step.A)
            .arg(step.B);
    case StepKind::RightCallFollows:
        return Translated(QT_TRANSLATE_NOOP(
                              "WalkTexts",
                              "Es folgt der Aufruf Quicksort (%1,%2) für die rechte Teilmenge"))
            .arg(step.A)
            .arg(step.B);
    // A new kind whose text names numbers needs a case of its own above; here its place markers
    // would stay in the text unfilled.
    default:
        return Translated(FixedExplanation(step.Kind));
    }
}

QString PivotLabel(qint32 pivot)
{
    // The literal stands directly in the translate call, where the extraction tool finds it
    // without a separate mark.
    return QCoreApplication::translate("WalkTexts", "Pivotelement = %1").arg(pivot);
}

} // namespace WalkTexts
