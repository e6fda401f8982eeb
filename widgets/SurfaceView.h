#pragma once

#include <QWidget>

class TCanvas;

// Shows the drawing surface at its natural size. It repaints whenever the
// surface says it has changed, and never blocks the UI thread on the
// surface's lock: while the worker draws it simply tries again a moment later.
class SurfaceView : public QWidget
{
    Q_OBJECT

public:
    explicit SurfaceView(QWidget *parent = nullptr);

    // The surface must outlive this view, or be replaced before it goes.
    void SetCanvas(TCanvas *canvas);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TCanvas *canvas = nullptr;
};
