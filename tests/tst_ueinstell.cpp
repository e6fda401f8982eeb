#include "ChildNamed.h"
#include "ProgramRig.h"
#include "TQuicksort.h"
#include "TestSeam.h"
#include "UEinstell.h"
#include "UMain.h"
#include "WalkRecorder.h"

#include <QClipboard>
#include <QtTest>

#include <optional>

using SliderKey = std::optional<Qt::Key>;
Q_DECLARE_METATYPE(SliderKey)

namespace {

using Step = StepView;
constexpr int kStartCount = 5;

// Keys that type no character, written into the typed text as these.
constexpr QChar kHome = u'⇱';
constexpr QChar kDelete = u'⌦';
constexpr QChar kUndo = u'↶'; // Ctrl+Z

// Sends each character as one key press and release to whatever has the
// focus, with the character as its text (QTest::keyClicks takes ASCII only);
// '\b' is Backspace, '\r' Enter, and the keys above are what they say.
void Type(const QString &keys)
{
    static const QHash<QChar, QKeyCombination> kKeysWithoutText{
        {u'\b', Qt::Key_Backspace},
        {u'\r', Qt::Key_Return},
        {kHome, Qt::Key_Home},
        {kDelete, Qt::Key_Delete},
        {kUndo, Qt::ControlModifier | Qt::Key_Z},
    };
    for (const QChar key : keys) {
        QWidget *target = QApplication::focusWidget();
        if (const auto withoutText = kKeysWithoutText.find(key);
            withoutText != kKeysWithoutText.end())
            QTest::keyClick(target, withoutText->key(), withoutText->keyboardModifiers());
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key.toUpper().unicode()),
                                QString(key), Qt::NoModifier);
        // What the event loop does between two keystrokes, such as closing the
        // editor after Enter.
        QCoreApplication::processEvents();
    }
}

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
    for (int col = 1; col <= texts.size(); ++col) {
        ClickValueCell(dialog, col);
        Type(texts.at(col - 1) + '\r');
    }
}

void StepCount(TfrmEinstell &dialog, Qt::Key key, int presses)
{
    for (int press = 0; press < presses; ++press)
        QTest::keyClick(ChildNamed<UpDown>(dialog, "updnAnzwerte"), key);
}

// The settings' values and count that the dialog shows and edits.
ValueSet Held()
{
    return frmMain->Session().SettingsValues();
}

// The grid shows exactly the first AnzWerte values, as decimal text.
bool GridShowsTheValues(const TfrmEinstell &dialog)
{
    const ValueSet held = Held();
    if (ChildNamed<ValueGrid>(dialog, "SAusgabe")->ColCount() != held.AnzWerte + 1)
        return false;
    for (qint32 i = 1; i <= held.AnzWerte; ++i) {
        if (ChildNamed<ValueGrid>(dialog, "SAusgabe")->Cells(i, ValueGrid::kHeadRow)
                != QString::number(i)
            || ChildNamed<ValueGrid>(dialog, "SAusgabe")->Cells(i, ValueGrid::kValueRow)
                != QString::number(held.Werte[i]))
            return false;
    }
    return true;
}

} // namespace

class tst_UEinstell : public QObject
{
    Q_OBJECT

private slots:
    void firstShowingOffersFiveZerosAndEnterPressesOk();
    void keysThatLeaveTheDialogOpen_data();
    void keysThatLeaveTheDialogOpen();
    void valueFollowsEveryKeystroke_data();
    void valueFollowsEveryKeystroke();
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
        QCOMPARE(
            ChildNamed<ValueGrid>(dialog, "SAusgabe")->Cells(kStartCount, ValueGrid::kValueRow),
            QStringLiteral("0"));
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
        QTest::keyClick(QApplication::focusWidget(), key);
        QCoreApplication::processEvents();
        QVERIFY(dialog.isVisible());
    });

    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!ChildNamed<QPushButton>(rig.Main(), "cmdNext")->isEnabled());
}

void tst_UEinstell::valueFollowsEveryKeystroke_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<qint32>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("1 then 2") << "12" << 12 << "12";
    QTest::newRow("letter after a number") << "12a" << 12 << "12a";
    QTest::newRow("umlaut after a number") << QStringLiteral("3ä") << 3 << QStringLiteral("3ä");
    QTest::newRow("minus then 7") << "-7" << -7 << "-7";
    QTest::newRow("Backspace to empty") << "12\b\b" << 1 << "";
    QTest::newRow("hexadecimal") << "$1F" << 31 << "$1F";
    QTest::newRow("leading blank") << " 8" << 8 << " 8";
    QTest::newRow("trailing blank") << "5 " << 5 << "5 ";
    QTest::newRow("past the 32-bit range") << "21474836470" << 2147483647 << "21474836470";
    // The editor keeps its cursor and its undo history while the value follows it.
    QTest::newRow("Home, digits in front, Delete in the middle, undone")
        << QStringLiteral("12") + kHome + "34" + kDelete + kUndo << 3412 << "3412";
}

