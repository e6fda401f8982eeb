/*
 * Drives a ValueGrid with simulated keys and clicks and checks how its cell editor opens, reports
 * and closes, and which cell is current afterwards. Each test builds its own GridWindow and calls
 * Show() before sending input, because keys need an active window with the focus in the grid.
 * Input then goes to the grid, or to the open editor that Editor() finds, and the outcome is read
 * back from the cell texts, the current cell, the focus and the SetEditText signal.
 */
#include "ServeUntil.h"
#include "ValueGrid.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

using Report = QList<QVariant>;

// Builds the arguments in the order SetEditText sends them (column, row, text), so the result
// compares directly with an entry recorded by QSignalSpy.
Report EditText(int col, const QString &text)
{
    return {col, ValueGrid::kValueRow, text};
}

// A grid of four value cells holding 10, 20, 30, 40 between two other controls,
// shown in an active window with the focus in the grid.
struct GridWindow
{
    // Must stay the first member: the controls below take its address as their parent while they
    // are being initialised. As their parent it also deletes them.
    QWidget window;
    // Tab order follows the order of creation by default, so before, grid and after must be
    // created in this order for Tab and Shift+Tab to reach the expected neighbour.
    QLineEdit *before = new QLineEdit(&window);
    ValueGrid *grid = new ValueGrid(&window);
    QLineEdit *after = new QLineEdit(&window);

    GridWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *control : {static_cast<QWidget *>(before), static_cast<QWidget *>(grid),
                                 static_cast<QWidget *>(after)})
            layout->addWidget(control);
        // Column 0 is no value cell, so five columns give the values in columns 1 to 4: column 3
        // holds 3 * 10 = 30.
        grid->SetColCount(5);
        for (int col = 1; col < grid->ColCount(); ++col)
            grid->SetCells(col, ValueGrid::kValueRow, QString::number(col * 10));
    }

    // Returns false if the window does not become active in time or the grid does not take the
    // focus, so callers wrap it in QVERIFY.
    bool Show()
    {
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        grid->setFocus(Qt::TabFocusReason);
        return grid->hasFocus();
    }

    // Returns null when no editor is open. Hidden line edits are skipped because a closed editor
    // can remain a child of the grid until its deferred deletion.
    QLineEdit *Editor() const
    {
        for (QLineEdit *editor : grid->findChildren<QLineEdit *>()) {
            if (editor->isVisible())
                return editor;
        }
        return nullptr;
    }

    void ClickCell(int col, int row)
    {
        // The model takes the row first, this method the column. visualRect() answers in viewport
        // coordinates, so the click goes to the viewport and not to the grid itself.
        const QRect cell = grid->visualRect(grid->model()->index(row, col));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

} // namespace

class tst_ValueGrid : public QObject
{
    Q_OBJECT

private slots:
    void editKeysOpenTheEditorWithItsTextSelected_data();
    void editKeysOpenTheEditorWithItsTextSelected();
    void editorReportsEachChangeAndOnceMoreOnClosing_data();
    void editorReportsEachChangeAndOnceMoreOnClosing();
    void currentCellStaysOnTheValues_data();
    void currentCellStaysOnTheValues();
    void fewerColumnsKeepTheCurrentCellOnAValue();
};

void tst_ValueGrid::editKeysOpenTheEditorWithItsTextSelected_data()
{
    QTest::addColumn<Qt::Key>("key");

    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("F2") << Qt::Key_F2;
}

void tst_ValueGrid::editKeysOpenTheEditorWithItsTextSelected()
{
    QFETCH(Qt::Key, key);
    GridWindow fixture;
    QVERIFY(fixture.Show());

    QTest::keyClick(fixture.grid, key);
    QLineEdit *editor = fixture.Editor();
    QVERIFY(editor);
    QVERIFY(editor->hasFocus());
    QCOMPARE(editor->text(), QStringLiteral("10"));
    // The selection is what makes the next key replace the text: typing 7 gives "7" and not "107".
    QCOMPARE(editor->selectedText(), QStringLiteral("10"));

    QTest::keyClick(editor, '7');
    // Nothing has closed the editor yet, so this also shows that the cell follows the typing.
    QCOMPARE(fixture.grid->Cells(1, ValueGrid::kValueRow), QStringLiteral("7"));
}

void tst_ValueGrid::editorReportsEachChangeAndOnceMoreOnClosing_data()
{
    QTest::addColumn<QString>("closing");
    // Editing happens in column 2, so that column stays current unless the closing action itself
    // picks another cell, as the click on column 4 does.
    QTest::addColumn<int>("currentColAfter");
    QTest::addColumn<QString>("focusAfter");

    QTest::newRow("Enter") << "Enter" << 2 << "grid";
    // The text stays: the cell has followed every keystroke.
    QTest::newRow("Escape") << "Escape" << 2 << "grid";
    QTest::newRow("Tab leaves the grid") << "Tab" << 2 << "after";
    QTest::newRow("Shift+Tab leaves the grid") << "Backtab" << 2 << "before";
    QTest::newRow("click on another cell") << "click" << 4 << "grid";
    QTest::newRow("focus taken away") << "focus" << 2 << "after";
}

