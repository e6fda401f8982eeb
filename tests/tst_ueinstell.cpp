/*
 * Drives the settings dialog with real key presses, mouse clicks and the clipboard, and checks
 * what it shows, what it holds and what it hands on. Every test builds its own ProgramRig and
 * passes OpenSettings a callback that acts while the dialog is open. The callback compares the
 * grid and the note line with the values that Held reads from the session. A callback that returns
 * without pressing OK ends the showing as Rejected, so the checks after it tell what OK alone
 * hands to the main window and the next run.
 */
#include "ChildNamed.h"
#include "IntegerText.h"
#include "ProgramRig.h"
#include "ServeUntil.h"
#include "TQuicksort.h"
#include "TestSeam.h"
#include "UEinstell.h"
#include "UMain.h"
#include "WalkRecorder.h"

#include <QClipboard>
#include <QtTest>

#include <optional>

using SliderKey = std::optional<Qt::Key>;
// Lets SliderKey be a column type of a test table. It has to stand at global scope and before the
// first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(SliderKey)

namespace {

using Step = StepView;
// The count at the first showing. The paste and count tables write this 5 out in their rows, so
// they have to change along with it.
constexpr int kStartCount = 5;

// Keys that type no character, written into the typed text as these.
constexpr QChar kHome = u'⇱';
constexpr QChar kDelete = u'⌦';
constexpr QChar kUndo = u'↶'; // Ctrl+Z
constexpr QChar kF2 = u'✎';

// Sends each character as one key press and release to whatever has the
// focus, with the character as its text (QTest::keyClicks takes ASCII only);
// '\b' is Backspace, '\r' Enter, and the keys above are what they say.
void Type(const QString &keys)
{
    // A character listed here is sent as a key without text, so it can no longer be typed as
    // itself into a cell.
    static const QHash<QChar, QKeyCombination> kKeysWithoutText{
        {u'\b', Qt::Key_Backspace},
        {u'\r', Qt::Key_Return},
        {kHome, Qt::Key_Home},
        {kDelete, Qt::Key_Delete},
        {kUndo, Qt::ControlModifier | Qt::Key_Z},
        {kF2, Qt::Key_F2},
    };
    // One key per character, also for one outside the Basic Multilingual Plane.
    for (const char32_t codePoint : keys.toUcs4()) {
        // One or two UTF-16 units: "a" gives a string of size 1, an emoji a surrogate pair of size
        // 2.
        const QString key = QString::fromUcs4(&codePoint, 1);
        // Looked up again for each character, because a key can move the focus: one opens a cell
        // editor that gets the next ones, and Enter closes it again.
        QWidget *target = QApplication::focusWidget();
        // The size is tested as well, since front() of a surrogate pair is only half a character
        // and must not be taken for a key of the table.
        if (const auto withoutText = kKeysWithoutText.find(key.front());
            key.size() == 1 && withoutText != kKeysWithoutText.end())
            QTest::keyClick(target, withoutText->key(), withoutText->keyboardModifiers());
        else
            QTest::sendKeyEvent(QTest::Click, target,
                                key.size() == 1 ? Qt::Key(key.toUpper().front().unicode())
                                                : Qt::Key_unknown,
                                key, Qt::NoModifier);
        // What the event loop does between two keystrokes, such as closing the
        // editor after Enter.
        QCoreApplication::processEvents();
    }
}

// The visual rectangle is in the viewport's coordinates, so the click goes to the viewport and not
// to the grid around it. Column 0 holds the captions, so value number n lies in column n.
void ClickValueCell(TfrmEinstell &dialog, int col)
{
    const QRect cell = ChildNamed<ValueGrid>(dialog, "SAusgabe")
                           ->visualRect(ChildNamed<ValueGrid>(dialog, "SAusgabe")
                                            ->model()
                                            ->index(ValueGrid::kValueRow, col));
    QTest::mouseClick(ChildNamed<ValueGrid>(dialog, "SAusgabe")->viewport(), Qt::LeftButton, {},
                      cell.center());
}

// Types each value into its cell, closing each editor with Enter.
void TypeValues(TfrmEinstell &dialog, const QStringList &texts)
{
    // Columns count from 1 and the list from 0. The grid needs a column for each text, so callers
    // set the count first: three steps down from 5 leave room for two values.
    for (int col = 1; col <= texts.size(); ++col) {
        ClickValueCell(dialog, col);
        Type(texts.at(col - 1) + '\r');
    }
}

// The keys go straight to the up-down control, wherever the focus is. Each press moves the count
// by one until it reaches a bound.
void StepCount(TfrmEinstell &dialog, Qt::Key key, int presses)
{
    for (int press = 0; press < presses; ++press)
        QTest::keyClick(ChildNamed<UpDown>(dialog, "updnAnzwerte"), key);
}

// The settings' values and count that the dialog shows and edits.
ValueSet Held()
{
    // Read through the global main window, so a ProgramRig has to be alive. The result is a
    // snapshot: call it again after each change to the dialog.
    return frmMain->Session().SettingsValues();
}

// The grid shows exactly the first AnzWerte values, as decimal text.
bool GridShowsTheValues(const TfrmEinstell &dialog)
{
    // Compares the grid with the session only, so it does not tell whether the values themselves
    // are the right ones; callers check those separately.
    const ValueSet held = Held();
    // One column more than there are values, for the captions in column 0: five values need six
    // columns. A grid that still shows hidden values fails here.
    if (ChildNamed<ValueGrid>(dialog, "SAusgabe")->ColCount() != held.AnzWerte + 1)
        return false;
    for (qint32 i = 1; i <= held.AnzWerte; ++i) {
        // The value must stand in decimal. A cell that still shows "$1F" as typed fails against
        // "31", so this check fits only once the grid has been rebuilt.
        if (ChildNamed<ValueGrid>(dialog, "SAusgabe")->Cells(i, ValueGrid::kHeadRow)
                != QString::number(i)
            || ChildNamed<ValueGrid>(dialog, "SAusgabe")->Cells(i, ValueGrid::kValueRow)
                != QString::number(held.Werte[i]))
            return false;
    }
    return true;
}

// Null where the dialog has no such child; editEndTakesOnlyAnInteger checks that before it uses
// the pointer.
ValueGrid *Grid(const TfrmEinstell &dialog)
{
    return dialog.findChild<ValueGrid *>(QStringLiteral("SAusgabe"));
}

// The one line below the grid, empty while it is hidden (also with the dialog).
QString Note(const TfrmEinstell &dialog)
{
    const auto *note = dialog.findChild<QLabel *>(QStringLiteral("lblEingabe"));
    // isHidden tells whether the label itself was hidden. isVisible would also be false once the
    // dialog has closed, and the row that closes the dialog while editing reads the note after
    // that.
    return note && !note->isHidden() ? note->text() : QString();
}

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once for each row.
class tst_UEinstell : public QObject
{
    Q_OBJECT

private slots:
    void firstShowingOffersFiveZerosAndEnterPressesOk();
    void keysThatLeaveTheDialogOpen_data();
    void keysThatLeaveTheDialogOpen();
    void valueFollowsEveryKeystroke_data();
    void valueFollowsEveryKeystroke();
    void editEndTakesOnlyAnInteger_data();
    void editEndTakesOnlyAnInteger();
    void pasteTakesTheWholeListOrNothing_data();
    void pasteTakesTheWholeListOrNothing();
    void copyGivesTheShownValuesAsOneLine();
    void countStopsAtItsBounds_data();
    void countStopsAtItsBounds();
    void countTakesNoTypingOrPasting();
    void loweringTheCountHidesValuesWithoutChangingThem();
    void randomFillReplacesAllTenValues();
    void okHandsOverThePacing_data();
    void okHandsOverThePacing();
    void closedByTheWindowSystemHandsOverNothing();
    void runSortsTheValuesChosenInTheDialog();
    void changeAfterARunIsSortedFromTheRunAfterThat();
};

void tst_UEinstell::firstShowingOffersFiveZerosAndEnterPressesOk()
{
    ProgramRig rig;
    // Checked before the dialog opens, so that the enabled button at the end is known to come from
    // OK.
    QVERIFY(!ChildNamed<QPushButton>(rig.Main(), "cmdNext")->isEnabled());

    const int result = rig.OpenSettings([](TfrmEinstell &dialog) {
        QCOMPARE(dialog.pos(), QPoint(202, 155));
        QCOMPARE(dialog.size(), QSize(548, 276));
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(ChildNamed<QLineEdit>(dialog, "edtAnzwerte")->text(), QStringLiteral("5"));
        QCOMPARE(Held().AnzWerte, kStartCount);
        QCOMPARE(ChildNamed<ValueGrid>(dialog, "SAusgabe")->Cells(0, ValueGrid::kHeadRow),
                 QStringLiteral("Element"));
        QCOMPARE(ChildNamed<ValueGrid>(dialog, "SAusgabe")->Cells(0, ValueGrid::kValueRow),
                 QStringLiteral("Wert"));
        QVERIFY(GridShowsTheValues(dialog));
        // GridShowsTheValues would accept any values that grid and session agree on, so one cell
        // is checked for a literal 0.
        QCOMPARE(
            ChildNamed<ValueGrid>(dialog, "SAusgabe")->Cells(kStartCount, ValueGrid::kValueRow),
            QStringLiteral("0"));
        // keyClick delivers to the widget it is given whether or not that has the focus. This
        // check is what shows that Enter would reach OK for a user.
        QCOMPARE(QApplication::focusWidget(), ChildNamed<QPushButton>(dialog, "cmdSave"));
        QTest::keyClick(ChildNamed<QPushButton>(dialog, "cmdSave"), Qt::Key_Return);
    });

    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(ChildNamed<QPushButton>(rig.Main(), "cmdNext")->isEnabled());
    QCOMPARE(rig.Main().Session().NextRun().AnzWerte, kStartCount);
    QVERIFY(rig.Main().Session().NextRun().Werte == TFeld{});
}

void tst_UEinstell::keysThatLeaveTheDialogOpen_data()
{
    // An object name, looked up as a plain QWidget, so that a row can name any kind of control.
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::Key>("key");

    QTest::newRow("Escape on OK") << "cmdSave" << Qt::Key_Escape;
    QTest::newRow("Escape in the grid") << "SAusgabe" << Qt::Key_Escape;
    QTest::newRow("Escape on the count") << "updnAnzwerte" << Qt::Key_Escape;
    QTest::newRow("Enter in the grid") << "SAusgabe" << Qt::Key_Return;
    QTest::newRow("Enter on the count") << "updnAnzwerte" << Qt::Key_Return;
    QTest::newRow("Enter on the random button") << "cmdZufall" << Qt::Key_Return;
    QTest::newRow("Enter on the check box") << "CbxUseTimer" << Qt::Key_Return;
    QTest::newRow("keypad Enter on the slider") << "TbrSpeed" << Qt::Key_Enter;
}

// Only OK closes the dialog; Enter on another control never presses it.
void tst_UEinstell::keysThatLeaveTheDialogOpen()
{
    QFETCH(QString, control);
    QFETCH(Qt::Key, key);
    ProgramRig rig;

    const int result = rig.OpenSettings([&](TfrmEinstell &dialog) {
        auto *target = dialog.findChild<QWidget *>(control);
        QVERIFY(target);
        target->setFocus(Qt::TabFocusReason);
        // Sent to whatever holds the focus now, as a real key press would be, not to the named
        // control by force.
        QTest::keyClick(QApplication::focusWidget(), key);
        // A close that was only queued would take place here, before the dialog is checked for
        // being still visible.
        QCoreApplication::processEvents();
        QVERIFY(dialog.isVisible());
    });

    // The callback leaves the dialog open, so it ends without OK and the main window still has
    // nothing to sort.
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!ChildNamed<QPushButton>(rig.Main(), "cmdNext")->isEnabled());
}

