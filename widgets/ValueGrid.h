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
class ValueGrid : public QTableWidget
{
    Q_OBJECT

public:
    static constexpr int kRowCount = 2;
    static constexpr int kHeadRow = 0;
    static constexpr int kValueRow = 1;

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

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;

private:
    void KeepCurrentOnAValue();
};
