/*
 * Sets the text and derives the label's visibility from it, so a later non-empty text brings a
 * hidden label back.
 */
#include "AidLabel.h"

#include <QLabel>

namespace AidLabel {

void Show(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

} // namespace AidLabel
