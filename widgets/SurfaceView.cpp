#include "SurfaceView.h"

#include "ReadableColours.h"
#include "TCanvas.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include <mutex>
#include <utility>

namespace {

// How far one notch of the wheel moves the picture: a sixth of a level.
constexpr int kWheelRows = 11;

} // namespace

SurfaceView::SurfaceView(QWidget *parent)
    : QWidget(parent)
    , scrollBar(new QScrollBar(Qt::Vertical, this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    scrollBar->setObjectName(QStringLiteral("surfaceScrollBar"));
    scrollBar->setFocusPolicy(Qt::NoFocus);
    scrollBar->setSingleStep(kWheelRows);
    scrollBar->hide();
    connect(scrollBar, &QScrollBar::valueChanged, this, qOverload<>(&SurfaceView::update));
}

void SurfaceView::SetCanvas(TCanvas *newCanvas)
{
    if (newCanvas == canvas)
        return;
    if (canvas)
        disconnect(canvas, nullptr, this, nullptr);
    canvas = newCanvas;
    if (canvas) {
        connect(canvas, &TCanvas::changed, this, &SurfaceView::ShowChanged, Qt::QueuedConnection);
        connect(canvas, &TCanvas::resized, this, &SurfaceView::FitScrollBar);
    }
    FitScrollBar();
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
    update(shown.toAlignedRect().adjusted(-1, -1, 1, 1).translated(0, -ScrolledTo()));
}

void SurfaceView::SetScale(qreal newScale)
{
    scale = newScale;
    FitScrollBar();
    update();
}

void SurfaceView::SetReadableColours(bool readable)
{
    readableColours = readable;
    update();
}

int SurfaceView::ScrolledTo() const
{
    return scrollBar->isHidden() ? 0 : scrollBar->value();
}

// The bar's range is in the view's rows; a surface that fits needs none.
void SurfaceView::FitScrollBar()
{
    // Rounded as the presentation rounds the size it gives the view.
    const int rows
        = canvas ? static_cast<int>(std::lround(canvas->Rect().height() * scale)) : height();
    const int hidden = std::max(0, rows - height());
    scrollBar->setGeometry(width() - kScrollBarWidth, 0, kScrollBarWidth, height());
    scrollBar->setRange(0, hidden);
    scrollBar->setPageStep(height());
    scrollBar->setVisible(hidden > 0);
    update();
}

void SurfaceView::ShowRows(int top, int bottom)
{
    if (scrollBar->isHidden())
        return;
    const int viewTop = static_cast<int>(std::floor(top * scale));
    const int viewBottom = static_cast<int>(std::ceil(bottom * scale));
    int at = scrollBar->value();
    if (viewBottom > at + height())
        at = viewBottom - height();
    if (viewTop < at)
        at = viewTop;
    scrollBar->setValue(at);
}

void SurfaceView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FitScrollBar();
}

void SurfaceView::wheelEvent(QWheelEvent *event)
{
    if (!scrollBar->isHidden())
        QCoreApplication::sendEvent(scrollBar, event);
    else
        QWidget::wheelEvent(event);
}

// Only the device pixels behind the rows and columns asked for are copied
// and recoloured, one pixel more each way for a fractional scale.
void SurfaceView::DrawReadable(QPainter &painter, const QRect &asked) const
{
    const QImage &image = std::as_const(*canvas).Image();
    const qreal toDevice = canvas->Ratio() / scale;
    const QRect source
        = QRectF(QPointF(asked.topLeft()) * toDevice, QSizeF(asked.size()) * toDevice)
              .toAlignedRect()
              .adjusted(-1, -1, 1, 1)
        & image.rect();
    if (source.isEmpty())
        return;
    QImage part = image.copy(source);
    ReadableColours::Apply(part);
    const QRectF target(QPointF(source.topLeft()) / toDevice, QSizeF(source.size()) / toDevice);
    painter.drawImage(target, part, QRectF(part.rect()));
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
    const int scrolled = ScrolledTo();
    painter.translate(0, -scrolled);
    const QRect asked = event->rect().translated(0, scrolled);
    const QRectF shown(QPointF(0, 0), QSizeF(canvas->DeviceSize()) * (scale / canvas->Ratio()));
    if (!shown.contains(QRectF(rect().translated(0, scrolled))))
        painter.fillRect(asked, palette().window());
    if (const std::optional<QRgb> uniform = canvas->UniformColor())
        painter.fillRect(shown, QColor(readableColours ? ReadableColours::Of(*uniform) : *uniform));
    else if (readableColours)
        DrawReadable(painter, asked);
    else
        painter.drawImage(shown, std::as_const(*canvas).Image());
}
