#pragma once

#include "CallState.h"
#include "PanelFrame.h"

// The picture of the recursion. DoDrawCallPanel runs on the UI thread while
// the worker waits for it; the other three run on the worker thread and take
// the surface's lock themselves.
class ICallDrawing
{
public:
    virtual ~ICallDrawing() = default;

    virtual void DoDrawCallPanel(const PanelFrame &panel) = 0;
    virtual void DrawValues(const CallState &call) = 0;
    virtual void DrawPivot(const CallState &call) = 0;
    virtual void DrawMarkers(const CallState &call) = 0;
};
