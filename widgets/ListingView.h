#pragma once

#include <QListWidget>

// The listing of the walk, with the line of the step on view as its current
// row. Marking that line tells a screen reader nothing while the keyboard
// focus is elsewhere: a list announces its new current row as focused,
// which would take the screen reader's focus away from the control the
// learner is using. Moving into the listing reads the marked line.
class ListingView : public QListWidget
{
    Q_OBJECT

public:
    explicit ListingView(QWidget *parent = nullptr);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void focusInEvent(QFocusEvent *event) override;
};
