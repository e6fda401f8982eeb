#include "ValueCellDelegate.h"

#include <QLineEdit>
#include <QPainter>
#include <QPersistentModelIndex>

namespace {
constexpr int kTextInset = 2;
} // namespace

void ValueCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    const bool fixed = !index.flags().testFlag(Qt::ItemIsEditable);
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorRole background = fixed ? QPalette::Button
        : selected                               ? QPalette::Highlight
                                                 : QPalette::Base;
    const QPalette::ColorRole foreground = fixed ? QPalette::ButtonText
        : selected                               ? QPalette::HighlightedText
                                                 : QPalette::Text;
    // The fixed cells are disabled items; they are drawn in the colours of
    // the enabled ones all the same.
    const QPalette::ColorGroup group
        = option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    painter->save();
    painter->fillRect(option.rect, option.palette.brush(group, background));
    painter->setClipRect(option.rect);
    painter->setFont(option.font);
    painter->setPen(option.palette.color(group, foreground));
    painter->drawText(option.rect.adjusted(kTextInset, kTextInset, 0, 0),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QWidget *ValueCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem & /*option*/,
                                         const QModelIndex &index) const
{
    auto *editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setAccessibleName(tr("Wert %1").arg(index.column()));
    // Qt's editor factory is const, yet the editor reports through the
    // delegate's signals. textEdited comes from the user only: keys, cut,
    // paste, undo; not from filling the editor with the cell's text.
    auto *self = const_cast<ValueCellDelegate *>(this);
    const QPersistentModelIndex cell(index);
    connect(editor, &QLineEdit::textEdited, self, [self, editor, cell](const QString &text) {
        emit self->commitData(editor);
        emit self->EditTextChanged(cell, text);
    });
    return editor;
}

// The view calls this when the editor opens and again whenever the cell
// changes, also when the editor itself has just written it. Setting a line
// edit's text, even to the same text, moves its cursor to the end and clears
// its undo history, so the editor is only written when the cell holds a
// text other than the one it shows.
void ValueCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (const auto *lineEdit = qobject_cast<QLineEdit *>(editor);
        lineEdit && lineEdit->text() == index.data(Qt::EditRole).toString())
        return;
    QStyledItemDelegate::setEditorData(editor, index);
}

// The view releases every editor it closes through here, whichever way it
// was closed (Enter, Escape, another cell, the focus leaving), and the cell
// is still valid then.
void ValueCellDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    if (const auto *lineEdit = qobject_cast<QLineEdit *>(editor))
        emit EditEnded(index, lineEdit->text());
    QStyledItemDelegate::destroyEditor(editor, index);
}
