#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <mutex>
#include <optional>

// The drawing surface: a bitmap that the UI thread and the worker thread
// both draw on, one at a time, guarded by a reentrant lock.
//
// Like a device context it keeps a pen colour, a brush colour and a font
// (face, pixel size, colour) between operations and between the routines
// that draw: a routine that sets nothing draws with what the one before
// left. Every operation opens its own painter and closes it again, so the
// bitmap is never held by a painter while the view copies it. Nothing is
// anti-aliased: each pixel is the pen, brush or font colour or untouched.
//
// The state and the operations follow the bitmap's rule: use them only while
// holding the lock, or on the UI thread while the worker waits for a hand-over.
//
// Until something other than the whole surface is drawn, the surface is one
// colour and holds no bitmap: the view fills with that colour, and the
// bitmap (about a megabyte) is made, in that colour, when it is first needed.
// A window that has only been cleared so costs no memory for its picture.
//
// The surface is drawn at a device pixel ratio r: its bitmap has r times as
// many pixels each way, and every operation takes logical coordinates and
// paints the device pixels they cover. A logical edge x lies on the device
// edge Device(x), rounded to the nearest, so shapes that touch in logical
// pixels touch in device pixels too, without seams, at any ratio. Text is
// drawn in the face at r times its pixel size, each character at its
// logical place. At r = 1 every pixel is the one the logical drawing gives.
class TCanvas : public QObject
{
    Q_OBJECT

public:
    explicit TCanvas(QSize size, QObject *parent = nullptr);

    // Reentrant: a routine that holds the lock may call one that takes it again.
    void Lock() { mutex.lock(); }
    void Unlock() { mutex.unlock(); }
    // The same under the standard library's names, so that std::lock_guard
    // and std::unique_lock can hold the canvas.
    void lock() { Lock(); }
    void unlock() { Unlock(); }
    bool try_lock() { return mutex.try_lock(); }

    // The bitmap, made on first use, in device pixels with the ratio as its
    // device pixel ratio. Whoever takes it to write may change any pixel: the
    // next notice then tells of the whole surface.
    QImage &Image();
    const QImage &Image() const;
    // In logical pixels.
    QRect Rect() const { return QRect(QPoint(0, 0), size); }
    // As high as `height` logical rows, as wide as before: the rows kept show
    // what they showed, new rows are `fill`. Tells its viewers (resized).
    /* 1 <= height */
    void SetHeight(int height, QRgb fill);

    // A ratio that is not a positive finite number, as a broken platform may
    // report, counts as 1.
    static qreal UsableRatio(qreal ratio);
    qreal Ratio() const { return ratio; }
    // A changed ratio drops a drawn picture: the surface is one colour, that
    // of its top-left pixel, until whoever changed it draws it again. One
    // colour it stays, so a surface without a bitmap still holds none.
    void SetRatio(qreal newRatio);
    // The device edge on which the logical edge lies.
    int Device(int logical) const;
    QRect DeviceRect(const QRect &logical) const;
    QSize DeviceSize() const { return QSize(Device(size.width()), Device(size.height())); }
    // The whole surface one colour; a bitmap it has is kept and filled.
    void Clear(QRgb color);
    // The colour of every pixel while nothing but the whole surface has been
    // drawn; none once the bitmap is made.
    std::optional<QRgb> UniformColor() const { return uniform; }

    // UI thread: tells whoever shows the surface which of its device pixels
    // have been drawn on since the last notice, so that a view repaints only
    // those. The routines that draw on the UI thread call it, and for the
    // worker's drawing the pause that follows it (see CallPanelPainter).
    void NotifyChanged();

    QColor PenColor() const { return penColor; }
    void SetPenColor(const QColor &color) { penColor = color; }
    QColor BrushColor() const { return brushColor; }
    void SetBrushColor(const QColor &color) { brushColor = color; }
    const QFont &Font() const { return font; }
    // Face, style and size; sizes are pixel sizes, so the layout does not
    // depend on the screen's dots per inch.
    void SetFont(const QFont &newFont);
    void SetFontPixelSize(int pixels);
    QColor FontColor() const { return fontColor; }
    void SetFontColor(const QColor &color) { fontColor = color; }

    // A frame one pixel wide in the pen colour on columns left and right - 1
    // and rows top and bottom - 1, its interior filled with the brush.
    void Rectangle(int left, int top, int right, int bottom);
    void FillRect(const QRect &rect);
    // A line in the pen colour from the pen position to (x, y), the end point
    // excluded; the pen position becomes (x, y).
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // Fills with the brush every pixel connected to (x, y) up to pixels of
    // the colour `boundary` (see BorderFill).
    void FloodFill(int x, int y, const QColor &boundary);
    // The text with its box's top-left corner at (x, y): a box of the brush
    // colour as wide as the text and as high as the font's character cell,
    // the characters in the font colour on it. Returns the box, unclipped.
    QRect TextOut(int x, int y, const QString &text);

signals:
    // At least the device pixels that changed; possibly none.
    void changed(const QRect &devicePixels);
    // The surface's logical size has changed (SetHeight); UI thread.
    void resized();

private:
    void Touch(const QRect &devicePixels) { touched |= devicePixels; }
    void TouchAll() { Touch(QRect(QPoint(0, 0), DeviceSize())); }
    QImage &Bitmap() const;
    // The bitmap's device pixels at a ratio of 1, for painters that place
    // every pixel themselves.
    QImage DevicePixels();
    void FillDevice(QImage &pixels, const QRect &logical, const QColor &color);
    void ScaleFont();

    std::recursive_mutex mutex;
    QSize size;
    // Made by Bitmap(), which const accessors may call too.
    mutable QImage image;
    mutable std::optional<QRgb> uniform = qRgb(255, 255, 255);
    QColor penColor = Qt::black;
    QColor brushColor = Qt::white;
    QFont font;
    // The font at r times its pixel size, rounded down so that no glyph
    // outgrows the box of its logical cell.
    QFont deviceFont;
    qreal ratio = 1;
    QColor fontColor = Qt::black;
    QPoint penPos;
    // The device pixels drawn on since the last notice.
    QRect touched;
};
