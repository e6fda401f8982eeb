#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QString>

// A text for a screen reader to speak, in the form an older screen reader
// (Orca 43 on Qt 6.4, where Qt sends no announcements and sends a changed
// name without its text) speaks of its own accord: text inserted, all of it
// selected, into an object whose parent is the object with the keyboard
// focus. The object is no child of that parent, so the screen reader reads
// the text and leaves its focus where it was.
//
// An accessible interface without a QObject: QAccessible owns it once it
// is registered, and deletes it with deleteAccessibleInterface.
class SpokenText final : public QAccessibleInterface, public QAccessibleTextInterface
{
public:
    // `parent`: the accessible object of the focus, looked up by its id
    // whenever asked, so that it may go before this text does.
    SpokenText(const QString &text, QAccessible::Id parent);

    bool isValid() const override { return true; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // All of the text is selected: a screen reader speaks an insertion that
    // is selected, whatever key brought it.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override { return 1; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return static_cast<int>(spoken.size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    const QString spoken;
    const QAccessible::Id focusParent;
};
