#include "CallPanelPainter.h"

#include "CallGeometry.h"
#include "LegacyFonts.h"
#include "TCanvas.h"
#include "WalkTexts.h"

#include <mutex>

using namespace CallGeometry;
using namespace SystemColors;

namespace {

// 10 points and, for the pivot label only, 9 points at 96 dots per inch.
constexpr int kTextPixels = 13;
constexpr int kPivotLabelPixels = 12;

const QString kLeftBracketText = QStringLiteral("[");
const QString kLeftSubsetText = QStringLiteral("x  ");
const QString kLeftEndText = QStringLiteral("L ]");
const QString kRightStartText = QStringLiteral("[R");
const QString kRightSubsetText = QStringLiteral("  y");
const QString kRightBracketText = QStringLiteral("  ]");

qint32 AnchorOf(const CallState &call, qint32 i)
{
    return Anchor(call.X, call.AnzWerte, i);
}

qint32 LeftOf(const CallState &call)
{
    return PanelLeft(call.X, call.AnzWerte, call.GrenzeL);
}

} // namespace

CallPanelPainter::CallPanelPainter(TCanvas &canvas)
    : canvas(canvas)
    , colors(ColorTable::Current())
{
}

void CallPanelPainter::ClearDrawing(const QFont &listingFont)
{
    canvas.SetFont(LegacyFonts::Resolve(listingFont));
    canvas.SetFontColor(Color(clWindowText));
    canvas.SetBrushColor(Color(clBtnFace));
    canvas.SetPenColor(Color(clBlack));
    canvas.FillRect(canvas.Rect());
    canvas.NotifyChanged();
}

void CallPanelPainter::FitSurface(qint32 height)
{
    canvas.SetHeight(height, Color(clBtnFace).rgb());
}

// The caption keeps whatever font colour the canvas holds (see the class).
void CallPanelPainter::DoDrawCallPanel(const PanelFrame &panel)
{
    valueBoxes.clear();
    canvas.SetBrushColor(Color(clBtnFace));
    canvas.SetPenColor(Color(clBlack));
    canvas.Rectangle(panel.Left, panel.Top, panel.Right, panel.Bottom);
    canvas.MoveTo(panel.Left, panel.Top + Panel::kTitleLineRow);
    canvas.LineTo(panel.Right, panel.Top + Panel::kTitleLineRow);
    canvas.SetBrushColor(Color(clInactiveCaption));
    canvas.FloodFill(panel.Left + Panel::kTitleFillInset, panel.Top + Panel::kTitleFillInset,
                     Color(clBlack));
    canvas.TextOut(panel.Left + Panel::kCaptionX, panel.Top + Panel::kCaptionY, panel.Caption);
    canvas.NotifyChanged();
}

// A value wider than its cell runs on into the next one, where the next
// value's box covers it. The boxes of the values this call drew before are
// erased first, so no part of a former value stays beside a shorter new one,
// also where a wide value ran past the panel's frame; nothing else is touched.
void CallPanelPainter::DrawValues(const CallState &call)
{
    const std::lock_guard bracket(canvas);
    canvas.SetBrushColor(Color(clBtnFace));
    canvas.SetPenColor(Color(clBlack));
    EraseValues();
    for (qint32 i = call.GrenzeL; i <= call.GrenzeR; ++i) {
        const qint32 anchor = AnchorOf(call, i);
        canvas.SetFontColor(Color(clRed));
        valueBoxes.append(
            canvas.TextOut(anchor, call.Y + Panel::kValueRow, QString::number(call.F[i])));
        canvas.SetFontColor(Color(clBtnText));
        canvas.TextOut(anchor + Panel::kIndexIndent, call.Y + Panel::kIndexRow, QString::number(i));
    }
}

void CallPanelPainter::EraseValues()
{
    for (const QRect &box : std::as_const(valueBoxes))
        canvas.FillRect(box);
    valueBoxes.clear();
}

// Sets no colour: the label takes the colours DrawValues left.
void CallPanelPainter::DrawPivot(const CallState &call)
{
    const std::lock_guard bracket(canvas);
    canvas.SetFontPixelSize(kPivotLabelPixels);
    canvas.TextOut(LeftOf(call) + Panel::kPivotLabelX, call.Y + Panel::kPivotLabelY,
                   WalkTexts::PivotLabel(call.Pivot));
    canvas.SetFontPixelSize(kTextPixels);
}

// The row is never blanked: each marker covers the one it replaces, so the
// order below decides what stays visible where boxes overlap.
void CallPanelPainter::DrawMarkers(const CallState &call)
{
    const std::lock_guard bracket(canvas);
    const qint32 row = call.Y + Panel::kMarkerRow;
    const qint32 left = LeftOf(call);
    const auto inPanel = [&](qint32 i) { return AnchorOf(call, i) + Marker::kRightStart > left; };

    canvas.SetBrushColor(Color(clBtnFace));
    canvas.SetPenColor(Color(clBlack));
    canvas.SetFontColor(Color(clBlue));
    for (qint32 i = call.GrenzeL; i <= call.PosL - 1; ++i)
        canvas.TextOut(AnchorOf(call, i) + Marker::kLeftSubset, row, kLeftSubsetText);

    canvas.SetFontColor(Color(clYellow));
    canvas.TextOut(AnchorOf(call, call.GrenzeR) + Marker::kRightBracket, row, kRightBracketText);
    for (qint32 i = call.PosR; i <= call.GrenzeR; ++i) {
        if (inPanel(i))
            canvas.TextOut(AnchorOf(call, i) + Marker::kRightSubset, row, kRightSubsetText);
    }
    if (inPanel(call.PosR))
        canvas.TextOut(AnchorOf(call, call.PosR) + Marker::kRightStart, row, kRightStartText);

    canvas.SetFontColor(Color(clBlue));
    canvas.TextOut(AnchorOf(call, call.GrenzeL) + Marker::kLeftBracket, row, kLeftBracketText);
    canvas.TextOut(AnchorOf(call, call.PosL) + Marker::kLeftSubset, row, kLeftEndText);
    canvas.SetFontColor(Color(clBtnText));
}

void CallPanelPainter::ShowDrawn()
{
    canvas.NotifyChanged();
}
