/*
 * Answers a screen reader's queries about one fixed string, both as an object and as text. Its
 * window and rectangle are those of the focus parent, looked up by id on each query, and turn null
 * or empty once that object is gone.
 */
#include "SpokenText.h"

SpokenText::SpokenText(const QString &text, QAccessible::Id parent)
    : spoken(text)
    , focusParent(parent)
{
}

QAccessibleInterface *SpokenText::parent() const
{
    return focusParent ? QAccessible::accessibleInterface(focusParent) : nullptr;
}

QWindow *SpokenText::window() const
{
    const QAccessibleInterface *focus = parent();
    return focus ? focus->window() : nullptr;
}

QString SpokenText::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? spoken : QString();
}

QRect SpokenText::rect() const
{
    const QAccessibleInterface *focus = parent();
    return focus ? focus->rect() : QRect();
}

QAccessible::State SpokenText::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    return state;
}

// The cast matters: the text interface is the second base, so its address differs from that of the
// object itself.
void *SpokenText::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface *>(this)
                                              : nullptr;
}

void SpokenText::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = selectionIndex == 0 ? characterCount() : 0;
}

QString SpokenText::text(int startOffset, int endOffset) const
{
    // A negative or too large end means the end of the text: with 5 characters, (2, -1) gives the
    // last 3.
    if (endOffset < 0 || endOffset > characterCount())
        endOffset = characterCount();
    return spoken.mid(startOffset, endOffset - startOffset);
}

QString SpokenText::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    Q_UNUSED(offset);
    return QString();
}
