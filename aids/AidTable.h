#pragma once

#include "AidQuestion.h"
#include "RunLookAhead.h"

// One aid as a table: at which pauses of a run it asks what, and how its
// score reads. A round (AidRound) asks from it; an aid more is a table more.
struct AidTable
{
    Aid Of = Aid::None;
    // The questions asked in turn at pause `index` (from 0) of the run whose
    // pauses are `pauses`; none where that pause asks nothing.
    /* 0 <= index < pauses.size() */
    QList<AidQuestion> (*At)(const QList<WalkPause> &pauses, qint32 index) = nullptr;
    // Asking its question clears the feedback to the answer before; else the
    // feedback stays for the learner to finish reading.
    bool ClearsFeedback = false;
    // The score over the questions answered, each counted by its first
    // answer: its translation context and its text, with %1 right of %2.
    const char *ScoreContext = nullptr;
    const char *ScoreText = nullptr;

    // "Vorhersagen abfragen": where the walk goes next, asked at the pauses
    // before a scan stops, an exchange and the nested calls.
    static const AidTable &Predictions();
    // "Selbst zerlegen": the partition's decisions that follow a pause,
    // which the learner makes in the walk's place.
    static const AidTable &Decisions();
    // "Rekursion verfolgen": once a call's loop has ended, which parts get a
    // call, their bounds and who goes on, asked in turn in the walk's place.
    static const AidTable &Recursion();
};
