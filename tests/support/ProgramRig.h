#pragma once

#include "HandshakePoint.h"
#include "TFeld.h"
#include "WalkRecorder.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TAboutBox;
class TfrmEinstell;
class TfrmMain;

// The three windows as the program creates them, the main window shown
// offscreen, with the global form references set for as long as the rig
// lives. The one stand-in for the program in the tests of the windows.
// Everything the learner sees of one moment of a run in the main window.
struct WindowView
{
    qint32 line = -1;
    QString explanation;
    QString counter;
    QString nextCaption;
    bool nextEnabled = false;
    bool settingsEnabled = false;
    bool backEnabled = false;
    bool forwardEnabled = false;
    bool timerActive = false;
    QImage picture;
};

// What differs between two views, in words; empty when nothing does.
QString Difference(const WindowView &seen, const WindowView &expected);

class ProgramRig
{
public:
    ProgramRig();
    ~ProgramRig();

    TfrmMain &Main() const { return *mainWindow; }
    TfrmEinstell &Settings() const { return *settings; }
    TAboutBox &About() const { return *about; }

    // Opens the settings dialog with the main window's button and runs
    // `whileOpen` once it is active. A dialog still open afterwards is closed
    // as the window system closes it. Returns the dialog's result.
    int OpenSettings(const std::function<void(TfrmEinstell &)> &whileOpen);
    // The values, count and pacing confirmed through the settings dialog.
    void Confirm(const TFeld &values, qint32 count, bool automatic);

    // What the run session's probes tell, from now on; set while no run is
    // under way. The handshake's probe is told on the worker's thread too.
    void SetHandshakeProbe(HandshakeProbe probe);
    void SetReplayProbe(std::function<void()> probe);

    // One press of the step button, and the next pause (or the end of the run).
    bool ClickNextAndWait();
    // The worker's next pause, or the end of its run.
    bool WaitForPauseOrEnd();
    // Presses the step button until the run has ended. Returns the step on
    // view at each pause, in order; nothing if the run did not end.
    QList<StepView> RunThrough();
    // The listing line and explanation on view.
    StepView OnView() const;
    // The same with everything else the window shows of the moment.
    WindowView Window() const;
    qint32 SelectedLine() const;
    QString Explanation() const;
    bool RunFinished() const;

private:
    // Declared before the windows, whose session tells them until it goes.
    HandshakeProbe handshakeProbe;
    std::function<void()> replayProbe;
    std::unique_ptr<TfrmMain> mainWindow;
    std::unique_ptr<TfrmEinstell> settings;
    std::unique_ptr<TAboutBox> about;
};

// The step timer's interval, as the settings' OK would set it, with the
// automatic mode left as it is.
void SetInterval(TfrmMain &main, int intervalMs);
