#pragma once

#include <QTableWidget>

// The grid of the values to sort: two rows of texts addressed as (column,
// row). Row 0 and column 0 are fixed header cells that can neither be edited
// nor become the current cell; the cells of row 1 from column 1 on can be
// edited in place (Enter, F2, or typing on the cell). Tab never moves between
// cells: it leaves the grid, also from the in-place editor.
//
// Cell sizes are those of the cell itself, without the grid line right of or
// below it.
//
// A value cell holds an integer text (IntegerText) once its edit ends: a text
// that is no integer is not taken, the cell shows the decimal text of the
// value it held when the edit began, and the grid's note says why. Ctrl+V
// takes a list of values (ValueList) from the clipboard into the cells from
// the current one on, or refuses all of it and says why; Ctrl+C copies the
// shown values as one line, separated by blanks.
class ValueGrid : public QTableWidget
{
    Q_OBJECT

public:
    static constexpr int kRowCount = 2;
    static constexpr int kHeadRow = 0;
    static constexpr int kValueRow = 1;
    static constexpr int kMaxValues = 10;

    explicit ValueGrid(QWidget *parent = nullptr);

    int ColCount() const { return columnCount(); }
    /* count >= 1. New cells are empty; the current cell stays on a value cell. */
    void SetColCount(int count);
    void SetColWidth(int col, int width);

    /* 0 <= col < ColCount(), 0 <= row < kRowCount */
    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString &text);

signals:
    // Each change of the in-place editor's text, and its closing: the cell
    // (ACol, ARow) already holds Value.
    void SetEditText(int ACol, int ARow, const QString &Value);
    // A list pasted that fits: `values` from column `firstCol` on, which may
    // go past the last shown column, up to kMaxValues.
    void ListPasted(int firstCol, const QList<qint32> &values);
    // The one line to show below the grid: why an edit or a paste was not
    // taken; empty once the next one is.
    void NoteChanged(const QString &note);

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;

private:
    void KeepCurrentOnAValue();
    void EndEdit(const QModelIndex &cell, const QString &text);
    void PasteList();
    void CopyValues() const;

    // The cell's text when its edit began.
    QString textBeforeEdit;
};
