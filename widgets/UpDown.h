#pragma once

#include <QSpinBox>

class QLineEdit;

// The narrow pair of arrows that steps a count and shows it, as decimal text,
// in an edit it is associated with. The arrows, the wheel and the Up and Down
// keys step it, the keys also while the associated edit has the focus. Its own
// text field stays hidden and takes no typing.
class UpDown : public QSpinBox
{
    Q_OBJECT

public:
    explicit UpDown(QWidget *parent = nullptr);

    // From now on each new position is written into `edit`, which must
    // outlive this control.
    void Associate(QLineEdit *edit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *associate = nullptr;
};