// The last row goes "12", then "3412" after Home and two digits, "342" after Delete and "3412"
// again after the undo.
void tst_UEinstell::valueFollowsEveryKeystroke_data()
{
    QTest::addColumn<QString>("keys");
    // The value while the editor is still open. It keeps the last text that was an integer: "12a"
    // leaves 12 here, though closing the editor then restores 0.
    QTest::addColumn<qint32>("value");
    QTest::addColumn<QString>("shown");
    // The value once the editor has closed: a text that is no integer is not
    // taken, and the value is the one the cell had before, 0.
    QTest::addColumn<qint32>("taken");

    QTest::newRow("1 then 2") << "12" << 12 << "12" << 12;
    QTest::newRow("letter after a number") << "12a" << 12 << "12a" << 0;
    QTest::newRow("umlaut after a number")
        << QStringLiteral("3ä") << 3 << QStringLiteral("3ä") << 0;
    QTest::newRow("minus then 7") << "-7" << -7 << "-7" << -7;
    // The value goes 1, 12, 1 and stays there, because the empty text is no integer. Enter on the
    // empty editor brings back 0.
    QTest::newRow("Backspace to empty") << "12\b\b" << 1 << "" << 0;
    QTest::newRow("hexadecimal") << "$1F" << 31 << "$1F" << 31;
    QTest::newRow("leading blank") << " 8" << 8 << " 8" << 8;
    // A blank in front is accepted, one behind is not: the 5 comes from the keystroke before the
    // blank and is lost when the editor closes.
    QTest::newRow("trailing blank") << "5 " << 5 << "5 " << 0;
    // The first ten digits are the largest 32-bit value. The eleventh makes the text no integer,
    // so the value stays at 2147483647 until Enter restores 0.
    QTest::newRow("past the 32-bit range") << "21474836470" << 2147483647 << "21474836470" << 0;
    // The editor keeps its cursor and its undo history while the value follows it.
    QTest::newRow("Home, digits in front, Delete in the middle, undone")
        << QStringLiteral("12") + kHome + "34" + kDelete + kUndo << 3412 << "3412" << 3412;
}

