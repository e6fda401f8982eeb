/*
 * Drives the real main window through whole quicksort runs and checks the learner's aids beside
 * it: moving back and forth in the run's history, step sizes, automatic mode, the counter's texts,
 * keyboard access, copying the picture and scrolling the drawing. A test builds its own
 * ProgramRig, confirms values, walks forward by pressing the step button and serving the worker
 * until it pauses, and then presses keys or buttons and looks at the window. What it expects comes
 * from the views recorded on the way forward, or from the same run worked out separately by
 * RecordedPauses or RunLookAhead. Values have to be confirmed before a run can start, and the
 * window has to be active before shortcuts are sent to it. Entries of the history count from 0
 * while the counter on view counts from 1, and the entry after the last pause stands for the run's
 * end.
 */
#include "ChildNamed.h"
#include "HandshakeLatch.h"
#include "HistoryNavigator.h"
#include "ProgramRig.h"
#include "RunLookAhead.h"
#include "ServeUntil.h"
#include "StepTarget.h"
#include "SurfaceView.h"
#include "TQuicksort.h"
#include "TestSeam.h"
#include "UEinstell.h"
#include "UMain.h"
#include "ValueSets.h"
#include "WalkRecorder.h"
#include "WalkTexts.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QtTest>

// Makes the type usable in a QVariant, the form in which QTest keeps the columns of its data
// tables.
Q_DECLARE_METATYPE(TFeld)
Q_DECLARE_METATYPE(StepDirection)

namespace {

// The step button's two captions: this one while a run has steps ahead, also when an older entry
// of a finished run is on view.
const QString kStep = QStringLiteral("Nächster Schritt");
// Shown when the next press starts a run, so it is back once the end of a reviewed run is on view.
const QString kStart = QStringLiteral("Sortieren");
// Stands in the counter's place before any values are chosen, and is at the same time the tooltip
// of the disabled step button.
const QString kChooseValuesFirst
    = QStringLiteral("Zuerst Werte wählen: „Einstellungen“ (mit OK) oder „Beispielwerte“.");
// Takes the counter's place once values are set, whether by the settings dialog or by the ready
// examples, until the run starts.
const QString kReady = QStringLiteral("Bereit: „Sortieren“ startet den Lauf.");
// The entry "Aufsteigend sortiert" of "Beispielwerte".
constexpr int kAscending = 2;
// Long enough that no tick comes while a test looks.
constexpr int kNoTick = 60000;

// An older entry looks like the paused run it came from, with the timer stopped.
WindowView Older(WindowView recorded)
{
    // Changes a copy, so the recorded view keeps its own timer flag; the newest entry is compared
    // with that flag as recorded.
    recorded.timerActive = false;
    return recorded;
}

// The ways a learner can move through the history. The step button belongs here too: with an older
// entry on view it goes forward in the history instead of asking the worker for a step.
enum class Press { AltLeft, AltRight, BackButton, ForwardButton, StepButton };
// Where a newcomer may stand when looking at the counter's place.
enum class Moment { BeforeValues, AfterExampleValues, AfterSettingsOk, DuringRun, AfterRun };

// Sends the press and returns without serving the worker. A move within the history is on view at
// once, so callers compare straight away; a press that goes beyond the newest entry has to be
// followed by ServeUntil.
void Do(TfrmMain &main, Press press)
{
    // The two shortcuts go to the main window itself and need it to be active, which Confirm below
    // sees to. The mouse clicks go to the buttons.
    switch (press) {
    case Press::AltLeft:
        QTest::keyClick(&main, Qt::Key_Left, Qt::AltModifier);
        break;
    case Press::AltRight:
        QTest::keyClick(&main, Qt::Key_Right, Qt::AltModifier);
        break;
    case Press::BackButton:
        QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdSchrittZurueck"), Qt::LeftButton);
        break;
    case Press::ForwardButton:
        QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdSchrittVor"), Qt::LeftButton);
        break;
    case Press::StepButton:
        QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdNext"), Qt::LeftButton);
        break;
    }
}

// The values confirmed in the settings dialog, and the main window active
// again for its shortcuts, as the window system makes it once a dialog goes.
void Confirm(ProgramRig &rig, const TFeld &values, qint32 count, bool automatic)
{
    rig.Confirm(values, count, automatic);
    rig.Main().activateWindow();
    // QVERIFY leaves only the function it stands in: if the window never becomes active the test
    // is marked as failed, but the caller's next lines still run.
    QVERIFY(QTest::qWaitForWindowActive(&rig.Main()));
}

// Gives the session's live history, not a snapshot, so size and position read through it change
// with the presses.
const RunHistory &Entries(TfrmMain &main)
{
    return main.Session().History();
}

// Presses the step button until entry `index` of the run is on view,
// keeping the views of the entries from `keepFrom` on.
QMap<qint32, WindowView> ForwardTo(ProgramRig &rig, qint32 index, qint32 keepFrom)
{
    QMap<qint32, WindowView> views;
    // Entry `index` exists once the size is above it: for index 4 the loop ends with five entries.
    // With the number of pauses as index it walks on to the entry of the run's end.
    while (Entries(rig.Main()).Size() <= index) {
        // A step that does not arrive ends the walk early and leaves the map short, which is why
        // callers check the size or the entry on view afterwards.
        if (!rig.ClickNextAndWait())
            break;
        const qint32 onView = Entries(rig.Main()).OnView();
        // The views are keyed by entry. With `keepFrom` equal to `index` only the last view is
        // recorded, enough for tests that merely want to get there.
        if (onView >= keepFrom)
            views.insert(onView, rig.Window());
    }
    return views;
}

// The drawing must exist under this name, as the pointer is dereferenced at once.
SurfaceView &DrawingOf(TfrmMain &main)
{
    return *main.findChild<SurfaceView *>(QStringLiteral("ImgDarstell"));
}

// The bar is looked up inside the drawing, whose child it is, and must exist even while it is
// hidden.
const QScrollBar &ScrollBarOf(TfrmMain &main)
{
    return *DrawingOf(main).findChild<QScrollBar *>(QStringLiteral("surfaceScrollBar"));
}

// Empty while the call of the entry on view shows in the drawing from its
// title bar to the foot of its marker row, 75 rows below its top, else what
// is out of view; a view that cannot scroll must stand at the top.
QString CallOutOfView(TfrmMain &main, bool scrolls)
{
    // Checks in this order: whether the scroll bar is shown as expected, whether a view without
    // one stands at the top, and only then the rows of the current call. The first two therefore
    // also hold before the first run.
    const SurfaceView &view = DrawingOf(main);
    const int from = view.ScrolledTo();
    const QString at = QStringLiteral("entry %1: ").arg(Entries(main).OnView());
    // In this branch the bar's state differs from `scrolls`, so `!scrolls` is what is really
    // shown.
    if (ScrollBarOf(main).isVisible() != scrolls)
        return at + QStringLiteral("scroll bar shown: %1").arg(!scrolls);
    if (!scrolls && from != 0)
        return at + QStringLiteral("scrolled to %1").arg(from);
    if (!main.Session().History().HasEntryOnView())
        return {};
    const WalkPause &entry = main.Session().History().EntryOnView();
    // At the run's end there is no current call to keep in view, so any scroll position will do.
    if (entry.RunEnd())
        return {};
    // For a call at Y 520 the rows 520 to 595 must be visible. In a view of 331 rows that holds
    // while the scroll position is between 264 and 520; at 263 the last visible row would end at
    // 594, one short.
    const int top = entry.Call.Y;
    const int bottom = top + 75;
    if (top < from || bottom > from + view.height())
        return at + QStringLiteral("rows %1 to %2, view from %3").arg(top).arg(bottom).arg(from);
    return {};
}

} // namespace

