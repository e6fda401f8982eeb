#include "CallTreeView.h"

#include "FocusedRow.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyleOptionHeader>

namespace {

// Qt measures a header's sections in the bold face of its font, to leave
// room for a section drawn highlighted, and so loads that face (some 200 kB)
// for a header that never shows it: this one highlights no section and shows
// no sort indicator or icon. It measures in the face it draws in; the height,
// the one measure the tree uses, is the same.
class HeaderMeasuredAsDrawn final : public QHeaderView
{
public:
    using QHeaderView::QHeaderView;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.section = logicalIndex;
        option.text = model()->headerData(logicalIndex, orientation()).toString();
        option.fontMetrics = fontMetrics();
        return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
    }
};

// A header in place of the tree's own, with the settings the tree gave that one.
void MeasureHeaderAsDrawn(QTreeView &tree)
{
    const QHeaderView *own = tree.header();
    auto *header = new HeaderMeasuredAsDrawn(Qt::Horizontal, &tree);
    header->setSectionsMovable(own->sectionsMovable());
    header->setFirstSectionMovable(own->isFirstSectionMovable());
    header->setStretchLastSection(own->stretchLastSection());
    header->setDefaultAlignment(own->defaultAlignment());
    tree.setHeader(header);
}

} // namespace

CallTreeView::CallTreeView(QWidget *parent)
    : QTreeWidget(parent)
{
    MeasureHeaderAsDrawn(*this);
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

// A tree announces its new current item as focused, which would take a
// screen reader's focus away from the control the learner is using. The tree
// draws no focus across all columns, so beyond that announcement QTreeView
// adds nothing to the item view's own handling.
void CallTreeView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (hasFocus())
        QTreeWidget::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void CallTreeView::focusInEvent(QFocusEvent *event)
{
    QTreeWidget::focusInEvent(event);
    FocusedRow::AnnounceOnceFocused(
        this, [this] { QTreeWidget::currentChanged(currentIndex(), currentIndex()); });
}

void CallTreeView::SelectionChanged()
{
    if (showing)
        return;
    const QList<QTreeWidgetItem *> selected = selectedItems();
    if (!selected.isEmpty())
        emit selectedByAssistant(selected.first());
}
