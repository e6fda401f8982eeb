#pragma once

#include <QObject>

class QCheckBox;
class RunSession;

// "Automatisch fortfahren" of the "Lernhilfen" column: it shows the walk's
// automatic mode and switches it, so a teacher can pause an automatic run,
// discuss it, and let it go on.
//
// UI thread only.
class AutomaticChoice : public QObject
{
    Q_OBJECT

public:
    AutomaticChoice(RunSession &session, QCheckBox &box);

private:
    void ShowState();

    RunSession &session;
    QCheckBox &box;
};
