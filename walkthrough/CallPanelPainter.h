#pragma once

#include "ICallDrawing.h"

#include <QFont>

class TCanvas;

// Draws every call of the walk as a panel on the surface: frame, title bar
// and caption, values with their positions, the pivot label and the markers
// of the two subsets.
class CallPanelPainter : public ICallDrawing
{
public:
    explicit CallPanelPainter(TCanvas &canvas);

    // UI thread, once, before the worker exists: the empty surface, with the
    // listing's font as the font of every text drawn on it.
    void ClearDrawing(const QFont &listingFont);

    void DoDrawCallPanel(const PanelFrame &panel) override;
    void DrawValues(const CallState &call) override;
    void DrawPivot(const CallState &call) override;
    void DrawMarkers(const CallState &call) override;

private:
    TCanvas &canvas;
};
