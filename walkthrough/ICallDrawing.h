#pragma once

#include "CallState.h"
#include "PanelFrame.h"

// The picture of the recursion. DoDrawCallPanel and ShowDrawn run on the UI
// thread while the worker waits for them; the other three run on the worker
// thread and take the surface's lock themselves.
class ICallDrawing
{
public:
    virtual ~ICallDrawing() = default;

    virtual void DoDrawCallPanel(const PanelFrame &panel) = 0;
    virtual void DrawValues(const CallState &call) = 0;
    virtual void DrawPivot(const CallState &call) = 0;
    virtual void DrawMarkers(const CallState &call) = 0;
    // At each pause: what the worker drew for the step is complete, and the
    // view may show it. Asking from here rather than from the worker keeps
    // every hand-over between the threads inside the worker's handshake.
    virtual void ShowDrawn() = 0;
};