// Stands here and not with the two above because the enum has to be declared first, and the macro
// has to be used outside the unnamed namespace.
Q_DECLARE_METATYPE(Press)

class tst_HistoryNavigator : public QObject
{
    Q_OBJECT

private slots:
    void columnRightOfTheWindowsControls();
    void counterPlaceSaysWhereToBegin_data();
    void counterPlaceSaysWhereToBegin();
    void backAndForthShowsWhatWasOnView_data();
    void backAndForthShowsWhatWasOnView();
    void reviewedRunEndsReadyForTheNext();
    void keysReachTheAidsFromEveryControl_data();
    void keysReachTheAidsFromEveryControl();
    void noLookingBackWhileTheWalkWorks();
    void copyPicturePutsTheViewOnTheClipboard_data();
    void copyPicturePutsTheViewOnTheClipboard();
    void viewFollowsTheCurrentCall_data();
    void viewFollowsTheCurrentCall();
    void wheelMovesTheViewUntilTheNextEntry();
    void automaticBoxPausesAndResumes_data();
    void automaticBoxPausesAndResumes();
    void settingsShowTheColumnsAutomaticMode();
    void stepSizeSetsWhereThePressesGo_data();
    void stepSizeSetsWhereThePressesGo();
};

void tst_HistoryNavigator::automaticBoxPausesAndResumes_data()
{
    // One click on the box flips it, so `tick`, the state expected afterwards, is the opposite of
    // `confirmedAutomatic` in each row. `timer` is what the step timer should do right after that
    // click.
    QTest::addColumn<bool>("confirmedAutomatic");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("lookBackFirst");
    QTest::addColumn<bool>("timer");

    QTest::newRow("ticked at a pause: the timer runs") << false << true << false << true;
    QTest::newRow("unticked at a pause: the timer stops") << true << false << false << false;
    QTest::newRow("ticked while looking back: still, until the newest is on view")
        << false << true << true << false;
}

// The column's "Automatisch fortfahren" shows the walk's mode and switches
// it at a pause: ticked, the timer runs at the dialog's speed; unticked, the
// walk waits for the learner.
void tst_HistoryNavigator::automaticBoxPausesAndResumes()
{
    QFETCH(bool, confirmedAutomatic);
    QFETCH(bool, tick);
    QFETCH(bool, lookBackFirst);
    QFETCH(bool, timer);
    constexpr int kSpeedMs = 4500;

    ProgramRig rig;
    TfrmMain &main = rig.Main();
    // Values, mode and speed are all set while the dialog is open, and its save button hands them
    // over together. The slider's 4500 is expected back as the timer's interval in milliseconds.
    rig.OpenSettings([&](TfrmEinstell &dialog) {
        main.Session().EditSettings(ValueSet{kFiveValues, 5});
        ChildNamed<QCheckBox>(dialog, "CbxUseTimer")->setChecked(confirmedAutomatic);
        ChildNamed<QSlider>(dialog, "TbrSpeed")->setValue(kSpeedMs);
        QTest::mouseClick(ChildNamed<QPushButton>(dialog, "cmdSave"), Qt::LeftButton);
    });
    auto *box = ChildNamed<QCheckBox>(main, "chkAutomatisch");
    QCOMPARE(box->isChecked(), confirmedAutomatic);
    // The first press starts the run and shows entry 0, the second shows entry 1. Without the
    // second there would be no older entry to look back at.
    QVERIFY(rig.ClickNextAndWait());
    QVERIFY(rig.ClickNextAndWait());
    const QTimer &stepTimer = TestSeam::StepTimer(main.Session());
    QCOMPARE(stepTimer.isActive(), confirmedAutomatic);
    if (lookBackFirst)
        QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdSchrittZurueck"), Qt::LeftButton);

    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(box->isChecked(), tick);
    QCOMPARE(main.Session().State().Automatic, tick);
    // In the row that looks back first, the mode is already automatic here while the timer is
    // still off: ticking the box must not move a walk whose older entry is on view.
    QCOMPARE(stepTimer.isActive(), timer);
    if (tick)
        QCOMPARE(stepTimer.interval(), kSpeedMs);
    if (lookBackFirst) {
        // Back at the newest entry the walk goes on by itself again.
        QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdSchrittVor"), Qt::LeftButton);
        QVERIFY(stepTimer.isActive());
    }
}

