#pragma once

#include <QScrollArea>
#include <QSize>

// Keeps every control of a window within reach on a screen smaller than the
// window's layout. It takes the window's controls into a content widget of
// its own, at the same places and in the same tab order, and fills the window
// with it. Where the window is at least as large as the layout it adds
// nothing, not a pixel; where it is smaller, scroll bars appear, and whatever
// control takes the focus, by Tab, a click or an assistive technology, is
// scrolled fully into view.
//
// A window laid out at a fixed size is shrunk, when it is shown, to fit the
// screen it is on, and moved onto it.
class ScrollingContent : public QScrollArea
{
    Q_OBJECT

public:
    // `window` must have no layout; `layout` is the least size at which all
    // of its controls lie inside it.
    ScrollingContent(QWidget &window, QSize layout);

    QWidget &Content() const { return *content; }

    // Whether the screen `window` is on, or the one it will be shown on, is
    // smaller than `layout`: where it is not, a window is left as it is.
    static bool Needed(const QWidget &window, QSize layout);

signals:
    // The content's new size: the window's, never smaller than the layout.
    void ContentResized(QSize size);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FitWindowToScreen();
    void ShowFocused(QWidget *now);

    QWidget &window;
    QWidget *content;
    // The fixed size the window was laid out at, if it has one.
    QSize fixedSize;
};