// Typed into the third cell: the cell shows what was typed, the value follows
// every text that is an integer, and the next rebuild of the grid shows the
// value in decimal.
void tst_UEinstell::valueFollowsEveryKeystroke()
{
    QFETCH(QString, keys);
    QFETCH(qint32, value);
    QFETCH(QString, shown);
    QFETCH(qint32, taken);
    constexpr int kCol = 3;
    ProgramRig rig;

    rig.OpenSettings([&](TfrmEinstell &dialog) {
        ClickValueCell(dialog, kCol);
        Type(keys);
        // Read before Enter, while the editor is still open; afterwards a refused text is gone
        // from the cell.
        QCOMPARE(ChildNamed<ValueGrid>(dialog, "SAusgabe")->Cells(kCol, ValueGrid::kValueRow),
                 shown);
        QCOMPARE(Held().Werte[kCol], value);

        Type("\r");
        QCOMPARE(Held().Werte[kCol], taken);
        // The whole field is compared, so a value written into a neighbouring cell is noticed too.
        TFeld expected;
        expected[kCol] = taken;
        QVERIFY(Held().Werte == expected);

        // One step up and one down rebuild the grid and leave the count at five. A cell typed as
        // "$1F" then shows "31".
        StepCount(dialog, Qt::Key_Up, 1);
        StepCount(dialog, Qt::Key_Down, 1);
        QCOMPARE(ChildNamed<ValueGrid>(dialog, "SAusgabe")->Cells(kCol, ValueGrid::kValueRow),
                 QString::number(taken));
    });
}

