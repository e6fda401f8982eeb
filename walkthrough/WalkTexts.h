#pragma once

#include <QString>

// The listing lines the walk selects and the explanations it shows, word for
// word as the learner reads them (misspellings and trailing blanks included).
namespace WalkTexts {

namespace Line {
constexpr qint32 ProcedureHead = 2;
constexpr qint32 ChoosePivot = 7;
constexpr qint32 StartScans = 8;
constexpr qint32 Repeat = 9;
constexpr qint32 LeftScan = 10;
constexpr qint32 RightScan = 11;
constexpr qint32 Exchange = 14;
constexpr qint32 MoveBoth = 15;
constexpr qint32 Until = 17;
constexpr qint32 LeftCall = 18;
constexpr qint32 RightCall = 19;
constexpr qint32 End = 20;
} // namespace Line

inline const QString FirstCall
    = QStringLiteral("Quicksort wird das erste mal aufgerufen, die Arbeit beginnt ");
inline const QString Sorted = QStringLiteral("Array wurde komplett sortier !!!! ");
inline const QString ScansBegin
    = QStringLiteral("Linke und rechte Teilmenge beginnen mit je einem Element");
inline const QString LoopBegins = QStringLiteral("Beginn der äußeren (repeat - until) Schleife.");
inline const QString LeftScanBegins
    = QStringLiteral("Ausdehnungsschleife für die linke Teilmenge beginnt");
inline const QString BelongsLeft = QStringLiteral("Element gehört in die linke Teilmenge");
inline const QString LeftGrown = QStringLiteral("Linke Teilmenge ausgedehnt");
inline const QString BelongsOther = QStringLiteral("Element gehört in die andere Teilmenge");
inline const QString RightScanBegins
    = QStringLiteral("Ausdehnungsschleife für die rechte Teilmenge beginnt");
inline const QString BelongsRight = QStringLiteral("Element gehört in die rechte Teilmenge");
inline const QString RightGrown = QStringLiteral("Rechte Teilmenge ausgedehnt");
inline const QString Exchanged = QStringLiteral("Elemente werden ausgetauscht");
inline const QString BothGrown = QStringLiteral("Beide Teilmenge werden ausgedehnt");
inline const QString LoopEnds = QStringLiteral(
    "Teilmenge grenzen aneinander oder überschneiden sich => äußere Schleife endet");
inline const QString LeftSorted
    = QStringLiteral("Linke Teilmenge schon sortiert => kein erneuter Aufruf von Quicksort");
inline const QString RightSorted
    = QStringLiteral("Rechte Teilmenge schon sortiert => kein erneuter Aufruf von Quicksort");

// QuickSort(2,3)
QString PanelCaption(qint32 grenzeL, qint32 grenzeR);
// Pivotelement = 5 (the label in a call's panel)
QString PivotLabel(qint32 pivot);
// Als Pivotelement wurde F[2] ausgwählt (1)
QString PivotChosen(qint32 position, qint32 pivot);
// Es folgt der Aufruf Quicksort (1,2) für die linke Teilmenge
QString LeftCallFollows(qint32 grenzeL, qint32 posR);
// Es folgt der Aufruf Quicksort (2,3) für die rechte Teilmenge
QString RightCallFollows(qint32 posL, qint32 grenzeR);

} // namespace WalkTexts