// Switched in the column, the dialog's box shows the same when it opens, and
// ready values chosen afterwards keep it.
void tst_HistoryNavigator::settingsShowTheColumnsAutomaticMode()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    auto *box = ChildNamed<QCheckBox>(main, "chkAutomatisch");
    QVERIFY(!box->isChecked());
    // The box starts unticked and each click flips it. The last round leaves it ticked, the state
    // that the ready values chosen below have to keep.
    for (const bool ticked : {true, false, true}) {
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(box->isChecked(), ticked);
        // Starts as the wrong answer, so the comparison fails if the dialog never opens and the
        // callback never runs.
        bool shown = !ticked;
        rig.OpenSettings([&](TfrmEinstell &dialog) {
            shown = ChildNamed<QCheckBox>(dialog, "CbxUseTimer")->isChecked();
            // Closed without saving: what the box showed came from the column, and nothing
            // confirmed here carries the mode into the next round.
            dialog.close();
        });
        QCOMPARE(shown, ticked);
    }
    auto *examples = ChildNamed<QComboBox>(main, "cboBeispielwerte");
    examples->setCurrentIndex(kAscending);
    // Setting the index in code does not make a combo box emit activated, which reports a choice
    // by the user, so the signal is sent by hand.
    emit examples->activated(kAscending);
    QVERIFY(box->isChecked());
    QVERIFY(rig.ClickNextAndWait());
    // The box alone could be right while the session had lost the mode; a running timer at the
    // first pause shows that the session kept it too.
    QVERIFY(TestSeam::StepTimer(main.Session()).isActive());
}

void tst_HistoryNavigator::stepSizeSetsWhereThePressesGo_data()
{
    // Entries count from 0: a newest of 30 means 31 entries gathered. `from` equals `newest` where
    // the press starts at the newest entry and is smaller where it starts at an older one.
    QTest::addColumn<int>("newest"); // the run walked step by step to this entry
    QTest::addColumn<int>("from"); // the entry on view before the press
    QTest::addColumn<int>("size"); // the entry of "Schrittweite"
    QTest::addColumn<Press>("press");
    QTest::addColumn<StepDirection>("direction");

    QTest::newRow("partition, Alt+Left from the newest")
        << 30 << 30 << 1 << Press::AltLeft << StepDirection::Back;
    QTest::newRow("call, \"Schritt vor\" within the history")
        << 30 << 2 << 2 << Press::ForwardButton << StepDirection::Forward;
    QTest::newRow("whole run, \"Schritt zurück\" to entry 1")
        << 20 << 20 << 3 << Press::BackButton << StepDirection::Back;
    QTest::newRow("call, Alt+Right beyond the newest")
        << 3 << 3 << 2 << Press::AltRight << StepDirection::Forward;
    // Entry 4 is the pause with a question, but here it is no longer the newest, so no question is
    // open when the press comes.
    QTest::newRow("partition, \"Schritt vor\" from an older entry beyond the newest")
        << 8 << 4 << 1 << Press::ForwardButton << StepDirection::Forward;
    QTest::newRow("single, \"Schritt vor\" with a question open: closed, one step on")
        << 4 << 4 << 0 << Press::ForwardButton << StepDirection::Forward;
}

// The buttons and their keys go where the step size says, in the history
// and beyond its newest entry; a question open is closed unanswered.
void tst_HistoryNavigator::stepSizeSetsWhereThePressesGo()
{
    QFETCH(int, newest);
    QFETCH(int, from);
    QFETCH(int, size);
    QFETCH(Press, press);
    QFETCH(StepDirection, direction);

    ProgramRig rig;
    TfrmMain &main = rig.Main();
    Confirm(rig, kFiveValues, 5, false);
    // Ticked before the walk begins, so that the question at the fifth pause is asked when the run
    // gets there.
    ChildNamed<QCheckBox>(main, "chkVorhersagen")->setChecked(true);
    while (main.Session().History().Size() <= newest)
        QVERIFY(rig.ClickNextAndWait());
    // Puts the starting entry on view directly, without using the buttons under test.
    main.Session().ShowEntry(from);
    ChildNamed<QComboBox>(main, "cboSchrittweite")->setCurrentIndex(size);
    // The target is worked out from a run computed ahead, not from the window's own history, which
    // may not yet reach as far as the target.
    const qint32 target
        = StepTarget::Of(RunLookAhead::Of({kFiveValues, 5}), from, kStepSizes.at(size), direction);
    // If the target were the starting entry, a press that did nothing would pass the checks below.
    QVERIFY(target != from);
    // A question is open at the fifth pause alone, while it is the newest.
    QCOMPARE(main.Session().Aids().OpenQuestion().has_value(), from == 4 && newest == 4);
    // Read before the press: an equal score afterwards shows that a question still open was closed
    // without counting as an answer.
    const QString score = main.Session().Aids().Score();

    Do(main, press);
    // Within the history this holds at once. Beyond the newest entry the session walks until the
    // worker has reached the target, and its hand-overs need serving meanwhile.
    QVERIFY(
        ServeUntil([&] { return main.Session().State().Current != RunSession::Phase::Walking; }));
    QCOMPARE(main.Session().History().OnView(), target);
    // The history grows only when the target lies beyond it. One step on from newest entry 4 gives
    // target 5 and size 6; a target inside a history of 31 entries leaves it at 31.
    QCOMPARE(main.Session().History().Size(), std::max(newest, target) + 1);
    QCOMPARE(main.Session().Aids().Score(), score);
}

