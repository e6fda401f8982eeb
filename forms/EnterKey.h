#pragma once

class QKeyEvent;
class QWidget;

namespace EnterKey {

// In a window without a default button, Return and Enter press the button
// that has the focus, as Space does, and nothing else. Qt's buttons outside
// a dialog leave both keys to their window, which hands them here. True when
// the key was one of the two; it is then taken.
bool PressFocusedButton(QWidget *window, QKeyEvent *event);

} // namespace EnterKey
