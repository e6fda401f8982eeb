#include "TCanvas.h"

#include "BorderFill.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstdlib>

TCanvas::TCanvas(QSize size, QObject *parent)
    : QObject(parent)
    , size(size)
{
    SetFont(font);
}

QImage &TCanvas::Bitmap() const
{
    if (uniform) {
        image = QImage(size, QImage::Format_RGB32);
        image.fill(*uniform);
        uniform.reset();
    }
    return image;
}

QImage &TCanvas::Image()
{
    return Bitmap();
}

const QImage &TCanvas::Image() const
{
    return Bitmap();
}

void TCanvas::SetFont(const QFont &newFont)
{
    font = newFont;
    font.setStyleStrategy(QFont::NoAntialias);
}

void TCanvas::SetFontPixelSize(int pixels)
{
    font.setPixelSize(pixels);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    const int width = right - left;
    const int height = bottom - top;
    if (width <= 0 || height <= 0)
        return;
    QPainter painter(&Bitmap());
    painter.fillRect(QRect(left, top, width, 1), penColor);
    painter.fillRect(QRect(left, bottom - 1, width, 1), penColor);
    painter.fillRect(QRect(left, top, 1, height), penColor);
    painter.fillRect(QRect(right - 1, top, 1, height), penColor);
    painter.fillRect(QRect(left + 1, top + 1, width - 2, height - 2), brushColor);
}

void TCanvas::FillRect(const QRect &rect)
{
    if (uniform && rect.contains(Rect())) {
        uniform = brushColor.rgb();
        return;
    }
    QPainter painter(&Bitmap());
    painter.fillRect(rect, brushColor);
}

void TCanvas::MoveTo(int x, int y)
{
    penPos = QPoint(x, y);
}

// Bresenham's line, plotted pixel by pixel so that which pixels belong to
// the line, and that the end point does not, is exact.
void TCanvas::LineTo(int x, int y)
{
    const int dx = std::abs(x - penPos.x());
    const int dy = -std::abs(y - penPos.y());
    const int stepX = penPos.x() < x ? 1 : -1;
    const int stepY = penPos.y() < y ? 1 : -1;
    const QRgb pen = penColor.rgb();
    QImage &bitmap = Bitmap();
    int error = dx + dy;
    QPoint at = penPos;
    while (at != QPoint(x, y)) {
        if (bitmap.rect().contains(at))
            bitmap.setPixel(at, pen);
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            at.rx() += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            at.ry() += stepY;
        }
    }
    penPos = at;
}

void TCanvas::FloodFill(int x, int y, const QColor &boundary)
{
    BorderFill(Bitmap(), QPoint(x, y), boundary.rgb(), brushColor.rgb());
}

QRect TCanvas::TextOut(int x, int y, const QString &text)
{
    const QFontMetrics metrics(font);
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    QPainter painter(&Bitmap());
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.fillRect(box, brushColor);
    painter.setFont(font);
    painter.setPen(fontColor);
    painter.drawText(x, y + metrics.ascent(), text);
    return box;
}