void tst_HistoryNavigator::columnRightOfTheWindowsControls()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();

    QCOMPARE(ChildNamed<QGroupBox>(main, "GbxLernhilfen")->geometry(), QRect(808, 4, 180, 565));
    QCOMPARE(ChildNamed<QGroupBox>(main, "GbxLernhilfen")->title(), QStringLiteral("Lernhilfen"));
    QCOMPARE(ChildNamed<QGroupBox>(main, "GbxLernhilfen")->font(),
             ChildNamed<QGroupBox>(main, "GbxQuickQuell")->font());
    const QList<QWidget *> aids{ChildNamed<QPushButton>(main, "cmdSchrittZurueck"),
                                ChildNamed<QPushButton>(main, "cmdSchrittVor"),
                                ChildNamed<QLabel>(main, "lblSchrittweite"),
                                ChildNamed<QComboBox>(main, "cboSchrittweite"),
                                ChildNamed<QCheckBox>(main, "chkAutomatisch"),
                                ChildNamed<QLabel>(main, "lblSchrittzaehler"),
                                ChildNamed<QPushButton>(main, "cmdBildKopieren")};
    int lowest = 0;
    for (QWidget *aid : aids) {
        // A widget's geometry is relative to its parent, so the parent is checked before the
        // position is held against the group box's own rectangle.
        QCOMPARE(aid->parentWidget(), ChildNamed<QGroupBox>(main, "GbxLernhilfen"));
        QCOMPARE(aid->font(), ChildNamed<QPushButton>(main, "cmdNext")->font());
        QVERIFY(ChildNamed<QGroupBox>(main, "GbxLernhilfen")->rect().contains(aid->geometry()));
        lowest = std::max(lowest, aid->geometry().bottom());
    }
    // Above the panel of the questions, which keeps its room.
    QVERIFY(lowest < ChildNamed<QWidget>(main, "PnlVorhersagen")->geometry().top());

    // Before any values the counter's place says where to begin, and a
    // screen reader reads it as the label's name.
    QCOMPARE(ChildNamed<QLabel>(main, "lblSchrittzaehler")->text(), kChooseValuesFirst);
    QCOMPARE(QAccessible::queryAccessibleInterface(ChildNamed<QLabel>(main, "lblSchrittzaehler"))
                 ->text(QAccessible::Name),
             kChooseValuesFirst);
    QVERIFY(!ChildNamed<QPushButton>(main, "cmdSchrittZurueck")->isEnabled());
    QVERIFY(!ChildNamed<QPushButton>(main, "cmdSchrittVor")->isEnabled());
    // Stepping needs a history, but copying does not: the picture can be copied before any values
    // are chosen.
    QVERIFY(ChildNamed<QPushButton>(main, "cmdBildKopieren")->isEnabled());
    QAccessibleInterface *counter
        = QAccessible::queryAccessibleInterface(ChildNamed<QLabel>(main, "lblSchrittzaehler"));
    // The label's accessible name is its changing text, so the fixed word that tells what the
    // label is has to be the description.
    QCOMPARE(counter->text(QAccessible::Description), QStringLiteral("Schrittzähler"));
    for (QPushButton *button : {ChildNamed<QPushButton>(main, "cmdSchrittZurueck"),
                                ChildNamed<QPushButton>(main, "cmdSchrittVor"),
                                ChildNamed<QPushButton>(main, "cmdBildKopieren")}) {
        // The spoken name of a button must be the caption that is on view.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(accessible->text(QAccessible::Name), button->text());
    }

    // The window's own controls first, then the column of the aids, then the
    // band below, then round to the first.
    rig.Confirm(kWorkedExample, 3, false);
    // The walk through the focus chain below skips disabled controls. These four are enabled by
    // hand, so that their places in the order are checked without a run being under way.
    ChildNamed<QPushButton>(main, "cmdEinstell")->setEnabled(true);
    ChildNamed<QPushButton>(main, "cmdSchrittZurueck")->setEnabled(true);
    ChildNamed<QPushButton>(main, "cmdSchrittVor")->setEnabled(true);
    ChildNamed<QSlider>(main, "sldSchritt")->setEnabled(true);
    QList<QWidget *> order{ChildNamed<ListingView>(main, "lbxQuickSource")};
    // The focus chain is a ring through all widgets of the window, labels and frames included, so
    // the loop ends when it comes back to the listing it started from.
    for (QWidget *next = ChildNamed<ListingView>(main, "lbxQuickSource")->nextInFocusChain();
         next != ChildNamed<ListingView>(main, "lbxQuickSource"); next = next->nextInFocusChain()) {
        // Tests one bit of the policy, so controls that also take the focus by click or wheel are
        // counted as well.
        if (next->isEnabled() && (next->focusPolicy() & Qt::TabFocus))
            order << next;
    }
    const QList<QWidget *> expected{ChildNamed<ListingView>(main, "lbxQuickSource"),
                                    ChildNamed<QPushButton>(main, "cmdClose"),
                                    ChildNamed<QLineEdit>(main, "edtExplain"),
                                    ChildNamed<QPushButton>(main, "cmdNext"),
                                    ChildNamed<QPushButton>(main, "cmdEinstell"),
                                    ChildNamed<QPushButton>(main, "cmdInfo"),
                                    ChildNamed<QPushButton>(main, "cmdSchrittZurueck"),
                                    ChildNamed<QPushButton>(main, "cmdSchrittVor"),
                                    ChildNamed<QComboBox>(main, "cboSchrittweite"),
                                    ChildNamed<QCheckBox>(main, "chkAutomatisch"),
                                    ChildNamed<QPushButton>(main, "cmdBildKopieren"),
                                    ChildNamed<QPushButton>(main, "cmdPraesentation"),
                                    ChildNamed<QPushButton>(main, "cmdArbeitsblatt"),
                                    ChildNamed<QCheckBox>(main, "chkVorhersagen"),
                                    ChildNamed<QCheckBox>(main, "chkSelbstZerlegen"),
                                    ChildNamed<QCheckBox>(main, "chkRekursion"),
                                    ChildNamed<QPushButton>(main, "cmdHilfe"),
                                    ChildNamed<QSlider>(main, "sldSchritt"),
                                    ChildNamed<QComboBox>(main, "cboBeispielwerte"),
                                    ChildNamed<CallTreeView>(main, "tvwAufrufe")};
    QCOMPARE(order, expected);
}

