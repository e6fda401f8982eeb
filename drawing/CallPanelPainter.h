#pragma once

#include "ICallDrawing.h"
#include "SystemColors.h"

#include <QFont>
#include <QList>
#include <QRect>

class TCanvas;

// Draws every call of the walk as a panel on the surface: frame, title bar
// and caption, values with their positions, the pivot label and the markers
// of the two subsets. Nothing is ever cleared: later drawing covers earlier.
//
// The routines rely on the canvas state that the routine before left: the
// first caption after start takes the listing's text colour that ClearDrawing
// set, every later one the button text colour that DrawValues or DrawMarkers
// left; the pivot label takes the colours DrawValues left.
//
// ClearDrawing and DoDrawCallPanel run on the UI thread while the worker
// waits and take no lock; each tells the canvas's viewers that it has
// changed. DrawValues, DrawPivot and DrawMarkers run on the worker thread,
// each inside one bracket of the canvas lock, and tell no one: the viewers
// learn of their drawing at the pause that follows (ShowDrawn, UI thread).
class CallPanelPainter : public ICallDrawing
{
public:
    // Takes the desktop's colours as they are now: construct on the UI thread.
    explicit CallPanelPainter(TCanvas &canvas);

    // UI thread, once, before the worker exists: the empty surface, with the
    // listing's font as the font of every text drawn on it.
    void ClearDrawing(const QFont &listingFont);
    // UI thread, while the worker waits: the surface as high as a run's
    // panels reach (see RunSurface), its new rows in the face colour.
    void FitSurface(qint32 height);

    void DoDrawCallPanel(const PanelFrame &panel) override;
    // After a panel, and again after each exchange of the same call: the
    // values row is repainted so that a changed cell shows its new value only.
    void DrawValues(const CallState &call) override;
    void DrawPivot(const CallState &call) override;
    void DrawMarkers(const CallState &call) override;
    void ShowDrawn() override;

    // What the painter remembers of its own drawing. A painter that recalls
    // it, over an exact copy of the surface and its canvas state, draws on
    // exactly as this one would. Read it under the canvas lock.
    QList<QRect> Memory() const { return valueBoxes; }
    void Recall(const QList<QRect> &memory) { valueBoxes = memory; }

private:
    QColor Color(SystemColors::TColor color) const { return colors[color]; }
    void EraseValues();

    TCanvas &canvas;
    const SystemColors::ColorTable colors;
    // The boxes of the values drawn since the last panel, all of the call
    // whose panel that was: a call draws its values only between its own
    // panel and its children's. Written under the canvas lock; the panel's
    // hand-over orders the UI thread's reset after the worker's writes.
    QList<QRect> valueBoxes;
};
