#pragma once

#include <QObject>

class QScreen;
class QWidget;
class RunSession;
class TCanvas;

// Keeps the run's picture at the device pixel ratio of the screen a window
// is on: when the window comes to a screen of another ratio, the surface and
// the picture on view are drawn again at that ratio, at once while the walk
// stands still, else at its next pause, when the worker waits and no longer
// draws on the surface.
//
// UI thread only.
class RatioFollower : public QObject
{
    Q_OBJECT

public:
    // `surface` is the surface the session's worker draws on.
    RatioFollower(RunSession &session, const TCanvas &surface, QWidget &window);

    // The window is shown: its ratio now, and from now on that of each
    // screen it moves to. Before anything is drawn the surface takes the
    // ratio without a bitmap.
    void Follow();

private:
    void ScreenChanged(QScreen *screen);
    void Apply();

    RunSession &session;
    const TCanvas &surface;
    QWidget &window;
    qreal wanted = 1;
};
