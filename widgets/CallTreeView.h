#pragma once

#include <QTreeWidget>

// The tree of a run's calls. Moving through it with keys or the mouse moves
// only the cursor; the selection marks the call on view and changes only
// when the program shows another entry, or when an assistive technology
// selects an item, which is its way of activating it (selectedByAssistant).
class CallTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CallTreeView(QWidget *parent = nullptr);

    // Selects `item` as the call on view (none for nullptr) and scrolls it into view.
    void ShowCallOnView(QTreeWidgetItem *item);

signals:
    void selectedByAssistant(QTreeWidgetItem *item);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;

private:
    void SelectionChanged();

    bool showing = false;
};