void tst_HistoryNavigator::counterPlaceSaysWhereToBegin_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<bool>("sortierenSaysWhy"); // the step button's tooltip is the first hint

    QTest::newRow("before any values") << Moment::BeforeValues << kChooseValuesFirst << true;
    QTest::newRow("after Beispielwerte") << Moment::AfterExampleValues << kReady << false;
    QTest::newRow("after the settings' OK") << Moment::AfterSettingsOk << kReady << false;
    // Two presses put entry 1 on view, which the counter calls step 2; the run over 3 1 2 has 24
    // pauses.
    QTest::newRow("during a run: the counter")
        << Moment::DuringRun << QStringLiteral("Schritt 2 von 24") << false;
    QTest::newRow("after the run") << Moment::AfterRun << QStringLiteral("Lauf beendet") << false;
}

void tst_HistoryNavigator::counterPlaceSaysWhereToBegin()
{
    QFETCH(Moment, moment);
    QFETCH(QString, counter);
    QFETCH(bool, sortierenSaysWhy);

    ProgramRig rig;
    TfrmMain &main = rig.Main();
    auto *examples = main.findChild<QComboBox *>(QStringLiteral("cboBeispielwerte"));
    auto *next = main.findChild<QPushButton *>(QStringLiteral("cmdNext"));
    // Brings the window to the moment named in the row; the checks after the switch are the same
    // for all moments.
    switch (moment) {
    case Moment::BeforeValues:
        break;
    case Moment::AfterExampleValues:
        examples->setCurrentIndex(kAscending);
        emit examples->activated(kAscending);
        break;
    case Moment::AfterSettingsOk:
        rig.Confirm(kWorkedExample, 3, false);
        break;
    case Moment::DuringRun:
        rig.Confirm(kWorkedExample, 3, false);
        QVERIFY(rig.ClickNextAndWait());
        QVERIFY(rig.ClickNextAndWait());
        break;
    case Moment::AfterRun:
        rig.Confirm(kWorkedExample, 3, false);
        rig.RunThrough();
        QVERIFY(rig.RunFinished());
        break;
    }
    QCOMPARE(main.findChild<QLabel *>(QStringLiteral("lblSchrittzaehler"))->text(), counter);
    // The step button is disabled exactly in the row where its tooltip has to explain why. In the
    // others the tooltip is a different text, but never an empty one.
    QCOMPARE(next->isEnabled(), !sortierenSaysWhy);
    QCOMPARE(next->toolTip() == kChooseValuesFirst, sortierenSaysWhy);
    QVERIFY(!next->toolTip().isEmpty());
}

void tst_HistoryNavigator::backAndForthShowsWhatWasOnView_data()
{
    QTest::addColumn<TFeld>("values");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<int>("pause"); // from 1; 0: the end of the run
    QTest::addColumn<int>("back"); // -1: back to the first entry
    QTest::addColumn<Press>("backBy");
    QTest::addColumn<Press>("forwardBy");

    QTest::newRow("3 1 2, one back at pause 2, Alt keys")
        << kWorkedExample << 3 << false << 2 << 1 << Press::AltLeft << Press::AltRight;
    QTest::newRow("3 1 2, from the end to the first, buttons")
        << kWorkedExample << 3 << false << 0 << -1 << Press::BackButton << Press::ForwardButton;
    QTest::newRow("3 1 2, automatic, three back at pause 5, step button")
        << kWorkedExample << 3 << true << 5 << 3 << Press::AltLeft << Press::StepButton;
    QTest::newRow("deepest ten, five back at pause 40")
        << kDeepest << 10 << false << 40 << 5 << Press::BackButton << Press::AltRight;
    QTest::newRow("deepest ten, forty back from the end, step button")
        << kDeepest << 10 << false << 0 << 40 << Press::AltLeft << Press::StepButton;
    QTest::newRow("deepest ten, automatic, forty back at pause 100")
        << kDeepest << 10 << true << 100 << 40 << Press::AltLeft << Press::AltRight;
}