void tst_UEinstell::editEndTakesOnlyAnInteger_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("shown");

    // Adds a row with an empty "shown" text, which is how the test knows that the typed text must
    // not be taken.
    const auto refused = [](const char *name, const QString &typed, const char *ending = "Enter") {
        QTest::newRow(name) << typed << ending << QString();
    };
    // This row and the next are the first numbers outside the range at either end, 2147483647 and
    // -2147483648 being the last ones inside.
    refused("2^31", "2147483648");
    refused("below -2^31", "-2147483649");
    refused("twenty digits", "99999999999999999999");
    refused("hex past 32 bits", "0x100000000");
    refused("exponent", "1e3");
    refused("decimal fraction", "3.5");
    refused("letters after digits", "12abc");
    refused("letters", "abc");
    refused("Arabic-Indic digit", QStringLiteral("٣"));
    refused("fullwidth digit", QStringLiteral("５"));
    refused("emoji", QStringLiteral("😀"));
    refused("blanks", "   ");
    // Backspace removes the one digit the cell holds, so the editor is left with an empty text.
    refused("empty", "\b");
    refused("left with Tab", "abc", "Tab");
    refused("left by a click on another cell", "abc", "click");
    refused("dialog closed while editing", "abc", "close");
    QTest::newRow("hex with $") << "$1F"
                                << "Enter"
                                << "$1F";
    QTest::newRow("minus") << "-7"
                           << "Enter"
                           << "-7";
    QTest::newRow("plus") << "+12"
                          << "Enter"
                          << "+12";
    QTest::newRow("valid, left with Tab") << "+12"
                                          << "Tab"
                                          << "+12";
}

