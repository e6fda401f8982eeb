#pragma once

#include <QWidget>

class TCanvas;

// Shows the drawing surface at its natural size, or at a scale. It repaints
// what the surface says has changed, and never blocks the UI thread on the
// surface's lock: while the worker draws it simply tries again a moment
// later.
//
// A surface drawn at the view's device pixel ratio times the scale is shown
// device pixel for device pixel; one drawn at another ratio, until it is
// drawn again, is shown at the size it should have.
class SurfaceView : public QWidget
{
    Q_OBJECT

public:
    explicit SurfaceView(QWidget *parent = nullptr);

    // The surface must outlive this view, or be replaced before it goes.
    // Showing the surface already shown repaints nothing.
    void SetCanvas(TCanvas *canvas);
    const TCanvas *Canvas() const { return canvas; }
    // Logical pixels of the view per logical pixel of the surface.
    void SetScale(qreal scale);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void ShowChanged(const QRect &devicePixels);

private:
    TCanvas *canvas = nullptr;
    qreal scale = 1;
};