// Forward to a pause, back some steps, forward again: every view equals the
// one recorded when the run first got there, except that the timer is
// stopped while an older entry is on view. The worker never moves meanwhile.
void tst_HistoryNavigator::backAndForthShowsWhatWasOnView()
{
    QFETCH(TFeld, values);
    QFETCH(int, count);
    QFETCH(bool, automatic);
    QFETCH(int, pause);
    QFETCH(int, back);
    QFETCH(Press, backBy);
    QFETCH(Press, forwardBy);

    ProgramRig rig;
    TfrmMain &main = rig.Main();
    Confirm(rig, values, count, automatic);
    // In automatic mode a tick would add an entry between two presses and shift the indices
    // compared below.
    SetInterval(main, kNoTick);
    const qint32 pauses = RecordedPauses(values, count).size();
    // The recorded pauses leave out the run's end, so their number is the index of that last
    // entry. Pause 5 with three steps back gives newest 4 and first 1; pause 0 of the run with 24
    // pauses gives newest 24, and back -1 makes first 0.
    const qint32 newest = pause == 0 ? pauses : pause - 1;
    const qint32 first = back < 0 ? 0 : newest - back;

    const QMap<qint32, WindowView> recorded = ForwardTo(rig, newest, first);
    QCOMPARE(Entries(main).Size(), newest + 1);
    QCOMPARE(recorded.firstKey(), first);
    // At the newest entry the timer runs in automatic mode, but not once the run has ended.
    QCOMPARE(recorded.value(newest).timerActive, automatic && pause != 0);
    // Remembered to show after all the presses that looking back and forth never woke the worker.
    const StepGate::State gate = TestSeam::GateState(*TestSeam::Worker(main.Session()));

    // Newest 4 and first 1 make three presses back, over the entries 3, 2 and 1; the loop after it
    // goes forward over 2, 3 and 4.
    for (qint32 index = newest - 1; index >= first; --index) {
        Do(main, backBy);
        QCOMPARE(Entries(main).OnView(), index);
        const QString difference = Difference(rig.Window(), Older(recorded.value(index)));
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("back at entry %1: %2").arg(index).arg(difference)));
    }
    for (qint32 index = first + 1; index <= newest; ++index) {
        Do(main, forwardBy);
        QCOMPARE(Entries(main).OnView(), index);
        const WindowView expected = recorded.value(index);
        // The newest entry is compared as recorded, timer included, because arriving there arms
        // the timer again. The older ones must show it stopped.
        const QString difference
            = Difference(rig.Window(), index == newest ? expected : Older(expected));
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("forward at entry %1: %2").arg(index).arg(difference)));
    }
    QCOMPARE(Entries(main).Size(), newest + 1);
    QCOMPARE(TestSeam::GateState(*TestSeam::Worker(main.Session())), gate);

    // In automatic mode the timer armed again at the newest entry moves the walk on.
    if (automatic) {
        // Now a tick is wanted, so the interval set above is made as short as possible.
        SetInterval(main, 1);
        QVERIFY(ServeUntil([&] { return Entries(main).Size() == newest + 2; }));
        // The next pause has index newest + 1. It exists because the automatic rows stop at pause
        // 5 or 100, before their runs end.
        QCOMPARE(rig.OnView(), RecordedPauses(values, count).at(newest + 1));
    }
}

// Back at the end of a reviewed run, "Sortieren" starts the next run as
// ever, and the run starts a new history.
void tst_HistoryNavigator::reviewedRunEndsReadyForTheNext()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    Confirm(rig, kWorkedExample, 3, false);
    const QList<StepView> pauses = RecordedPauses(kWorkedExample, 3);
    // Walks to the entry of the run's end, whose index is the number of pauses.
    ForwardTo(rig, pauses.size(), pauses.size());
    QCOMPARE(ChildNamed<QLabel>(main, "lblSchrittzaehler")->text(), QStringLiteral("Lauf beendet"));

    Do(main, Press::AltLeft);
    Do(main, Press::AltLeft);
    // The worker is done, yet two entries before the end the window looks as it did during the
    // run: the step caption is back and the settings are locked.
    QCOMPARE(ChildNamed<QPushButton>(main, "cmdNext")->text(), kStep);
    QVERIFY(!ChildNamed<QPushButton>(main, "cmdEinstell")->isEnabled());
    // These two presses only undo the two steps back; they must not start a run, although the last
    // one is over.
    Do(main, Press::StepButton);
    Do(main, Press::StepButton);
    QCOMPARE(ChildNamed<QPushButton>(main, "cmdNext")->text(), kStart);
    QVERIFY(ChildNamed<QPushButton>(main, "cmdEinstell")->isEnabled());
    QVERIFY(rig.RunFinished());

    // With the end on view again the same button now starts a run. A size of 1 below shows that
    // the old history was replaced and not continued.
    QVERIFY(rig.ClickNextAndWait());
    QCOMPARE(rig.OnView(), pauses.first());
    QCOMPARE(ChildNamed<QPushButton>(main, "cmdNext")->text(), kStep);
    QCOMPARE(Entries(main).Size(), 1);
    QCOMPARE(ChildNamed<QLabel>(main, "lblSchrittzaehler")->text(),
             QStringLiteral("Schritt 1 von %1").arg(pauses.size()));
    QVERIFY(!ChildNamed<QPushButton>(main, "cmdSchrittZurueck")->isEnabled());
}