// Typing on a cell opens its editor with the typed character in place of the
// cell's text; every keystroke and the closing are reported with the cell
// already holding the text.
void tst_ValueGrid::editorReportsEachChangeAndOnceMoreOnClosing()
{
    QFETCH(QString, closing);
    QFETCH(int, currentColAfter);
    QFETCH(QString, focusAfter);
    GridWindow fixture;
    QVERIFY(fixture.Show());
    QSignalSpy reports(fixture.grid, &ValueGrid::SetEditText);
    // Filled while the signal is being sent; reading the cell after the test's input would not
    // show whether it was updated before the report.
    QStringList cellAtReport;
    connect(
        fixture.grid, &ValueGrid::SetEditText, fixture.grid,
        [&](int col, int row, const QString &) { cellAtReport << fixture.grid->Cells(col, row); });

    QTest::keyClick(fixture.grid, Qt::Key_Right);
    // Replaces the 20 in column 2, so the first report carries "4" and not "204".
    QTest::keyClick(fixture.grid, '4');
    QVERIFY(fixture.Editor());
    QTest::keyClick(fixture.Editor(), '2');

    if (closing == "Enter")
        QTest::keyClick(fixture.Editor(), Qt::Key_Return);
    else if (closing == "Escape")
        QTest::keyClick(fixture.Editor(), Qt::Key_Escape);
    else if (closing == "Tab")
        QTest::keyClick(fixture.Editor(), Qt::Key_Tab);
    else if (closing == "Backtab")
        QTest::keyClick(fixture.Editor(), Qt::Key_Backtab, Qt::ShiftModifier);
    else if (closing == "click")
        fixture.ClickCell(4, ValueGrid::kValueRow);
    else
        fixture.after->setFocus(Qt::OtherFocusReason);

    // Closing may need events to be processed first, so the test waits until no visible editor is
    // left before it counts the reports.
    QVERIFY(ServeUntil([&] { return !fixture.Editor(); }));
    const QList<Report> expected{EditText(2, "4"), EditText(2, "42"), EditText(2, "42")};
    QCOMPARE(QList<Report>(reports.begin(), reports.end()), expected);
    QCOMPARE(cellAtReport, (QStringList{"4", "42", "42"}));
    QCOMPARE(fixture.grid->Cells(2, ValueGrid::kValueRow), QStringLiteral("42"));

    // The data rows are made before any fixture exists, so they name the control and the name is
    // resolved here.
    const QHash<QString, QWidget *> controls{
        {"before", fixture.before}, {"grid", fixture.grid}, {"after", fixture.after}};
    QCOMPARE(QApplication::focusWidget(), controls.value(focusAfter));
    QCOMPARE(fixture.grid->currentRow(), int(ValueGrid::kValueRow));
    QCOMPARE(fixture.grid->currentColumn(), currentColAfter);
}

void tst_ValueGrid::currentCellStaysOnTheValues_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("colAfter");

    QTest::newRow("Left from the first value") << "Left" << 1;
    QTest::newRow("Up from a value") << "Up" << 1;
    QTest::newRow("Home") << "Home" << 1;
    QTest::newRow("End") << "End" << 4;
    QTest::newRow("click on the corner cell") << "corner" << 1;
    QTest::newRow("click on an index cell") << "index" << 1;
}

// The fixed cells can neither become current nor lose the current cell its
// selection; typing there never reaches a header.
void tst_ValueGrid::currentCellStaysOnTheValues()
{
    QFETCH(QString, action);
    QFETCH(int, colAfter);
    GridWindow fixture;
    QVERIFY(fixture.Show());
    QCOMPARE(fixture.grid->currentColumn(), 1);

    const QHash<QString, Qt::Key> keys{
        {"Left", Qt::Key_Left}, {"Up", Qt::Key_Up}, {"Home", Qt::Key_Home}, {"End", Qt::Key_End}};
    // Actions without a key are clicks in the head row: column 0 for the corner, column 3 for an
    // index cell.
    if (keys.contains(action))
        QTest::keyClick(fixture.grid, keys.value(action));
    else
        fixture.ClickCell(action == "corner" ? 0 : 3, ValueGrid::kHeadRow);

    QCOMPARE(fixture.grid->currentRow(), int(ValueGrid::kValueRow));
    QCOMPARE(fixture.grid->currentColumn(), colAfter);
    QVERIFY(fixture.grid->currentItem()->isSelected());
    QTest::keyClick(fixture.grid, '9');
    QCOMPARE(fixture.grid->Cells(colAfter, ValueGrid::kValueRow), QStringLiteral("9"));
}

void tst_ValueGrid::fewerColumnsKeepTheCurrentCellOnAValue()
{
    GridWindow fixture;
    QVERIFY(fixture.Show());
    fixture.grid->setCurrentCell(ValueGrid::kValueRow, 4);

    // Columns 0 to 2 remain, so the current column 4 is gone and the last value column, 2, takes
    // its place.
    fixture.grid->SetColCount(3);
    QCOMPARE(fixture.grid->currentRow(), int(ValueGrid::kValueRow));
    QCOMPARE(fixture.grid->currentColumn(), 2);

    // Column 5 lies beyond the original five columns, so it has never held a text; it must read as
    // empty and still be reachable and editable.
    fixture.grid->SetColCount(6);
    QCOMPARE(fixture.grid->Cells(5, ValueGrid::kValueRow), QString());
    QTest::keyClick(fixture.grid, Qt::Key_End);
    QTest::keyClick(fixture.grid, '1');
    QCOMPARE(fixture.grid->Cells(5, ValueGrid::kValueRow), QStringLiteral("1"));
}

QTEST_MAIN(tst_ValueGrid)
#include "tst_valuegrid.moc"
