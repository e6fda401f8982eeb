#pragma once

#include <QWidget>

class QPainter;
class QScrollBar;

class TCanvas;

// Shows the drawing surface at its natural size, or at a scale. It repaints
// what the surface says has changed, and never blocks the UI thread on the
// surface's lock: while the worker draws it simply tries again a moment
// later.
//
// A surface drawn at the view's device pixel ratio times the scale is shown
// device pixel for device pixel; one drawn at another ratio, until it is
// drawn again, is shown at the size it should have.
//
// A surface higher than the view is shown from a row that a vertical scroll
// bar at the view's right edge, the mouse wheel, or ShowRows chooses; the
// bar is there only while the surface is higher than the view.
class SurfaceView : public QWidget
{
    Q_OBJECT

public:
    // The bar is as narrow as the columns right of the widest panel, which
    // no frame reaches.
    static constexpr int kScrollBarWidth = 11;

    explicit SurfaceView(QWidget *parent = nullptr);

    // The surface must outlive this view, or be replaced before it goes.
    // Showing the surface already shown repaints nothing.
    void SetCanvas(TCanvas *canvas);
    const TCanvas *Canvas() const { return canvas; }
    // Logical pixels of the view per logical pixel of the surface.
    void SetScale(qreal scale);
    // Shows the picture in the colours that stay readable on a projector
    // (ReadableColours) instead of those it is drawn in.
    void SetReadableColours(bool readable);
    // Scrolls as little as needed for the surface's logical rows top up to,
    // not including, bottom to be in view; where they are higher than the
    // view, for their top to be.
    void ShowRows(int top, int bottom);
    // The view's row at which the surface is shown: 0 unless scrolled.
    int ScrolledTo() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private slots:
    void ShowChanged(const QRect &devicePixels);
    void FitScrollBar();

private:
    void DrawReadable(QPainter &painter, const QRect &asked) const;

    TCanvas *canvas = nullptr;
    qreal scale = 1;
    bool readableColours = false;
    QScrollBar *const scrollBar;
};