// Typed through the real cell editor into cell 3, which holds 5, after a
// refused "x" in the same cell: a text that is no integer leaves the value 5
// and the cell "5", and the line below the grid says why; an integer is taken
// and clears the line.
void tst_UEinstell::editEndTakesOnlyAnInteger()
{
    QFETCH(QString, typed);
    QFETCH(QString, ending);
    QFETCH(QString, shown);
    constexpr int kCol = 3;
    constexpr qint32 kBefore = 5;
    ProgramRig rig;

    rig.OpenSettings([&](TfrmEinstell &dialog) {
        ValueGrid *grid = Grid(dialog);
        QVERIFY(grid);
        ClickValueCell(dialog, kCol);
        // Two edits of the same cell: "5" is taken, then "x" is refused. Each row therefore starts
        // with a note on display that it must either clear or replace.
        Type(QString::number(kBefore) + "\rx\r");
        QCOMPARE(Note(dialog),
                 QStringLiteral("Nicht übernommen: „x“ ist keine ganze Zahl von "
                                "-2147483648 bis 2147483647; F[3] bleibt 5."));

        // F2 opens the editor on the 5 already there. The expected notes quote the typed text
        // alone, so it has to replace the 5 and not be added to it.
        Type(kF2 + typed);
        if (ending == "Enter")
            Type("\r");
        else if (ending == "Tab")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        else if (ending == "click")
            ClickValueCell(dialog, 1);
        else
            dialog.reject();
        const QModelIndex cell = grid->model()->index(ValueGrid::kValueRow, kCol);
        // The editor may go only once events have been served. Value, cell and note are final when
        // the cell has no widget any more.
        QVERIFY(ServeUntil([&] { return !grid->indexWidget(cell); }));

        const auto taken
            = IntegerText::Parse(std::u16string_view(QStringView(typed).utf16(), typed.size()));
        // The program's own parser supplies the expected number, and the table written by hand
        // checks the parser: a text must parse exactly where the row has something to show.
        QCOMPARE(taken.has_value(), !shown.isEmpty());
        QCOMPARE(Held().Werte[kCol], taken.value_or(kBefore));
        // A text that was taken stays as typed, "$1F" and not "31", as nothing has rebuilt the
        // grid yet.
        QCOMPARE(grid->Cells(kCol, ValueGrid::kValueRow),
                 shown.isEmpty() ? QString::number(kBefore) : shown);
        // "\b" stands for a key press, so the note quotes an empty text for that row.
        const QString typedText = typed == "\b" ? QString() : typed;
        QCOMPARE(Note(dialog),
                 shown.isEmpty() ? QStringLiteral("Nicht übernommen: „%1“ ist keine ganze Zahl von "
                                                  "-2147483648 bis 2147483647; F[3] bleibt 5.")
                                       .arg(typedText)
                                 : QString());
    });
    // What the grid shows is what is sorted, also when the dialog opens again.
    rig.OpenSettings([&](TfrmEinstell &dialog) {
        // The typed form outlasts the closing too: the "$1F" row expects "$1F" again at the second
        // showing.
        QCOMPARE(Grid(dialog)->Cells(kCol, ValueGrid::kValueRow),
                 shown.isEmpty() ? QString::number(kBefore) : shown);
    });
}

void tst_UEinstell::pasteTakesTheWholeListOrNothing_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("startCol");
    // Empty where nothing is taken.
    QTest::addColumn<QList<qint32>>("pasted");
    // The count after the paste is the larger of 5 and the last cell filled. Seven values from
    // cell 4 end at cell 10 and raise it to 10; three from cell 2 end at cell 4 and leave it at 5.
    QTest::addColumn<qint32>("count");
    QTest::addColumn<QString>("note");

    using Values = QList<qint32>;
    QTest::newRow("blanks, one past the count")
        << "7 2 5 9 1 4" << 1 << Values{7, 2, 5, 9, 1, 4} << 6 << QString();
    QTest::newRow("commas") << "7,2,5" << 1 << Values{7, 2, 5} << 5 << QString();
    QTest::newRow("semicolons") << "7;2;5" << 1 << Values{7, 2, 5} << 5 << QString();
    // The line break at the end, here and in the spreadsheet row, must not count as one more,
    // empty value.
    QTest::newRow("a column with line breaks") << "7\n2\n5\n"
                                               << 1 << Values{7, 2, 5} << 5 << QString();
    QTest::newRow("tabs from a spreadsheet") << "7\t2\t5\r\n"
                                             << 2 << Values{7, 2, 5} << 5 << QString();
    QTest::newRow("hex as a cell takes it")
        << "$1F 0x10 XfF -3" << 1 << Values{31, 16, 255, -3} << 5 << QString();
    QTest::newRow("a longer list raises the count")
        << "1 2 3 4 5 6 7" << 4 << Values{1, 2, 3, 4, 5, 6, 7} << 10 << QString();
    QTest::newRow("11 values") << "1 2 3 4 5 6 7 8 9 10 11" << 1 << Values{} << 5
                               << QStringLiteral("Nichts eingefügt: höchstens 10 Werte.");
    // Eight values would fit from cell 1, but from cell 4 they would end at cell 11. The limit is
    // on the last cell and not on the length of the list alone.
    QTest::newRow("past the tenth cell") << "1 2 3 4 5 6 7 8" << 4 << Values{} << 5
                                         << QStringLiteral("Nichts eingefügt: höchstens 10 Werte.");
    QTest::newRow("7 x 5") << "7 x 5" << 1 << Values{} << 5
                           << QStringLiteral("Nichts eingefügt: „x“ ist keine ganze Zahl.");
    // The bad value comes last on purpose: a paste that wrote while it was still reading would
    // already have changed cells 1 and 2.
    QTest::newRow("a bad value last")
        << "7 2 abc" << 1 << Values{} << 5
        << QStringLiteral("Nichts eingefügt: „abc“ ist keine ganze Zahl.");
    // With no value at all there is nothing to refuse, so no note appears either.
    QTest::newRow("an empty clipboard") << "" << 1 << Values{} << 5 << QString();
    QTest::newRow("separators only") << " ,;\n" << 1 << Values{} << 5 << QString();
}

