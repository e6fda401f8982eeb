#pragma once

#include <QObject>
#include <QRandomGenerator>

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

private:
    void Choose(int entry);
    void ShowState();
    void ShowOwnValues();

    RunSession &session;
    QComboBox &box;
    Announcer &voice;
    QRandomGenerator random;
};
