/*
 * Binds the painter to its canvas by reference, without owning or copying it, so the canvas must
 * outlive the painter.
 */
#include "CallPanelPainter.h"

#include "TCanvas.h"

CallPanelPainter::CallPanelPainter(TCanvas &canvas)
    : canvas(canvas)
{
}

void CallPanelPainter::ClearDrawing(const QFont &)
{
}

void CallPanelPainter::DoDrawCallPanel(const PanelFrame &)
{
}

void CallPanelPainter::DrawValues(const CallState &)
{
}

void CallPanelPainter::DrawPivot(const CallState &)
{
}

void CallPanelPainter::DrawMarkers(const CallState &)
{
}
