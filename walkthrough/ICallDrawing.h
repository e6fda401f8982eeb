#pragma once

#include "IWalkDrawing.h"
#include "PanelFrame.h"

// The whole picture of the recursion, as the worker's UI side uses it: what
// the walk draws, and in addition a new call's panel and the moment a step
// is complete. DoDrawCallPanel and ShowDrawn run on the UI thread while the
// worker waits for them.
class ICallDrawing : public IWalkDrawing
{
public:
    virtual void DoDrawCallPanel(const PanelFrame &panel) = 0;
    // At each pause: what the worker drew for the step is complete, and the
    // view may show it. Asking from here rather than from the worker keeps
    // every hand-over between the threads inside the worker's handshake.
    virtual void ShowDrawn() = 0;
};