void tst_HistoryNavigator::keysReachTheAidsFromEveryControl_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("entryAfter");

    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // The line edit among these controls uses the arrow keys for its own cursor, so the rows also
    // show that Alt with an arrow still reaches the window. From entry 2 the keys lead to 1 or 3.
    for (const char *focus : {"lbxQuickSource", "edtExplain", "cmdNext", "cmdInfo"}) {
        QTest::addRow("Alt+Left in %s", focus) << focus << Qt::Key_Left << alt << 1;
        QTest::addRow("Alt+Right in %s", focus) << focus << Qt::Key_Right << alt << 3;
    }
    // Keys without Alt act on the focused button itself, so each of these rows gives the focus to
    // the button it expects to work.
    QTest::newRow("Space on Schritt zurück") << "cmdSchrittZurueck" << Qt::Key_Space << none << 1;
    QTest::newRow("Return on Schritt zurück") << "cmdSchrittZurueck" << Qt::Key_Return << none << 1;
    QTest::newRow("Enter on Schritt vor") << "cmdSchrittVor" << Qt::Key_Enter << none << 3;
}

// At the third of five entries looked at so far.
void tst_HistoryNavigator::keysReachTheAidsFromEveryControl()
{
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, entryAfter);

    ProgramRig rig;
    TfrmMain &main = rig.Main();
    Confirm(rig, kDeepest, 10, false);
    // Index 4 makes five entries; two steps back then leave entry 2 on view, with room on both
    // sides.
    ForwardTo(rig, 4, 4);
    QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdSchrittZurueck"), Qt::LeftButton);
    QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdSchrittZurueck"), Qt::LeftButton);
    QCOMPARE(Entries(main).OnView(), 2);

    auto *control = main.findChild<QWidget *>(focus);
    QVERIFY(control);
    control->setFocus();
    QVERIFY(ServeUntil([&] { return QApplication::focusWidget() == control; }));
    // Sent to the focused control and not to the window, as a real key press would be.
    QTest::keyClick(control, key, modifiers);
    QCOMPARE(Entries(main).OnView(), entryAfter);
    QCOMPARE(
        ChildNamed<QLabel>(main, "lblSchrittzaehler")->text(),
        QStringLiteral("Schritt %1 von %2").arg(entryAfter + 1).arg(Entries(main).PauseCount()));
}

// While the worker works out a step nothing can be looked back at: the
// entries are not complete, and the view belongs to the walk.
void tst_HistoryNavigator::noLookingBackWhileTheWalkWorks()
{
    WalkRecorder recorder;
    recorder.Walk(kDeepest, 10);
    // The hand-overs up to the third pause: steps, panels and pauses.
    int handOvers = 0;
    int pausesSeen = 0;
    // The same run is recorded beforehand to learn how many hand-overs come before the worker goes
    // on from its third pause.
    for (const WalkEvent &event : std::as_const(recorder.events)) {
        // Checked at the start of a round, so the third pause has itself been counted when the
        // loop stops.
        if (pausesSeen == 3)
            break;
        if (event.kind == WalkEvent::Kind::Pause)
            ++pausesSeen;
        // With these counted, hand-over number `handOvers + 1` is the first one the worker posts
        // after the third pause. The latch below holds it there, in the middle of a step.
        if (event.kind == WalkEvent::Kind::Step || event.kind == WalkEvent::Kind::Panel
            || event.kind == WalkEvent::Kind::Pause)
            ++handOvers;
    }

    // Made before the rig so that it outlives the worker, which still tells
    // it of the points it passes until the rig closes it.
    HandshakeLatch latch(HandshakePoint::HandOverPosting, handOvers + 1, true);
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    Confirm(rig, kDeepest, 10, false);
    rig.SetHandshakeProbe(latch.Probe());
    // Entry 2 is the third pause, so the latch has not been reached yet and the window can still
    // look back.
    ForwardTo(rig, 2, 2);
    QVERIFY(ChildNamed<QPushButton>(main, "cmdSchrittZurueck")->isEnabled());

    // Sets the worker going towards the fourth pause. Held at its next hand-over, it leaves the
    // session walking for as long as the checks need.
    QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdNext"), Qt::LeftButton);
    QVERIFY(latch.WaitUntilReached());
    QVERIFY(!ChildNamed<QPushButton>(main, "cmdSchrittZurueck")->isEnabled());
    Do(main, Press::AltLeft);
    QCOMPARE(Entries(main).OnView(), 2);
    QCOMPARE(ChildNamed<QLabel>(main, "lblSchrittzaehler")->text(),
             QStringLiteral("Schritt 3 von %1").arg(Entries(main).PauseCount()));

    // The worker must be let go before the wait below, or the fourth entry could never arrive.
    latch.Release();
    QVERIFY(ServeUntil([&] { return Entries(main).Size() == 4; }));
    QVERIFY(ChildNamed<QPushButton>(main, "cmdSchrittZurueck")->isEnabled());
}

void tst_HistoryNavigator::copyPicturePutsTheViewOnTheClipboard_data()
{
    QTest::addColumn<int>("back");
    QTest::newRow("the newest entry") << 0;
    QTest::newRow("an older entry") << 7;
}