// Ctrl+V on a cell of random values: a list that fits fills the cells from
// that one on and raises the count where it goes past; any other leaves every
// value and the count as they were.
void tst_UEinstell::pasteTakesTheWholeListOrNothing()
{
    QFETCH(QString, clipboard);
    QFETCH(int, startCol);
    QFETCH(QList<qint32>, pasted);
    QFETCH(qint32, count);
    QFETCH(QString, note);
    ProgramRig rig;

    rig.OpenSettings([&](TfrmEinstell &dialog) {
        // Drawn values lie from 1 to 98, so a cell wrongly reset to 0 stands out, which it would
        // not among the zeros of the start.
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdZufall")),
                          Qt::LeftButton);
        ValueSet expected = Held();
        QCOMPARE(expected.AnzWerte, kStartCount);
        // For a refused list this loop does nothing, and the expected values stay those drawn
        // before the paste.
        for (qint32 i = 0; i < pasted.size(); ++i)
            expected.Werte[startCol + i] = pasted.at(i);
        expected.AnzWerte = count;

        ClickValueCell(dialog, startCol);
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::keyClick(Grid(dialog), Qt::Key_V, Qt::ControlModifier);

        QVERIFY(Held().Werte == expected.Werte);
        QCOMPARE(Held().AnzWerte, expected.AnzWerte);
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("edtAnzwerte"))->text(),
                 QString::number(count));
        QVERIFY(GridShowsTheValues(dialog));
        // No editor may be open: the paste goes to the grid as a list, not as text into one cell.
        QVERIFY(!Grid(dialog)->indexWidget(Grid(dialog)->currentIndex()));
        QCOMPARE(Note(dialog), note);
    });
}

// The shown values as typed in any form, as one line of decimal texts; the
// hidden ones are not copied.
void tst_UEinstell::copyGivesTheShownValuesAsOneLine()
{
    ProgramRig rig;
    rig.OpenSettings([](TfrmEinstell &dialog) {
        // Four values stay shown. The fifth is hidden and still 0, so a copy that ignored the
        // count would end in one more "0".
        StepCount(dialog, Qt::Key_Down, 1);
        TypeValues(dialog, {"$1F", "-7", "+12", " 8"});
        // Emptied first, so that a text left over from before cannot pass for the copy.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(Grid(dialog), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("31 -7 12 8"));
    });
}

void tst_UEinstell::countStopsAtItsBounds_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("count");

    QTest::newRow("down to 1") << "updnAnzwerte" << Qt::Key_Down << 1;
    QTest::newRow("up to 10") << "updnAnzwerte" << Qt::Key_Up << 10;
    QTest::newRow("down to 1 from the edit") << "edtAnzwerte" << Qt::Key_Down << 1;
    QTest::newRow("up to 10 from the edit") << "edtAnzwerte" << Qt::Key_Up << 10;
}

// Eight presses in one direction from 5: the count stops at its bound.
void tst_UEinstell::countStopsAtItsBounds()
{
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);
    QFETCH(int, count);
    ProgramRig rig;

    rig.OpenSettings([&](TfrmEinstell &dialog) {
        auto *target = dialog.findChild<QWidget *>(focus);
        // The click is only there to give the focus. It must not step the count:
        // countTakesNoTypingOrPasting expects 5 after the same click.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(QApplication::focusWidget(), target);
        // More presses than needed in either direction: 5 to 1 takes four and 5 to 10 takes five,
        // so the rest push against the bound.
        for (int press = 0; press < 8; ++press)
            QTest::keyClick(target, key);

        QCOMPARE(ChildNamed<QLineEdit>(dialog, "edtAnzwerte")->text(), QString::number(count));
        QCOMPARE(Held().AnzWerte, count);
        QVERIFY(GridShowsTheValues(dialog));
    });
}

void tst_UEinstell::countTakesNoTypingOrPasting()
{
    ProgramRig rig;
    // A count the dialog could hold, so a paste that got through would not be turned away for
    // being out of range.
    QGuiApplication::clipboard()->setText(QStringLiteral("3"));

    rig.OpenSettings([](TfrmEinstell &dialog) {
        // Both pointers are cast to QWidget, since a braced list with two different pointer types
        // has no common type for the loop to deduce.
        for (QWidget *control :
             {static_cast<QWidget *>(ChildNamed<QLineEdit>(dialog, "edtAnzwerte")),
              static_cast<QWidget *>(ChildNamed<UpDown>(dialog, "updnAnzwerte"))}) {
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(2, 2));
            // With the cursor at the end, a field that took the keys would go "57", "573" and back
            // to "57". Backspace thus cannot undo everything and hide that they were taken.
            QTest::keyClick(control, Qt::Key_End);
            QTest::keyClicks(control, "7");
            QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(control, Qt::Key_Backspace);
            QCOMPARE(ChildNamed<QLineEdit>(dialog, "edtAnzwerte")->text(), QStringLiteral("5"));
            QCOMPARE(Held().AnzWerte, kStartCount);
        }
    });
}

