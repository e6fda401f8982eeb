#pragma once

class QLabel;
class QString;

namespace AidLabel {

// Shows `text` in a label of the learning aids, and hides the label while it
// has nothing to say: Qt names an empty label after the group box it sits
// in, so a screen reader would read the box's heading in its place.
void Show(QLabel *label, const QString &text);

} // namespace AidLabel