void tst_HistoryNavigator::copyPicturePutsTheViewOnTheClipboard()
{
    QFETCH(int, back);
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    Confirm(rig, kDeepest, 10, false);
    ForwardTo(rig, 20, 20);
    for (int step = 0; step < back; ++step)
        Do(main, Press::AltLeft);

    // Emptied first, so that a picture left by an earlier row cannot pass for this one.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdBildKopieren"), Qt::LeftButton);
    const QImage copied = QGuiApplication::clipboard()->image();
    // The whole picture of a run of depth 8, of which the view shows 331 rows.
    QCOMPARE(copied.size(), QSize(791, 600));
    auto *view = main.findChild<SurfaceView *>(QStringLiteral("ImgDarstell"));
    QVERIFY(view);
    // The strip of the scroll bar is left out: it is painted in the view but is no part of the
    // copied picture.
    const QRect besideBar(0, 0, 791 - SurfaceView::kScrollBarWidth, 331);
    // Row 0 of the view is row ScrolledTo() of the picture, hence the shift. Both sides are
    // brought to one pixel format because images of different formats do not compare as equal.
    QCOMPARE(copied.copy(besideBar.translated(0, view->ScrolledTo()))
                 .convertToFormat(QImage::Format_RGB32),
             view->grab(besideBar).toImage().convertToFormat(QImage::Format_RGB32));
}

void tst_HistoryNavigator::viewFollowsTheCurrentCall_data()
{
    QTest::addColumn<TFeld>("values");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("forwardTo");
    QTest::addColumn<int>("back");
    QTest::addColumn<bool>("scrolls");

    // A `forwardTo` of 1000 lies beyond the end of the run, so the walk stops when the run is
    // finished; 150 stops in the middle of it.
    QTest::newRow("deepest ten, every entry to the end, then forty back")
        << kDeepest << 10 << 1000 << 40 << true;
    QTest::newRow("deepest ten, from entry 150 back to the first")
        << kDeepest << 10 << 150 << 150 << true;
    QTest::newRow("worked example: nothing scrolls") << kWorkedExample << 3 << 1000 << 10 << false;
    QTest::newRow("ten equal values: nothing scrolls")
        << MakeValues({4, 4, 4, 4, 4, 4, 4, 4, 4, 4}) << 10 << 1000 << 30 << false;
    QTest::newRow("one value: nothing scrolls") << MakeValues({7}) << 1 << 1000 << 3 << false;
}

// At every entry on view, forwards and back, the view of the drawing shows
// the current call's panel from its title bar to its marker row; a picture
// of 331 rows has no scroll bar, nor has the view before the first run.
void tst_HistoryNavigator::viewFollowsTheCurrentCall()
{
    QFETCH(TFeld, values);
    QFETCH(int, count);
    QFETCH(int, forwardTo);
    QFETCH(int, back);
    QFETCH(bool, scrolls);

    ProgramRig rig;
    TfrmMain &main = rig.Main();
    // Before any run there is no entry, so this checks only that no bar is shown and that the view
    // stands at the top.
    QCOMPARE(CallOutOfView(main, false), QString());
    Confirm(rig, values, count, false);
    SetInterval(main, kNoTick);
    QStringList wrong;
    do {
        QVERIFY(rig.ClickNextAndWait());
        // Misses are gathered instead of ending the test, so one run of it names all entries whose
        // call is out of view.
        if (const QString out = CallOutOfView(main, scrolls); !out.isEmpty())
            wrong << out;
    } while (Entries(main).Size() <= forwardTo && !rig.RunFinished());
    // PauseCount() is the index of the run's end, so this asks for the wanted entry or, in a
    // shorter run, for its end.
    QVERIFY(Entries(main).OnView() >= std::min(forwardTo, Entries(main).PauseCount()));
    // Stops at entry 0 as well, so `back` may be larger than the history.
    for (int step = 0; step < back && Entries(main).OnView() > 0; ++step) {
        Do(main, Press::AltLeft);
        if (const QString out = CallOutOfView(main, scrolls); !out.isEmpty())
            wrong << out;
    }
    QCOMPARE(wrong, QStringList());
}

// The wheel moves the view by hand, here up to the top, away from the
// deepest call; the next entry brings the current call back into view.
void tst_HistoryNavigator::wheelMovesTheViewUntilTheNextEntry()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    Confirm(rig, kDeepest, 10, false);
    SetInterval(main, kNoTick);
    const QList<WalkPause> pauses = RunLookAhead::Of({kDeepest, 10});
    // Finds the first pause of the call drawn at row 520, whose rows end at 595 in a picture 600
    // rows high. The walk then goes as far as that entry.
    const auto deepest = std::find_if(pauses.begin(), pauses.end(),
                                      [](const WalkPause &pause) { return pause.Call.Y == 520; });
    ForwardTo(rig, qint32(deepest - pauses.begin()), 0);
    SurfaceView &view = DrawingOf(main);
    const int following = view.ScrolledTo();
    // The view must already have moved down, or the wheel would have nothing to undo.
    QVERIFY(following > 0);

    // A positive angle turns the wheel away from the user, which scrolls up. Twenty notches are
    // more than the way to the top, so the view has to stop at 0.
    QWheelEvent up(QPointF(100, 100), view.mapToGlobal(QPointF(100, 100)), QPoint(),
                   QPoint(0, 20 * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &up);
    QCOMPARE(view.ScrolledTo(), 0);
    QCOMPARE(view.ScrolledTo(), ScrollBarOf(main).value());
    // From the top a view of 331 rows cannot show a call at row 520, so a message is expected
    // here.
    QCOMPARE(CallOutOfView(main, true).isEmpty(), false);

    // The wheel's position holds only until an entry comes on view, which scrolls to its call
    // again.
    QVERIFY(rig.ClickNextAndWait());
    QCOMPARE(CallOutOfView(main, true), QString());
}

QTEST_MAIN(tst_HistoryNavigator)
#include "tst_historynavigator.moc"
