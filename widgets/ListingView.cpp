#include "ListingView.h"

#include "FocusedRow.h"

ListingView::ListingView(QWidget *parent)
    : QListWidget(parent)
{
}

// QListView adds to the item view's own handling only the accessibility
// event that announces the new current row as focused.
void ListingView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (hasFocus())
        QListWidget::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void ListingView::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    FocusedRow::AnnounceOnceFocused(
        this, [this] { QListWidget::currentChanged(currentIndex(), currentIndex()); });
}