// Typed into the third cell: the cell shows what was typed, the value follows
// every text that is an integer, and the next rebuild of the grid shows the
// value in decimal.
void tst_UEinstell::valueFollowsEveryKeystroke()
{
    QFETCH(QString, keys);
    QFETCH(qint32, value);
    QFETCH(QString, shown);
    constexpr int kCol = 3;
    ProgramRig rig;

    rig.OpenSettings([&](TfrmEinstell &dialog) {
        ClickValueCell(dialog, kCol);
        Type(keys);
        QCOMPARE(ChildNamed<ValueGrid>(dialog, "SAusgabe")->Cells(kCol, ValueGrid::kValueRow),
                 shown);
        QCOMPARE(Held().Werte[kCol], value);

        Type("\r");
        QCOMPARE(Held().Werte[kCol], value);
        TFeld expected;
        expected[kCol] = value;
        QVERIFY(Held().Werte == expected);

        StepCount(dialog, Qt::Key_Up, 1);
        StepCount(dialog, Qt::Key_Down, 1);
        QCOMPARE(ChildNamed<ValueGrid>(dialog, "SAusgabe")->Cells(kCol, ValueGrid::kValueRow),
                 QString::number(value));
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
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(QApplication::focusWidget(), target);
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
    QGuiApplication::clipboard()->setText(QStringLiteral("3"));

    rig.OpenSettings([](TfrmEinstell &dialog) {
        for (QWidget *control :
             {static_cast<QWidget *>(ChildNamed<QLineEdit>(dialog, "edtAnzwerte")),
              static_cast<QWidget *>(ChildNamed<UpDown>(dialog, "updnAnzwerte"))}) {
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(2, 2));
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
        StepCount(dialog, Qt::Key_Up, 1);
        drawn = Held().Werte;

        StepCount(dialog, Qt::Key_Down, 3);
        QCOMPARE(Held().AnzWerte, 3);
        QVERIFY(GridShowsTheValues(dialog));
        QVERIFY(Held().Werte == drawn);

        StepCount(dialog, Qt::Key_Up, 3);
        QVERIFY(GridShowsTheValues(dialog));
        QCOMPARE(ChildNamed<ValueGrid>(dialog, "SAusgabe")->Cells(6, ValueGrid::kValueRow),
                 QString::number(drawn[6]));

        StepCount(dialog, Qt::Key_Down, 3);
        QTest::mouseClick(ChildNamed<QPushButton>(dialog, "cmdSave"), Qt::LeftButton);
    });

    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(rig.Main().Session().NextRun().Werte == drawn);
    QCOMPARE(rig.Main().Session().NextRun().AnzWerte, 3);
}

void tst_UEinstell::randomFillReplacesAllTenValues()
{
    constexpr qint32 kNeverDrawn = 1000;
    constexpr int kFills = 20;
    ProgramRig rig;

    rig.OpenSettings([&](TfrmEinstell &dialog) {
        for (int fill = 0; fill < kFills; ++fill) {
            ValueSet neverDrawn = Held();
            neverDrawn.Werte.values.fill(kNeverDrawn);
            frmMain->Session().EditSettings(neverDrawn);
            QTest::mouseClick(ChildNamed<QPushButton>(dialog, "cmdZufall"), Qt::LeftButton);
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
    QTest::addColumn<SliderKey>("sliderKey");
    QTest::addColumn<int>("interval");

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
    QVERIFY(!TestSeam::StepTimer(rig.Main().Session()).isActive());
}

// Nothing reaches the worker or the main window; the dialog keeps every
// change, typed text included, for its next showing.
void tst_UEinstell::closedByTheWindowSystemHandsOverNothing()
{
    ProgramRig rig;
    const int intervalBefore = TestSeam::StepTimer(rig.Main().Session()).interval();

    const int result = rig.OpenSettings([](TfrmEinstell &dialog) {
        StepCount(dialog, Qt::Key_Up, 1);
        TypeValues(dialog, {"7x"});
        QTest::mouseClick(ChildNamed<QCheckBox>(dialog, "CbxUseTimer"), Qt::LeftButton);
        QTest::keyClick(ChildNamed<QSlider>(dialog, "TbrSpeed"), Qt::Key_End);
    });

    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!ChildNamed<QPushButton>(rig.Main(), "cmdNext")->isEnabled());
    QCOMPARE(rig.Main().Session().NextRun().AnzWerte, 0);
    QVERIFY(rig.Main().Session().NextRun().Werte == TFeld{});
    QVERIFY(TestSeam::Automatic(rig.Main().Session()));
    QCOMPARE(TestSeam::StepTimer(rig.Main().Session()).interval(), intervalBefore);

    rig.OpenSettings([](TfrmEinstell &dialog) {
        QCOMPARE(Held().AnzWerte, 6);
        QCOMPARE(Held().Werte[1], 7);
        QCOMPARE(ChildNamed<ValueGrid>(dialog, "SAusgabe")->Cells(1, ValueGrid::kValueRow),
                 QStringLiteral("7x"));
        QVERIFY(ChildNamed<QCheckBox>(dialog, "CbxUseTimer")->isChecked());
        QCOMPARE(ChildNamed<QSlider>(dialog, "TbrSpeed")->value(), 20000);
    });
}

// The third cell still shows a text that is no integer when OK is pressed:
// its last accepted value goes to the worker.
void tst_UEinstell::runSortsTheValuesChosenInTheDialog()
{
    ProgramRig rig;
    rig.OpenSettings([](TfrmEinstell &dialog) {
        StepCount(dialog, Qt::Key_Down, 2);
        TypeValues(dialog, {"3", "-1", "2z"});
        QTest::mouseClick(ChildNamed<QPushButton>(dialog, "cmdSave"), Qt::LeftButton);
    });

    QCOMPARE(rig.RunThrough(), RecordedPauses(MakeValues({3, -1, 2}), 3));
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
    const QList<Step> first = RecordedPauses(MakeValues({5, 4}), 2);
    QCOMPARE(rig.RunThrough(), first);

    rig.OpenSettings([](TfrmEinstell &dialog) {
        StepCount(dialog, Qt::Key_Up, 1);
        TypeValues(dialog, {"9", "8", "7"});
    });
    QCOMPARE(rig.RunThrough(), first);
    QCOMPARE(rig.RunThrough(), RecordedPauses(MakeValues({9, 8, 7}), 3));
}

QTEST_MAIN(tst_UEinstell)
#include "tst_ueinstell.moc"
