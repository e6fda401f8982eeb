#pragma once

#include "RunHistory.h"

#include <QObject>

class TfrmMain;

// Going back through a run, in the "Lernhilfen" column: "Schritt zurück",
// "Schritt vor", the step counter and "Bild kopieren".
//
// The main window tells it what the walk does: a run starts, a step is
// announced, a pause or the end is on view, the walk is let go on. It keeps
// the run's history and decides which entry is on view. While an older entry
// is on view the window looks like a paused run with its timer stopped; when
// the newest is on view again, the window's state at that moment returns.
// The worker waits at its pause (or between runs) all the while and is never
// asked for anything: looking back only changes what is on view.
//
// UI thread only.
class HistoryNavigator : public QObject
{
    Q_OBJECT

public:
    // `painter` draws the walk on `surface`, the surface that the window shows.
    HistoryNavigator(TfrmMain &window, TCanvas &surface, const CallPanelPainter &painter);

    // Before the worker is asked to start a run over `run`.
    void RunStarts(const ValueSet &run);
    // The worker's hand-overs, in the order it makes them.
    void StepAnnounced(qint32 line, const QString &text);
    void PauseShown(const CallState &call);
    void RunFinished();
    // The learner has let the walk go on (button or tick).
    void WalkGoesOn();

    // The step button: while an older entry is on view it shows the next
    // entry and returns true; otherwise it leaves the press to the walk.
    bool ShowNextOlder();

    bool LookingBack() const;
    RunHistory &Entries() { return history; }

protected:
    // Keeps "Schritt vor" usable exactly where the step button is.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // "Schritt zurück": the entry before the one on view. Its button is
    // usable only while the walk stands still and an earlier entry exists.
    void StepBack();
    // "Bild kopieren": the picture on view, to the clipboard as an image.
    void CopyPicture();

    enum class Showing {
        Live, // the walk has just put it on view itself
        Older, // looked back at
        NewestAgain, // the newest, after looking back
    };
    void PutOnView(qint32 index, Showing showing);
    void ShowAsPaused();
    void RestoreStateOf(const HistoryEntry &newest);
    void UpdateControls();
    QString CounterText() const;
    TCanvas &PictureOnView();

    TfrmMain &window;
    TCanvas &surface;
    RunHistory history;
    // The last step the walk announced: the one on view at its next pause.
    qint32 announcedLine = -1;
    QString announcedText;
    // The worker waits at a pause or the run has ended: nothing moves on view.
    bool walkStill = false;
};