void tst_UEinstell::loweringTheCountHidesValuesWithoutChangingThem()
{
    ProgramRig rig;
    TFeld drawn;

    const int result = rig.OpenSettings([&](TfrmEinstell &dialog) {
        QTest::mouseClick(ChildNamed<QPushButton>(dialog, "cmdZufall"), Qt::LeftButton);
        // The count is 6 from here, so the sixth value, hidden at the start, is among those hidden
        // and brought back below.
        StepCount(dialog, Qt::Key_Up, 1);
        drawn = Held().Werte;

        StepCount(dialog, Qt::Key_Down, 3);
        QCOMPARE(Held().AnzWerte, 3);
        QVERIFY(GridShowsTheValues(dialog));
        // Only the count has changed; the values past the third are still held though the grid no
        // longer shows them.
        QVERIFY(Held().Werte == drawn);

        StepCount(dialog, Qt::Key_Up, 3);
        QVERIFY(GridShowsTheValues(dialog));
        QCOMPARE(ChildNamed<ValueGrid>(dialog, "SAusgabe")->Cells(6, ValueGrid::kValueRow),
                 QString::number(drawn[6]));

        // OK is pressed with values hidden, to show that it hands over the whole field together
        // with the count of 3.
        StepCount(dialog, Qt::Key_Down, 3);
        QTest::mouseClick(ChildNamed<QPushButton>(dialog, "cmdSave"), Qt::LeftButton);
    });

    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(rig.Main().Session().NextRun().Werte == drawn);
    QCOMPARE(rig.Main().Session().NextRun().AnzWerte, 3);
}

void tst_UEinstell::randomFillReplacesAllTenValues()
{
    // Outside the range the draw may give, so a value that was not replaced fails the range check.
    constexpr qint32 kNeverDrawn = 1000;
    // Twenty fills of ten values make 200 draws, which gives a draw outside the range a fair
    // chance to show.
    constexpr int kFills = 20;
    ProgramRig rig;

    rig.OpenSettings([&](TfrmEinstell &dialog) {
        for (int fill = 0; fill < kFills; ++fill) {
            ValueSet neverDrawn = Held();
            neverDrawn.Werte.values.fill(kNeverDrawn);
            // Put straight into the session, past the dialog, before each fill; otherwise the
            // numbers of the fill before would hide a cell left out.
            frmMain->Session().EditSettings(neverDrawn);
            QTest::mouseClick(ChildNamed<QPushButton>(dialog, "cmdZufall"), Qt::LeftButton);
            // Runs to the capacity and not to the count, so the values hidden behind the count of
            // 5 are checked as well.
            for (qint32 i = 1; i <= TFeld::kCapacity; ++i)
                QVERIFY2(Held().Werte[i] >= 1 && Held().Werte[i] <= 98,
                         qPrintable(QString::number(Held().Werte[i])));
            QVERIFY(GridShowsTheValues(dialog));
        }
    });
}

void tst_UEinstell::okHandsOverThePacing_data()
{
    QTest::addColumn<bool>("tick");
    // An empty optional means that the slider is left alone.
    QTest::addColumn<SliderKey>("sliderKey");
    QTest::addColumn<int>("interval");

    // The box starts unticked while the main window starts with automatic continuation on, so even
    // an untouched dialog changes something: OK switches it off. The intervals are QTimer's
    // milliseconds.
    QTest::newRow("untouched") << false << SliderKey() << 2000;
    QTest::newRow("ticked, slider at the left end") << true << SliderKey(Qt::Key_Home) << 500;
    QTest::newRow("slider at the right end") << false << SliderKey(Qt::Key_End) << 20000;
}

void tst_UEinstell::okHandsOverThePacing()
{
    QFETCH(bool, tick);
    QFETCH(SliderKey, sliderKey);
    QFETCH(int, interval);
    ProgramRig rig;
    // The main window starts with automatic continuation on.
    QVERIFY(TestSeam::Automatic(rig.Main().Session()));

    const int result = rig.OpenSettings([&](TfrmEinstell &dialog) {
        if (tick)
            QTest::mouseClick(ChildNamed<QCheckBox>(dialog, "CbxUseTimer"), Qt::LeftButton);
        if (sliderKey)
            QTest::keyClick(ChildNamed<QSlider>(dialog, "TbrSpeed"), *sliderKey);
        QTest::mouseClick(ChildNamed<QPushButton>(dialog, "cmdSave"), Qt::LeftButton);
    });

    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(TestSeam::Automatic(rig.Main().Session()), tick);
    QCOMPARE(TestSeam::StepTimer(rig.Main().Session()).interval(), interval);
    // Handing over an interval must not start the timer; no run has begun yet.
    QVERIFY(!TestSeam::StepTimer(rig.Main().Session()).isActive());
}

