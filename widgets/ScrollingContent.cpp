#include "ScrollingContent.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>

#include <algorithm>

namespace {
// The focused control is shown whole; no room around it is asked for, since
// on the smallest screens there is none to spare. One pixel, since
// ensureVisible() counts the column and row just past the view as visible.
constexpr int kFocusMargin = 1;
} // namespace

ScrollingContent::ScrollingContent(QWidget &window, QSize layout)
    : QScrollArea(&window)
    , window(window)
    , content(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    // The window's own background shows through, as it did behind its controls.
    viewport()->setAutoFillBackground(false);
    content->setMinimumSize(layout);

    // Taken in the order of the window's children, which is their stacking
    // order, and then given back the tab order they had.
    QList<QWidget *> tabOrder;
    for (QWidget *next = window.nextInFocusChain(); next != &window;
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) != 0 && !next->focusProxy())
            tabOrder << next;
    }
    const QList<QWidget *> controls = window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
        if (control == this)
            continue;
        const QRect place = control->geometry();
        const bool hidden = control->testAttribute(Qt::WA_WState_ExplicitShowHide)
            && control->testAttribute(Qt::WA_WState_Hidden);
        control->setParent(content);
        control->setGeometry(place);
        control->setVisible(!hidden);
    }
    setWidget(content);
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
    content->setAutoFillBackground(false);
    if (window.minimumSize() == window.maximumSize())
        fixedSize = window.minimumSize();

    setGeometry(window.rect());
    window.installEventFilter(this);
    content->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget * /*old*/, QWidget *now) { ShowFocused(now); });
}

bool ScrollingContent::Needed(const QWidget &window, QSize layout)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return false;
    const QSize room = screen->availableGeometry().size();
    return room.width() < layout.width() || room.height() < layout.height();
}

bool ScrollingContent::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &window && event->type() == QEvent::Resize)
        setGeometry(window.rect());
    else if (watched == &window && event->type() == QEvent::Show)
        FitWindowToScreen();
    else if (watched == content && event->type() == QEvent::Resize)
        emit ContentResized(content->size());
    return QScrollArea::eventFilter(watched, event);
}

// A window of fixed size is given back that size at each showing, and made
// smaller only where the screen it is on is.
void ScrollingContent::FitWindowToScreen()
{
    const QScreen *screen = window.screen();
    if (!fixedSize.isValid() || !screen)
        return;
    const QRect room = screen->availableGeometry();
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize fitting = fixedSize.boundedTo(room.size() - frame);
    window.setFixedSize(fitting);
    QRect place(window.frameGeometry().topLeft(), fitting + frame);
    if (!room.contains(place)) {
        place.moveRight(std::min(place.right(), room.right()));
        place.moveBottom(std::min(place.bottom(), room.bottom()));
        place.moveLeft(std::max(place.left(), room.left()));
        place.moveTop(std::max(place.top(), room.top()));
        window.move(place.topLeft());
    }
}

// The control's own rectangle, not the place of its text cursor that
// ensureWidgetVisible() would take: an item view gives its current item's
// place without its header, so a tree that takes the focus would show little
// more than its header. Its bottom right corner is brought into view first,
// its top left last, so that a control taller than the view shows its top.
void ScrollingContent::ShowFocused(QWidget *now)
{
    if (!now || !content->isAncestorOf(now))
        return;
    const QRect area(now->mapTo(content, QPoint(0, 0)), now->size());
    ensureVisible(area.right(), area.bottom(), kFocusMargin, kFocusMargin);
    ensureVisible(area.left(), area.top(), kFocusMargin, kFocusMargin);
}
