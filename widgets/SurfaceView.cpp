#include "SurfaceView.h"

#include "TCanvas.h"

#include <QPaintEvent>
#include <QPainter>

#include <mutex>

SurfaceView::SurfaceView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceView::SetCanvas(TCanvas *newCanvas)
{
    if (canvas)
        disconnect(canvas, nullptr, this, nullptr);
    canvas = newCanvas;
    if (canvas)
        connect(canvas, &TCanvas::changed, this, qOverload<>(&QWidget::update),
                Qt::QueuedConnection);
    update();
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
        painter.drawImage(shown, canvas->Image());
}
