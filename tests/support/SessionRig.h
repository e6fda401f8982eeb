#pragma once

#include "CallPanelPainter.h"
#include "RunSession.h"
#include "TCanvas.h"
#include "TFeld.h"

// A run session as the main window holds it, without any window: the
// surface cleared with the listing's font and the worker created.
class SessionRig
{
public:
    SessionRig();
    ~SessionRig();

    // The settings' OK over `run` as the settings' values: the next run's
    // values and count, and the pacing.
    void Confirm(const ValueSet &run, bool automatic, int intervalMs = 60000);

    // One go-on, and the walk no longer working: the next pause, or the end,
    // or at once where the go-on starts nothing.
    bool GoOnAndWait();
    // Goes on until entry `index` (from 0) is the newest of the run.
    bool WalkTo(qint32 index);
    // Goes on until the run has ended.
    bool RunToEnd();

    TCanvas canvas;
    CallPanelPainter painter;
    RunSession session;
};