// Nothing reaches the worker or the main window; the dialog keeps every
// change, typed text included, for its next showing.
void tst_UEinstell::closedByTheWindowSystemHandsOverNothing()
{
    ProgramRig rig;
    // Read before the dialog opens, as the callback moves the slider to its right end, 20000.
    const int intervalBefore = TestSeam::StepTimer(rig.Main().Session()).interval();

    const int result = rig.OpenSettings([](TfrmEinstell &dialog) {
        StepCount(dialog, Qt::Key_Up, 1);
        TypeValues(dialog, {"7"});
        QTest::mouseClick(ChildNamed<QCheckBox>(dialog, "CbxUseTimer"), Qt::LeftButton);
        QTest::keyClick(ChildNamed<QSlider>(dialog, "TbrSpeed"), Qt::Key_End);
    });

    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!ChildNamed<QPushButton>(rig.Main(), "cmdNext")->isEnabled());
    // No OK has been given since the program started, so the next run has no values at all, not
    // even the five zeros on offer.
    QCOMPARE(rig.Main().Session().NextRun().AnzWerte, 0);
    QVERIFY(rig.Main().Session().NextRun().Werte == TFeld{});
    QVERIFY(TestSeam::Automatic(rig.Main().Session()));
    QCOMPARE(TestSeam::StepTimer(rig.Main().Session()).interval(), intervalBefore);

    // The second showing has to find what the first one left: count 6, the 7 in cell 1, the ticked
    // box and the slider at its end.
    rig.OpenSettings([](TfrmEinstell &dialog) {
        QCOMPARE(Held().AnzWerte, 6);
        QCOMPARE(Held().Werte[1], 7);
        QCOMPARE(ChildNamed<ValueGrid>(dialog, "SAusgabe")->Cells(1, ValueGrid::kValueRow),
                 QStringLiteral("7"));
        QVERIFY(ChildNamed<QCheckBox>(dialog, "CbxUseTimer")->isChecked());
        QCOMPARE(ChildNamed<QSlider>(dialog, "TbrSpeed")->value(), 20000);
    });
}

// The third cell's text is no integer: it is not taken, and the cell's value
// before it, 0, goes to the worker.
void tst_UEinstell::runSortsTheValuesChosenInTheDialog()
{
    ProgramRig rig;
    rig.OpenSettings([](TfrmEinstell &dialog) {
        StepCount(dialog, Qt::Key_Down, 2);
        // While "2z" is typed the value is 2 for a moment; Enter refuses the text and the value
        // goes back to 0.
        TypeValues(dialog, {"3", "-1", "2z"});
        QTest::mouseClick(ChildNamed<QPushButton>(dialog, "cmdSave"), Qt::LeftButton);
    });

    // RunThrough gives the pauses the program went through, RecordedPauses those expected for 3,
    // -1, 0. The two lists must agree pause by pause.
    QCOMPARE(rig.RunThrough(), RecordedPauses(MakeValues({3, -1, 0}), 3));
}

// The dialog closed by the window system after a run: the worker still holds
// what the last OK gave it, and takes the dialog's values over at the end of
// the run after.
void tst_UEinstell::changeAfterARunIsSortedFromTheRunAfterThat()
{
    ProgramRig rig;
    rig.OpenSettings([](TfrmEinstell &dialog) {
        StepCount(dialog, Qt::Key_Down, 3);
        TypeValues(dialog, {"5", "4"});
        QTest::mouseClick(ChildNamed<QPushButton>(dialog, "cmdSave"), Qt::LeftButton);
    });
    // Kept for two comparisons: this run and the one after the change must both sort 5 4.
    const QList<Step> first = RecordedPauses(MakeValues({5, 4}), 2);
    QCOMPARE(rig.RunThrough(), first);

    // No OK here: the session's settings become 9 8 7 with a count of 3, while the values for the
    // next run stay as they were.
    rig.OpenSettings([](TfrmEinstell &dialog) {
        StepCount(dialog, Qt::Key_Up, 1);
        TypeValues(dialog, {"9", "8", "7"});
    });
    // The order of these two runs is what is tested. The first still sorts 5 4 and takes over the
    // new settings as it ends; only the second sorts 9 8 7.
    QCOMPARE(rig.RunThrough(), first);
    QCOMPARE(rig.RunThrough(), RecordedPauses(MakeValues({9, 8, 7}), 3));
}

// Supplies main with a QApplication, which the widgets need. The moc file is included below it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_UEinstell)
#include "tst_ueinstell.moc"
