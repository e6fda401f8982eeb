#include "SurfaceView.h"

#include "TCanvas.h"

#include <QPaintEvent>
#include <QPainter>

#include <mutex>
#include <utility>

SurfaceView::SurfaceView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceView::SetCanvas(TCanvas *newCanvas)
{
    if (newCanvas == canvas)
        return;
    if (canvas)
        disconnect(canvas, nullptr, this, nullptr);
    canvas = newCanvas;
    if (canvas)
        connect(canvas, &TCanvas::changed, this, &SurfaceView::ShowChanged, Qt::QueuedConnection);
    update();
}

// A drawing step changes a few boxes of the picture; at a large scale the
// whole picture is megabytes, too many to copy for every step. One view
// pixel more on each side covers the rounding of a fractional scale.
void SurfaceView::ShowChanged(const QRect &devicePixels)
{
    if (!canvas || devicePixels.isEmpty())
        return;
    const qreal toView = scale / canvas->Ratio();
    const QRectF shown(QPointF(devicePixels.topLeft()) * toView,
                       QSizeF(devicePixels.size()) * toView);
    update(shown.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void SurfaceView::SetScale(qreal newScale)
{
    scale = newScale;
    update();
}

void SurfaceView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (!canvas) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    const std::unique_lock held(*canvas, std::try_to_lock);
    if (!held) {
        update(event->rect());
        return;
    }
    const QRectF shown(QPointF(0, 0), QSizeF(canvas->DeviceSize()) * (scale / canvas->Ratio()));
    if (!shown.contains(QRectF(rect())))
        painter.fillRect(event->rect(), palette().window());
    if (const std::optional<QRgb> uniform = canvas->UniformColor())
        painter.fillRect(shown, QColor(*uniform));
    else
        painter.drawImage(shown, std::as_const(*canvas).Image());
}
