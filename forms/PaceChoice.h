#pragma once

#include <QObject>

class QCheckBox;
class QComboBox;
class QLabel;
class RunSession;

// The pace of a lesson, in the "Lernhilfen" column: "Schrittweite", how far
// "Schritt vor" and "Schritt zurück" go, and "Automatisch fortfahren", the
// walk's automatic mode, so a teacher can skip to the next partition or
// call, or pause an automatic run, discuss it, and let it go on.
//
// UI thread only.
class PaceChoice : public QObject
{
    Q_OBJECT

public:
    PaceChoice(RunSession &session, QLabel &sizeLabel, QComboBox &size, QCheckBox &automatic);

private:
    void ShowState();
    void Choose();

    RunSession &session;
    QComboBox &size;
    QCheckBox &automatic;
};
