#include "ValueGrid.h"

#include "ValueCellDelegate.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace {

constexpr int kGridLine = 1;
constexpr int kDefaultColWidth = 32;
constexpr int kDefaultRowHeight = 24;
constexpr int kFixedCols = 1;
constexpr int kFixedRows = 1;

QTableWidgetItem *NewCell(int col, int row)
{
    auto *cell = new QTableWidgetItem;
    const bool fixed = col < kFixedCols || row < kFixedRows;
    cell->setFlags(fixed ? Qt::NoItemFlags
                         : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    return cell;
}

} // namespace

ValueGrid::ValueGrid(QWidget *parent)
    : QTableWidget(parent)
{
    auto *delegate = new ValueCellDelegate(this);
    setItemDelegate(delegate);
    connect(delegate, &ValueCellDelegate::EditTextChanged, this,
            [this](const QModelIndex &cell, const QString &text) {
                emit SetEditText(cell.column(), cell.row(), text);
            });

    // No SelectedClicked: its delayed opening would swallow a key typed right after the click.
    setEditTriggers(AnyKeyPressed | EditKeyPressed | DoubleClicked);
    setTabKeyNavigation(false);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    setWordWrap(false);

    // The fixed cells are the headers. A section holds its cell and the grid
    // line right of or below it.
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        header->hide();
        header->setMinimumSectionSize(0);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    horizontalHeader()->setDefaultSectionSize(kDefaultColWidth + kGridLine);
    verticalHeader()->setDefaultSectionSize(kDefaultRowHeight + kGridLine);

    setRowCount(kRowCount);
    SetColCount(kFixedCols);
}

void ValueGrid::SetColCount(int count)
{
    const int before = columnCount();
    setColumnCount(count);
    for (int col = before; col < count; ++col) {
        for (int row = 0; row < kRowCount; ++row)
            setItem(row, col, NewCell(col, row));
    }
    KeepCurrentOnAValue();
}

void ValueGrid::SetColWidth(int col, int width)
{
    setColumnWidth(col, width + kGridLine);
}

QString ValueGrid::Cells(int col, int row) const
{
    const QTableWidgetItem *cell = item(row, col);
    Q_ASSERT(cell);
    return cell->text();
}

// The hidden column headers name each column as its head cell does: a
// screen reader reads a cell with its column's header.
void ValueGrid::SetCells(int col, int row, const QString &text)
{
    QTableWidgetItem *cell = item(row, col);
    Q_ASSERT(cell);
    cell->setText(text);
    if (row == kHeadRow)
        setHorizontalHeaderItem(col, new QTableWidgetItem(text));
}

// Qt's views only report Enter as activated(); here it opens the editor as F2 does.
void ValueGrid::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && state() != EditingState && edit(currentIndex(), EditKeyPressed, event))
        return;
    QTableWidget::keyPressEvent(event);
}

// The editor asks for the next or previous cell on Tab; the grid passes the
// focus on to the next or previous control instead.
void ValueGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool tabbed = hint == QAbstractItemDelegate::EditNextItem
        || hint == QAbstractItemDelegate::EditPreviousItem;
    QTableWidget::closeEditor(editor, tabbed ? QAbstractItemDelegate::NoHint : hint);
    if (tabbed)
        focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
}

// A click on a fixed cell or beside the cells leaves the selection alone.
QItemSelectionModel::SelectionFlags ValueGrid::selectionCommand(const QModelIndex &index,
                                                                const QEvent *event) const
{
    if (!index.flags().testFlag(Qt::ItemIsSelectable))
        return QItemSelectionModel::NoUpdate;
    return QTableWidget::selectionCommand(index, event);
}

void ValueGrid::KeepCurrentOnAValue()
{
    if (columnCount() <= kFixedCols)
        return;
    setCurrentCell(kValueRow, std::clamp(currentColumn(), kFixedCols, columnCount() - 1));
}
