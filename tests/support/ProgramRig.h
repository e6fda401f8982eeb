#pragma once

#include "TFeld.h"
#include "WalkRecorder.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TAboutBox;
class TfrmEinstell;
class TfrmMain;

// The three windows as the program creates them, shown offscreen, with the
// global form references set for as long as the rig lives.
class ProgramRig
{
public:
    ProgramRig();
    ~ProgramRig();

    TfrmMain &Main() const { return *mainWindow; }
    TfrmEinstell &Settings() const { return *settings; }
    TAboutBox &About() const { return *about; }

    // Opens the settings dialog with its button, runs `whileOpen` inside its
    // modal loop, and leaves it with "OK" (or, if `confirm` is false, with
    // the window system's close).
    void UseSettings(const std::function<void()> &whileOpen, bool confirm = true);
    // The values, count and pacing confirmed through the settings dialog.
    void Confirm(const TFeld &values, qint32 count, bool automatic);

    // One press of the step button, and the next pause (or the end of the run).
    bool ClickNextAndWait();
    // The worker's next pause, or the end of its run.
    bool WaitForPauseOrEnd();
    // The listing line and explanation on view.
    StepView OnView() const;
    qint32 SelectedLine() const;
    QString Explanation() const;
    bool RunFinished() const;

private:
    std::unique_ptr<TfrmMain> mainWindow;
    std::unique_ptr<TfrmEinstell> settings;
    std::unique_ptr<TAboutBox> about;
};
