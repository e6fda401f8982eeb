#pragma once

#include <QStyledItemDelegate>

// Paints and edits the cells of a ValueGrid.
//
// Cells are painted flat: the cells that cannot be edited (the fixed ones) in
// the button face colour, the others in the window colour, the current one as
// selected; each text starts 2 pixels right of and below the cell's corner and
// is clipped at its edges.
//
// A cell is edited in a line edit that reports each change of its text, with
// the cell already holding the new text, and its final text when it closes,
// however it closes. While it is open it behaves as any line edit:
// writing each keystroke into the cell never writes the cell back into the
// editor, so its cursor, selection and undo history stay as the user left them.
class ValueCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

signals:
    void EditTextChanged(const QModelIndex &cell, const QString &text) const;
    void EditEnded(const QModelIndex &cell, const QString &text) const;
};
