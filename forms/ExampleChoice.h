#pragma once

#include <QObject>
#include <QRandomGenerator>

#include "TFeld.h"

class Announcer;
class QComboBox;
class RunSession;

// The combo box "Beispielwerte" of the "Überblick" band: ready values for
// the next run, for the count the settings hold, handed over as the
// settings' OK would. It is usable exactly while the settings are. The entry
// the learner chooses is said to a screen reader, which hears no change of a
// closed box.
//
// UI thread only.
class ExampleChoice : public QObject
{
    Q_OBJECT

public:
    ExampleChoice(RunSession &session, QComboBox &box, Announcer &voice);

    // The settings may have changed the values: once they differ from the
    // ones chosen here, the box shows "Eigene Werte" again.
    void SettingsClosed();

private:
    void Choose(int entry);
    void ShowState();

    RunSession &session;
    QComboBox &box;
    Announcer &voice;
    QRandomGenerator random;
    // What the box's entry on view set, while it is not "Eigene Werte".
    ValueSet chosen;
};
