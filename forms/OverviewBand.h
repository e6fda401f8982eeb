#pragma once

#include <QObject>

class QLabel;
class QSlider;
class RunSession;

// The controls of the "Überblick" band that follow the entry on view.
struct OverviewControls
{
    QSlider *step = nullptr; // "Schritt"
    QLabel *comparisons = nullptr; // "Vergleiche: c"
    QLabel *exchanges = nullptr; // "Vertauschungen: s"
    QLabel *calls = nullptr; // "Aufrufe: k"
    QLabel *depth = nullptr; // "Tiefe: d"
    QLabel *array = nullptr; // "Feld F: 1 4 6 [10 11]"
};

// The step slider, the counters and the run's array in the "Überblick"
// band. The slider's value is the entry on view, from 1, and moving it shows
// that entry, as going back and forth does; the counters count up to that
// entry, and the array is shown as that entry has it, the part of its call
// in brackets.
//
// UI thread only.
class OverviewBand : public QObject
{
    Q_OBJECT

public:
    OverviewBand(RunSession &session, const OverviewControls &controls);

private:
    // Usable as the session says.
    void ShowSliderState();
    // Over the entries the run has reached, at the one on view.
    void ShowSlider();
    void ShowCounters();
    void ShowArray();
    // Any change of the slider's value, by mouse, keys or an assistive
    // technology, that the session did not make itself.
    void SliderMoved(int value);

    RunSession &session;
    const OverviewControls controls;
};
