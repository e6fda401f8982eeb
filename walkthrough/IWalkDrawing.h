#pragma once

#include "CallState.h"

// What the walk draws of a call while it works it out: its values, its pivot
// and the markers of its two subsets. The worker calls these on its own
// thread; an implementation takes whatever lock its surface needs.
class IWalkDrawing
{
public:
    virtual ~IWalkDrawing() = default;

    virtual void DrawValues(const CallState &call) = 0;
    virtual void DrawPivot(const CallState &call) = 0;
    virtual void DrawMarkers(const CallState &call) = 0;
};
