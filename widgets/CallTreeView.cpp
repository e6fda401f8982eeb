#include "CallTreeView.h"

#include <QItemSelectionModel>

CallTreeView::CallTreeView(QWidget *parent)
    : QTreeWidget(parent)
{
    // An assistive technology selects a whole row by its number among all
    // rows of the tree, where the tree's own rows count within their
    // parent: it would select another call. Item by item, it selects the
    // item it names.
    setSelectionBehavior(QAbstractItemView::SelectItems);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CallTreeView::SelectionChanged);
}

void CallTreeView::ShowCallOnView(QTreeWidgetItem *item)
{
    showing = true;
    if (item) {
        setCurrentItem(item);
        scrollToItem(item);
    } else {
        clearSelection();
    }
    showing = false;
}

// Keys and clicks move the cursor alone: the learner chooses a call with
// them and shows it by activating it (Return, double click).
QItemSelectionModel::SelectionFlags CallTreeView::selectionCommand(const QModelIndex &index,
                                                                   const QEvent *event) const
{
    if (event && !showing)
        return QItemSelectionModel::NoUpdate;
    return QTreeWidget::selectionCommand(index, event);
}

void CallTreeView::SelectionChanged()
{
    if (showing)
        return;
    const QList<QTreeWidgetItem *> selected = selectedItems();
    if (!selected.isEmpty())
        emit selectedByAssistant(selected.first());
}
