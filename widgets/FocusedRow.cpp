/*
 * Posts a view's row announcement to run later from the event loop.
 */
#include "FocusedRow.h"

#include <QPointer>

namespace FocusedRow {

void AnnounceOnceFocused(QAbstractItemView *view, std::function<void()> announce)
{
    // The view is the context object, so destroying it first drops the call.
    QMetaObject::invokeMethod(
        view,
        [view = QPointer<QAbstractItemView>(view), announce = std::move(announce)] {
            if (view && view->hasFocus() && view->currentIndex().isValid())
                announce();
        },
        Qt::QueuedConnection);
}

} // namespace FocusedRow
