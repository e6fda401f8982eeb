/*
 * Creates the bitmap and paints it white, because QImage leaves the pixels of a new image
 * uninitialised.
 */
#include "TCanvas.h"

TCanvas::TCanvas(QSize size, QObject *parent)
    : QObject(parent)
    , image(size, QImage::Format_RGB32)
{
    image.fill(Qt::white);
}
