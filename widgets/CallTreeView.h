#pragma once

#include <QTreeWidget>

// The tree of a run's calls. Moving through it with keys or the mouse moves
// only the cursor; the selection marks the call on view and changes only
// when the program shows another entry, or when an assistive technology
// selects an item, which is its way of activating it (selectedByAssistant).
// The item of the call on view tells a screen reader nothing while the
// keyboard focus is elsewhere; moving into the tree reads it.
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
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void SelectionChanged();

    bool showing = false;
};
