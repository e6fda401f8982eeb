/*
 * Drives the main window through ProgramRig and checks that the band of slider, call tree,
 * counters, array label and example values stays in step with the run's entry on view. A typical
 * test confirms values, walks the run to an entry or to its end, moves to another entry by slider,
 * tree, button or session, and compares what the controls show with texts from a data table. Every
 * test builds its own rig, so nothing carries over between tests. Two ways of counting meet here:
 * the slider counts entries from 1, the session's ShowEntry from 0, and the end of a run is one
 * entry past its last pause.
 */
#include "ChildNamed.h"
#include "PaintedWalk.h"
#include "ProgramRig.h"
#include "ServeUntil.h"
#include "SurfaceProbe.h"
#include "TestSeam.h"
#include "UEinstell.h"
#include "UMain.h"

#include <QAccessible>
#include <QCheckBox>
#include <QHeaderView>
#include <QSlider>
#include <QTimer>
#include <QtTest>

// Lets a TFeld travel through the QVariant based data tables, so it must come before the first
// addColumn<TFeld>. The macro specialises a Qt template and therefore stands outside the unnamed
// namespace.
Q_DECLARE_METATYPE(TFeld)
using SurfaceProbe::PictureHash;

namespace {

// The tree as a learner reads it: each call with its state, two blanks of
// indent per level below the first.
QStringList TreeOnView(const QTreeWidget &tree)
{
    QStringList lines;
    // A named std::function, captured by reference, because the lambda calls itself; a variable
    // declared auto could not be used inside its own initialiser.
    std::function<void(const QTreeWidgetItem *, int)> add
        = [&](const QTreeWidgetItem *item, int depth) {
              // Top items have depth 0 and get no indent. A call at depth 2 gets four blanks,
              // giving a line such as "    QuickSort(1,8) läuft".
              lines << QString(2 * depth, QLatin1Char(' ')) + item->text(0) + QLatin1Char(' ')
                      + item->text(1);
              // A call's line is added before those of its children, so the list reads from top to
              // bottom like the fully expanded tree.
              for (int child = 0; child < item->childCount(); ++child)
                  add(item->child(child), depth + 1);
          };
    // A tree without items gives an empty list.
    for (int top = 0; top < tree.topLevelItemCount(); ++top)
        add(tree.topLevelItem(top), 0);
    return lines;
}

// The call on view, as the tree marks it.
QString CallOnView(const QTreeWidget &tree)
{
    // Unless exactly one item is selected the result is an empty string. The rows for the end of a
    // run rely on this, as no call is on view there.
    const QList<QTreeWidgetItem *> selected = tree.selectedItems();
    return selected.size() == 1 ? selected.first()->text(0) : QString();
}

// Joins the four counters in a fixed order, which the expected strings must follow. Labels without
// text still leave their separators, so four empty ones read ", , , ".
QString CountersOnView(const TfrmMain &main)
{
    return QStringList{ChildNamed<QLabel>(main, "lblVergleiche")->text(),
                       ChildNamed<QLabel>(main, "lblVertauschungen")->text(),
                       ChildNamed<QLabel>(main, "lblAufrufe")->text(),
                       ChildNamed<QLabel>(main, "lblTiefe")->text()}
        .join(QStringLiteral(", "));
}

// Goes on until entry `entry` (from 1) is the newest of the run.
bool WalkTo(ProgramRig &rig, int entry)
{
    // The size is read anew after each click. A run that already holds enough entries returns true
    // at once, and a click that fails ends the loop with false, so the caller's QVERIFY reports it
    // instead of the test looping on.
    while (rig.Main().Session().History().Size() < entry) {
        if (!rig.ClickNextAndWait())
            return false;
    }
    return true;
}

} // namespace

// The "Überblick" band: the step slider, the tree of the calls, the
// counters and the example values, each showing the entry on view.
class tst_OverviewBand : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls these slots by name and pairs a test with its table through the suffix _data,
    // so renaming one of a pair means renaming the other.
    void emptyBeforeTheFirstRun();
    void sliderShowsItsEntryEverywhere_data();
    void sliderShowsItsEntryEverywhere();
    void treeHoldsTheCallsBegun_data();
    void treeHoldsTheCallsBegun();
    void treeTellsTheStateAtTheEntryOnView_data();
    void treeTellsTheStateAtTheEntryOnView();
    void treeShowsWholeCallNames_data();
    void treeShowsWholeCallNames();
    void countersCountUpToTheEntryOnView_data();
    void countersCountUpToTheEntryOnView();
    void jumpsByKeyboardAlone();
    void assistiveTechnologyActivatesACall();
    void exampleValuesAreTheNextRun_data();
    void exampleValuesAreTheNextRun();
    void ownValuesAgainAfterAnEdit();
    void exampleValuesTakeTheDialogsPacing_data();
    void exampleValuesTakeTheDialogsPacing();
    void bandGrowsWithTheWindow();
    void arrayFollowsTheEntryOnView_data();
    void arrayFollowsTheEntryOnView();
};

// Looks at the window as it starts, with nothing confirmed and no run begun: the slider is locked,
// the tree and the texts are empty, but names and descriptions for assistive technology are
// already in place.
void tst_OverviewBand::emptyBeforeTheFirstRun()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    QCOMPARE(ChildNamed<QGroupBox>(main, "GbxUeberblick")->title(), QStringLiteral("Überblick"));
    // Compared with another group box rather than with a fixed font, so the check holds whatever
    // font the platform supplies.
    QCOMPARE(ChildNamed<QGroupBox>(main, "GbxUeberblick")->font(),
             ChildNamed<QGroupBox>(main, "GbxQuickQuell")->font());
    QVERIFY(!ChildNamed<QSlider>(main, "sldSchritt")->isEnabled());
    QCOMPARE(ChildNamed<CallTreeView>(main, "tvwAufrufe")->topLevelItemCount(), 0);
    // Four empty labels leave only the three separators.
    QCOMPARE(CountersOnView(main), QStringLiteral(", , , "));
    // Read as empty: they lie in a panel of their own, not in the group box
    // whose heading Qt would give a label without a name.
    for (QLabel *counter :
         {ChildNamed<QLabel>(main, "lblVergleiche"), ChildNamed<QLabel>(main, "lblTiefe")}) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(counter);
        QCOMPARE(accessible->text(QAccessible::Name), QString());
        // What the label is for stands in the description, so that the name can stay empty as long
        // as there is no count to read.
        QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("Zähler"));
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(ChildNamed<QSlider>(main, "sldSchritt"))
                 ->text(QAccessible::Name),
             QStringLiteral("Schritt"));
    QAccessibleInterface *tree
        = QAccessible::queryAccessibleInterface(ChildNamed<CallTreeView>(main, "tvwAufrufe"));
    QCOMPARE(tree->role(), QAccessible::Tree);
    QCOMPARE(tree->text(QAccessible::Name), QStringLiteral("Aufrufe"));
    QCOMPARE(ChildNamed<QComboBox>(main, "cboBeispielwerte")->currentText(),
             QStringLiteral("Eigene Werte"));
    // Open before a run; exampleValuesAreTheNextRun checks that the box is closed while one is
    // going on.
    QVERIFY(ChildNamed<QComboBox>(main, "cboBeispielwerte")->isEnabled());
    QCOMPARE(ChildNamed<QLabel>(main, "lblFeld")->text(), QString());
    QCOMPARE(QAccessible::queryAccessibleInterface(ChildNamed<QLabel>(main, "lblFeld"))
                 ->text(QAccessible::Description),
             QStringLiteral("Feld F"));
}

// The rows cover the first entry, a nested call, the last pause and the end. For 3 1 2 there are
// 24 pauses, so entry 24 still reads "Schritt 24 von 24" and entry 25 is the end.
void tst_OverviewBand::sliderShowsItsEntryEverywhere_data()
{
    QTest::addColumn<TFeld>("values");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("entry"); // from 1; the end entry is the number of pauses + 1
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("call"); // the tree's current item

    QTest::newRow("3 1 2, the first entry") << kWorkedExample << 3 << 1 << "Schritt 1 von 24"
                                            << "QuickSort(1,3)";
    QTest::newRow("3 1 2, the nested call's panel")
        << kWorkedExample << 3 << 14 << "Schritt 14 von 24"
        << "QuickSort(2,3)";
    QTest::newRow("3 1 2, the last pause") << kWorkedExample << 3 << 24 << "Schritt 24 von 24"
                                           << "QuickSort(2,3)";
    // The end has a counter text of its own and no call; the empty string matches what CallOnView
    // gives when nothing is selected.
    QTest::newRow("3 1 2, the end: no call") << kWorkedExample << 3 << 25 << "Lauf beendet"
                                             << "";
    QTest::newRow("five values, the right call's panel")
        << kFiveValues << 5 << 36 << "Schritt 36 von 46"
        << "QuickSort(4,5)";
    // Entry 20 comes before the left call begins at 23, so the first call is the one on view
    // although the whole run is known by then.
    QTest::newRow("five values, back in the first call")
        << kFiveValues << 5 << 20 << "Schritt 20 von 46"
        << "QuickSort(1,5)";
    QTest::newRow("ten values, nine levels down") << kDeepest << 10 << 182 << "Schritt 182 von 220"
                                                  << "QuickSort(1,2)";
    QTest::newRow("ten values, a right call deep down")
        << kDeepest << 10 << 200 << "Schritt 200 von 220"
        << "QuickSort(3,4)";
}

// After the run, the slider set to an entry (as an assistive technology
// sets it) shows that entry in the listing, the explanation, the counter,
// the picture and the tree, and says its number as its value.
void tst_OverviewBand::sliderShowsItsEntryEverywhere()
{
    QFETCH(TFeld, values);
    QFETCH(int, count);
    QFETCH(int, entry);
    QFETCH(QString, counter);
    QFETCH(QString, call);

    // The expected drawing comes from a separate walk over the same values, not from the window
    // under test, so a wrong picture there cannot confirm itself.
    PaintedWalk painted;
    size_t picture = 0;
    QVERIFY(!painted.Walk(values, count, [&](const PaintedWalk::Moment &now) {
        if (now.pause == entry)
            picture = PictureHash(painted.Image());
        return false;
    }));
    // Still 0 when no pause had the number looked for, as with entry 25 of a run with 24 pauses.
    // The walk is over by then, and its final image is the one that belongs to the end.
    if (picture == 0)
        picture = PictureHash(painted.Image());

    ProgramRig rig;
    TfrmMain &main = rig.Main();
    rig.Confirm(values, count, false);
    // Keeps what was on view at each pause, to be compared below with what the slider brings back.
    // Afterwards the run is at its end.
    const QList<StepView> pauses = rig.RunThrough();
    QVERIFY(!pauses.isEmpty());
    QVERIFY(ChildNamed<QSlider>(main, "sldSchritt")->isEnabled());
    // One position for each pause and one for the end: 24 pauses give a maximum of 25, and the
    // slider rests there after the run.
    QCOMPARE(ChildNamed<QSlider>(main, "sldSchritt")->maximum(), pauses.size() + 1);
    QCOMPARE(ChildNamed<QSlider>(main, "sldSchritt")->value(), pauses.size() + 1);

    // Elsewhere first, so that every row moves the slider to its entry.
    const qint32 elsewhere = entry == 1 ? 1 : 0;
    // ShowEntry counts from 0. For entry 1 it shows index 1, slider position 2; for any other
    // entry it shows index 0, position 1. Without this the row for entry 25 would set the slider
    // to the place it already has after the run and prove nothing.
    main.Session().ShowEntry(elsewhere);
    QCOMPARE(ChildNamed<QSlider>(main, "sldSchritt")->value(), elsewhere + 1);

    // Sets the value through the accessibility interface instead of the widget, the way a screen
    // reader would.
    QAccessibleValueInterface *slider
        = QAccessible::queryAccessibleInterface(ChildNamed<QSlider>(main, "sldSchritt"))
              ->valueInterface();
    slider->setCurrentValue(entry);
    QCOMPARE(ChildNamed<QSlider>(main, "sldSchritt")->value(), entry);
    QCOMPARE(slider->currentValue().toInt(), entry);
    QCOMPARE(ChildNamed<QLabel>(main, "lblSchrittzaehler")->text(), counter);
    // The list counts from 0, so entry 14 is found at index 13. The end has no pause in the list,
    // and its view is written out instead.
    if (entry <= pauses.size())
        QCOMPARE(rig.OnView(), pauses.at(entry - 1));
    else
        QCOMPARE(rig.OnView(),
                 (StepView{20, QStringLiteral("Array wurde komplett sortier !!!! ")}));
    // Compares hashes, so a mismatch tells only that the drawings differ, not where.
    QVERIFY(PictureHash(main.Session().PictureOnView().Image()) == picture);
    QCOMPARE(CallOnView(*ChildNamed<CallTreeView>(main, "tvwAufrufe")), call);
}

void tst_OverviewBand::treeHoldsTheCallsBegun_data()
{
    QTest::addColumn<TFeld>("values");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("newest"); // the entry the run has reached, from 1
    QTest::addColumn<QStringList>("tree");

    // Entries 22 and 23 lie on either side of the left call's beginning: its line must appear with
    // its own first entry and not one earlier.
    QTest::newRow("five values, only the first call has begun")
        << kFiveValues << 5 << 22 << QStringList{"QuickSort(1,5) läuft"};
    QTest::newRow("five values, the left call has begun")
        << kFiveValues << 5 << 23 << QStringList{"QuickSort(1,5) läuft", "  QuickSort(1,2) läuft"};
    // A call that has returned stays in the tree and only changes its state, so the list never
    // gets shorter as the run goes on.
    QTest::newRow("five values, the right call has begun: the left has returned")
        << kFiveValues << 5 << 36
        << QStringList{"QuickSort(1,5) läuft", "  QuickSort(1,2) fertig", "  QuickSort(4,5) läuft"};
    QTest::newRow("five values, the end")
        << kFiveValues << 5 << 47
        << QStringList{"QuickSort(1,5) fertig", "  QuickSort(1,2) fertig",
                       "  QuickSort(4,5) fertig"};
    // At entry 195 the chain from QuickSort(1,10) down to QuickSort(3,4) is still running.
    // QuickSort(1,3) and its child QuickSort(1,2) are done; QuickSort(3,4) has the same indent of
    // 14 blanks as QuickSort(1,3), since both were called by QuickSort(1,4).
    const QStringList deepChain{
        "QuickSort(1,10) läuft",
        "  QuickSort(1,9) läuft",
        "    QuickSort(1,8) läuft",
        "      QuickSort(1,7) läuft",
        "        QuickSort(1,6) läuft",
        "          QuickSort(1,5) läuft",
        "            QuickSort(1,4) läuft",
        "              QuickSort(1,3) fertig",
        "                QuickSort(1,2) fertig",
        "              QuickSort(3,4) läuft",
    };
    QTest::newRow("ten values, a right call at the eighth level")
        << kDeepest << 10 << 195 << deepChain;
    QStringList deepEnd = deepChain;
    // The one call begun after entry 195. Its 12 blanks put it beside QuickSort(1,4), under
    // QuickSort(1,5).
    deepEnd << "            QuickSort(4,5) fertig";
    // At the end every call has returned, so the chain differs only in its states.
    deepEnd.replaceInStrings(QStringLiteral("läuft"), QStringLiteral("fertig"));
    QTest::newRow("ten values, the end") << kDeepest << 10 << 221 << deepEnd;
}

// The tree holds the calls begun up to the newest entry, whatever entry is
// on view: looking back at the first entry lists the same calls, the first
// running there and every other one begun later.
void tst_OverviewBand::treeHoldsTheCallsBegun()
{
    QFETCH(TFeld, values);
    QFETCH(int, count);
    QFETCH(int, newest);
    QFETCH(QStringList, tree);

    ProgramRig rig;
    TfrmMain &main = rig.Main();
    rig.Confirm(values, count, false);
    // Stops the run at the row's entry instead of letting it go through, because the tree depends
    // on how far the run has come.
    QVERIFY(WalkTo(rig, newest));
    QCOMPARE(TreeOnView(*ChildNamed<CallTreeView>(main, "tvwAufrufe")), tree);
    main.Session().ShowEntry(0);
    QStringList atFirst = tree;
    // Builds the expected view of the first entry from the row's own list: each state at the end
    // of a line becomes "später", then the first line is set back to "läuft". "  QuickSort(1,2)
    // fertig" thus turns into "  QuickSort(1,2) später".
    atFirst.replaceInStrings(QRegularExpression(QStringLiteral("(läuft|fertig)$")),
                             QStringLiteral("später"));
    atFirst.first().replace(QStringLiteral("später"), QStringLiteral("läuft"));
    QCOMPARE(TreeOnView(*ChildNamed<CallTreeView>(main, "tvwAufrufe")), atFirst);
    // At the first entry the outermost call must be the selected one, whichever call was on view
    // before.
    QCOMPARE(CallOnView(*ChildNamed<CallTreeView>(main, "tvwAufrufe")),
             ChildNamed<CallTreeView>(main, "tvwAufrufe")->topLevelItem(0)->text(0));
    // itemBelow steps through the visible rows only. A collapsed call would hide its children from
    // this loop, but it is visited itself and fails the check, so no closed branch is missed.
    for (const QTreeWidgetItem *item
         = ChildNamed<CallTreeView>(main, "tvwAufrufe")->topLevelItem(0);
         item; item = ChildNamed<CallTreeView>(main, "tvwAufrufe")->itemBelow(item))
        QVERIFY(item->childCount() == 0 || item->isExpanded());
}

// Here the left call runs from index 22 to 34 and the right one begins at index 35; the rows look
// at both sides of these borders. "newest" counts from 1, so 47 and index 46 are the same entry,
// the end.
void tst_OverviewBand::treeTellsTheStateAtTheEntryOnView_data()
{
    QTest::addColumn<int>("newest"); // the entry the run has reached, from 1
    QTest::addColumn<int>("via"); // an entry looked at first, from 0; -1: none
    QTest::addColumn<int>("onView"); // from 0
    QTest::addColumn<QStringList>("tree");

    const QStringList beforeLeft{"QuickSort(1,5) läuft", "  QuickSort(1,2) später",
                                 "  QuickSort(4,5) später"};
    const QStringList leftRuns{"QuickSort(1,5) läuft", "  QuickSort(1,2) läuft",
                               "  QuickSort(4,5) später"};
    const QStringList rightRuns{"QuickSort(1,5) läuft", "  QuickSort(1,2) fertig",
                                "  QuickSort(4,5) läuft"};
    QTest::newRow("looking back from the end to before the left call begins")
        << 47 << -1 << 10 << beforeLeft;
    QTest::newRow("looking back to the left call's first entry") << 47 << -1 << 22 << leftRuns;
    // Index 35 is entry 36, the newest, so the test makes no jump at all and reads the tree as the
    // walk left it.
    QTest::newRow("at the newest entry, the left call has returned") << 36 << -1 << 35 << rightRuns;
    QTest::newRow("looking back to the last entry of the left call") << 47 << -1 << 34 << leftRuns;
    // From index 5, where the left call is still to come, to index 35, where it has returned: its
    // state must skip "läuft" and go straight to "fertig".
    QTest::newRow("a jump forward after looking back") << 47 << 5 << 35 << rightRuns;
    QTest::newRow("a jump back to the end after looking back")
        << 47 << 22 << 46
        << QStringList{"QuickSort(1,5) fertig", "  QuickSort(1,2) fertig",
                       "  QuickSort(4,5) fertig"};
}

// The tree's "Stand" tells each call's state at the entry on view.
void tst_OverviewBand::treeTellsTheStateAtTheEntryOnView()
{
    QFETCH(int, newest);
    QFETCH(int, via);
    QFETCH(int, onView);
    QFETCH(QStringList, tree);

    ProgramRig rig;
    TfrmMain &main = rig.Main();
    rig.Confirm(kFiveValues, 5, false);
    QVERIFY(WalkTo(rig, newest));
    // The stop on the way makes the tree pass through another state first, so that updates from
    // one entry looked back at to another are checked too.
    if (via >= 0)
        main.Session().ShowEntry(via);
    // Skips the jump when the walk already ended on the wanted entry; otherwise every row would
    // test a jump and none the tree during plain walking.
    if (onView != main.Session().History().OnView())
        main.Session().ShowEntry(onView);
    QCOMPARE(TreeOnView(*main.findChild<QTreeWidget *>(QStringLiteral("tvwAufrufe"))), tree);
}

// Depth decides how much width a name needs, as each level moves it to the right; the ten values
// reach nine levels at entry 182.
void tst_OverviewBand::treeShowsWholeCallNames_data()
{
    QTest::addColumn<TFeld>("values");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("newest"); // the entry the run has reached, from 1

    QTest::newRow("five values, the right call") << kFiveValues << 5 << 36;
    QTest::newRow("ten values, nine levels down") << kDeepest << 10 << 182;
    QTest::newRow("ten values, the end") << kDeepest << 10 << 221;
}

// Every call's name and state has the room it needs, at any depth, and the
// two columns leave none of the tree's width unused.
void tst_OverviewBand::treeShowsWholeCallNames()
{
    QFETCH(TFeld, values);
    QFETCH(int, count);
    QFETCH(int, newest);

    ProgramRig rig;
    TfrmMain &main = rig.Main();
    rig.Confirm(values, count, false);
    QVERIFY(WalkTo(rig, newest));
    QTreeWidget &tree = *ChildNamed<CallTreeView>(main, "tvwAufrufe");
    int items = 0;
    // Goes through the visible rows from top to bottom, whatever their level.
    for (QTreeWidgetItem *item = tree.topLevelItem(0); item; item = tree.itemBelow(item)) {
        for (int column : {0, 1}) {
            const QModelIndex cell = tree.indexFromItem(item, column);
            // For the first column visualRect leaves out the indent, so a call deep down passes
            // only if the column is wide enough for its indent and its name together.
            QVERIFY2(tree.visualRect(cell).width() >= tree.sizeHintForIndex(cell).width(),
                     qPrintable(item->text(column)));
        }
        ++items;
    }
    // Makes sure that nested calls were measured; with an empty tree the loop would pass without
    // checking anything.
    QVERIFY(items > 1);
    const QHeaderView &header = *tree.header();
    // The columns may together be wider than the viewport, for deep trees, but not narrower.
    QVERIFY(header.sectionSize(0) + header.sectionSize(1) >= tree.viewport()->width());
}

void tst_OverviewBand::countersCountUpToTheEntryOnView_data()
{
    QTest::addColumn<TFeld>("values");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("entry"); // from 1
    QTest::addColumn<QString>("counters");

    const TFeld allEqual = MakeValues({4, 4, 4});
    QTest::newRow("3 1 2, two comparisons stop the scans at once")
        << kWorkedExample << 3 << 10 << "Vergleiche: 3, Vertauschungen: 0, Aufrufe: 1, Tiefe: 1";
    QTest::newRow("3 1 2, the nested call")
        << kWorkedExample << 3 << 20 << "Vergleiche: 4, Vertauschungen: 1, Aufrufe: 2, Tiefe: 2";
    // All calls have returned at the end, yet "Tiefe" still reads 2: it is the deepest level
    // reached so far, not the level on view.
    QTest::newRow("3 1 2, the end")
        << kWorkedExample << 3 << 25 << "Vergleiche: 5, Vertauschungen: 2, Aufrufe: 2, Tiefe: 2";
    QTest::newRow("all equal, every element exchanged")
        << allEqual << 3 << 10 << "Vergleiche: 2, Vertauschungen: 1, Aufrufe: 1, Tiefe: 1";
    // Three calls but a depth of 2, because the second and third were both made by the first. Each
    // call adds two comparisons and one exchange, which gives 6 and 3.
    QTest::newRow("all equal, the end")
        << allEqual << 3 << 34 << "Vergleiche: 6, Vertauschungen: 3, Aufrufe: 3, Tiefe: 2";
    QTest::newRow("five values, still in the first call")
        << kFiveValues << 5 << 20 << "Vergleiche: 6, Vertauschungen: 2, Aufrufe: 1, Tiefe: 1";
    QTest::newRow("five values, the end")
        << kFiveValues << 5 << 47 << "Vergleiche: 11, Vertauschungen: 4, Aufrufe: 3, Tiefe: 2";
}

// Counted up to and including the entry on view: shown again after the
// end, an earlier entry counts less.
void tst_OverviewBand::countersCountUpToTheEntryOnView()
{
    QFETCH(TFeld, values);
    QFETCH(int, count);
    QFETCH(int, entry);
    QFETCH(QString, counters);

    ProgramRig rig;
    TfrmMain &main = rig.Main();
    rig.Confirm(values, count, false);
    QVERIFY(!rig.RunThrough().isEmpty());
    // The table counts from 1 and ShowEntry from 0. For 3 1 2 the run ends with 5 comparisons, and
    // entry 10, shown as index 9, must go back to 3.
    main.Session().ShowEntry(entry - 1);
    QCOMPARE(CountersOnView(main), counters);
}

// From the end of a run to the first entry of a call and back, by keys.
void tst_OverviewBand::jumpsByKeyboardAlone()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    rig.Confirm(kFiveValues, 5, false);
    QVERIFY(!rig.RunThrough().isEmpty());

    // The keys move the cursor through the calls; only Return shows one.
    ChildNamed<CallTreeView>(main, "tvwAufrufe")->setFocus();
    // Home and End together reach the last visible call from wherever the cursor stood.
    QTest::keyClick(ChildNamed<CallTreeView>(main, "tvwAufrufe"), Qt::Key_Home);
    QTest::keyClick(ChildNamed<CallTreeView>(main, "tvwAufrufe"), Qt::Key_End);
    QCOMPARE(ChildNamed<CallTreeView>(main, "tvwAufrufe")->currentItem()->text(0),
             QStringLiteral("QuickSort(4,5)"));
    // The counter still tells of the end, which shows that moving the cursor alone did not change
    // the entry on view.
    QCOMPARE(ChildNamed<QLabel>(main, "lblSchrittzaehler")->text(), QStringLiteral("Lauf beendet"));
    // Return goes to the first entry of the call under the cursor, which for QuickSort(4,5) is 36;
    // counter, selection and slider must all follow.
    QTest::keyClick(ChildNamed<CallTreeView>(main, "tvwAufrufe"), Qt::Key_Return);
    QCOMPARE(ChildNamed<QLabel>(main, "lblSchrittzaehler")->text(),
             QStringLiteral("Schritt 36 von 46"));
    QCOMPARE(CallOnView(*ChildNamed<CallTreeView>(main, "tvwAufrufe")),
             QStringLiteral("QuickSort(4,5)"));
    QCOMPARE(ChildNamed<QSlider>(main, "sldSchritt")->value(), 36);

    ChildNamed<QSlider>(main, "sldSchritt")->setFocus();
    QTest::keyClick(ChildNamed<QSlider>(main, "sldSchritt"), Qt::Key_Home);
    QCOMPARE(ChildNamed<QLabel>(main, "lblSchrittzaehler")->text(),
             QStringLiteral("Schritt 1 von 46"));
    QCOMPARE(CallOnView(*ChildNamed<CallTreeView>(main, "tvwAufrufe")),
             QStringLiteral("QuickSort(1,5)"));
    // One key press is one entry, from 1 to 2. End then goes to the maximum, 47, which is the end
    // of the run and not the 46th pause.
    QTest::keyClick(ChildNamed<QSlider>(main, "sldSchritt"), Qt::Key_Right);
    QCOMPARE(ChildNamed<QLabel>(main, "lblSchrittzaehler")->text(),
             QStringLiteral("Schritt 2 von 46"));
    QTest::keyClick(ChildNamed<QSlider>(main, "sldSchritt"), Qt::Key_End);
    QCOMPARE(ChildNamed<QLabel>(main, "lblSchrittzaehler")->text(), QStringLiteral("Lauf beendet"));
    // With the end on view again, the button carries the label under which it starts a run.
    QCOMPARE(ChildNamed<QPushButton>(main, "cmdNext")->text(), QStringLiteral("Sortieren"));
}

// A screen reader activates a tree's item by selecting it: that shows the
// call's first entry, as Return does.
void tst_OverviewBand::assistiveTechnologyActivatesACall()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    rig.Confirm(kFiveValues, 5, false);
    QVERIFY(!rig.RunThrough().isEmpty());

    QAccessibleInterface *tree
        = QAccessible::queryAccessibleInterface(ChildNamed<CallTreeView>(main, "tvwAufrufe"));
    QAccessibleInterface *rightCall = nullptr;
    // The tree's cells are found among its direct accessible children, nested calls included, so
    // there is no need to descend. Comparing the whole name picks the cell with the call and not
    // the one with its state.
    for (int child = 0; child < tree->childCount(); ++child) {
        if (tree->child(child)->text(QAccessible::Name) == QStringLiteral("QuickSort(4,5)"))
            rightCall = tree->child(child);
    }
    // Checked before use, as the search may find nothing and an interface need not offer actions.
    QVERIFY(rightCall && rightCall->actionInterface());
    // Toggling selects a cell that is not selected. That holds here because no call is selected at
    // the end of a run.
    rightCall->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(ChildNamed<QLabel>(main, "lblSchrittzaehler")->text(),
             QStringLiteral("Schritt 36 von 46"));
    QCOMPARE(CallOnView(*ChildNamed<CallTreeView>(main, "tvwAufrufe")),
             QStringLiteral("QuickSort(4,5)"));
}

void tst_OverviewBand::exampleValuesAreTheNextRun_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<qint32>>("values");

    QTest::newRow("ascending, one value") << "Aufsteigend sortiert" << 1 << QList<qint32>{1};
    QTest::newRow("descending, three") << "Absteigend sortiert" << 3 << QList<qint32>{3, 2, 1};
    QTest::newRow("all equal, three") << "Alle gleich" << 3 << QList<qint32>{5, 5, 5};
    // The order has no simple pattern, so it is written out; the test compares it value by value.
    QTest::newRow("worst case, eight")
        << "Ungünstigster Fall" << 8 << QList<qint32>{2, 6, 5, 1, 8, 4, 3, 7};
    // The same values as the descending row for three, so for this count only the box's text tells
    // the two choices apart.
    QTest::newRow("worst case, three") << "Ungünstigster Fall" << 3 << QList<qint32>{3, 2, 1};
}

// Chosen for the count the settings hold, the values are those of the next
// run, as after the settings' OK, and the settings show them.
void tst_OverviewBand::exampleValuesAreTheNextRun()
{
    QFETCH(QString, entry);
    QFETCH(int, count);
    QFETCH(QList<qint32>, values);

    ProgramRig rig;
    TfrmMain &main = rig.Main();
    // Sets the count and closes the dialog without OK: the example values must take the count from
    // what the settings hold, not from a confirmed run.
    rig.OpenSettings([count](TfrmEinstell &dialog) {
        ChildNamed<UpDown>(dialog, "updnAnzwerte")->setValue(count);
        dialog.close();
    });
    // Nothing has been confirmed or chosen yet, so there is no run to start; choosing example
    // values is what opens the button.
    QVERIFY(!ChildNamed<QPushButton>(main, "cmdNext")->isEnabled());
    ChildNamed<QComboBox>(main, "cboBeispielwerte")->setFocus();
    const int index = ChildNamed<QComboBox>(main, "cboBeispielwerte")->findText(entry);
    // findText gives -1 for a text it does not find, so a misspelt row stops here instead of
    // clearing the box.
    QVERIFY(index > 0);
    ChildNamed<QComboBox>(main, "cboBeispielwerte")->setCurrentIndex(index);
    // Qt sends activated only when a user chooses an item, not after setCurrentIndex, so the test
    // has to send it itself.
    emit ChildNamed<QComboBox>(main, "cboBeispielwerte")->activated(index);

    TFeld expected;
    std::copy(values.cbegin(), values.cend(), expected.values.begin());
    QVERIFY(ChildNamed<QPushButton>(main, "cmdNext")->isEnabled());
    QCOMPARE(main.Session().NextRun().AnzWerte, count);
    QVERIFY(main.Session().NextRun().Werte == expected);
    QStringList shown;
    rig.OpenSettings([&](TfrmEinstell &dialog) {
        // Values start in column 1, so a count of three reads columns 1 to 3.
        for (int column = 1; column <= count; ++column)
            shown << ChildNamed<ValueGrid>(dialog, "SAusgabe")->Cells(column, ValueGrid::kValueRow);
        dialog.close();
    });
    QStringList written;
    for (qint32 value : values)
        written << QString::number(value);
    QCOMPARE(shown, written);
    QCOMPARE(ChildNamed<QComboBox>(main, "cboBeispielwerte")->currentText(), entry);

    // The next run walks them, and the box is closed while it does.
    QVERIFY(rig.ClickNextAndWait());
    QVERIFY(!ChildNamed<QComboBox>(main, "cboBeispielwerte")->isEnabled());
    // The run's first entry must carry the chosen values, which shows that they reached the walk
    // and not only the settings.
    QCOMPARE(main.Session().History().EntryOnView().Call.F, expected);
}

void tst_OverviewBand::ownValuesAgainAfterAnEdit()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    const int ascending = ChildNamed<QComboBox>(main, "cboBeispielwerte")
                              ->findText(QStringLiteral("Aufsteigend sortiert"));
    ChildNamed<QComboBox>(main, "cboBeispielwerte")->setCurrentIndex(ascending);
    emit ChildNamed<QComboBox>(main, "cboBeispielwerte")->activated(ascending);

    // Looked at and left alone, the values stay the box's.
    rig.OpenSettings([](TfrmEinstell &dialog) { dialog.close(); });
    QCOMPARE(ChildNamed<QComboBox>(main, "cboBeispielwerte")->currentIndex(), ascending);

    rig.OpenSettings([](TfrmEinstell &dialog) {
        // Column 2 of the grid belongs to Werte[2], checked at the end. Only the click on
        // "cmdSave" below hands the edit over and turns the box back to the learner's own values.
        dialog.SAusgabeSetEditText(2, ValueGrid::kValueRow, QStringLiteral("-7"));
        QTest::mouseClick(ChildNamed<QPushButton>(dialog, "cmdSave"), Qt::LeftButton);
    });
    QCOMPARE(ChildNamed<QComboBox>(main, "cboBeispielwerte")->currentText(),
             QStringLiteral("Eigene Werte"));
    QCOMPARE(main.Session().NextRun().Werte[2], -7);
}

void tst_OverviewBand::exampleValuesTakeTheDialogsPacing_data()
{
    QTest::addColumn<bool>("openDialog");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("pressOk");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<int>("intervalMs");

    // With the dialog left closed, the tick, speed and OK columns are not used; the run must then
    // wait for a click, with 2000 ms set on the timer.
    QTest::newRow("before the dialog was ever opened: waits for the learner")
        << false << false << 0 << false << false << 2000;
    // Closing without OK still counts: the example values take the tick and the speed as the
    // dialog holds them.
    QTest::newRow("dialog ticked at 7000 ms, closed without OK")
        << true << true << 7000 << false << true << 7000;
    QTest::newRow("dialog ticked at the slowest, with OK")
        << true << true << 20000 << true << true << 20000;
    QTest::newRow("dialog ticked at the fastest, with OK")
        << true << true << 500 << true << true << 500;
    // The interval is handed over even without automatic mode; the timer has it set but does not
    // run.
    QTest::newRow("dialog unticked at 900 ms, closed without OK")
        << true << false << 900 << false << false << 900;
}

// "Beispielwerte" hands over the pacing the dialog holds as its OK would: the
// newcomer's first "Sortieren" stops at the run's first step, and in
// automatic mode the timer waits the dialog's interval there.
void tst_OverviewBand::exampleValuesTakeTheDialogsPacing()
{
    QFETCH(bool, openDialog);
    QFETCH(bool, tick);
    QFETCH(int, speed);
    QFETCH(bool, pressOk);
    QFETCH(bool, automatic);
    QFETCH(int, intervalMs);

    ProgramRig rig;
    TfrmMain &main = rig.Main();
    if (openDialog) {
        rig.OpenSettings([&](TfrmEinstell &dialog) {
            ChildNamed<QCheckBox>(dialog, "CbxUseTimer")->setChecked(tick);
            ChildNamed<QSlider>(dialog, "TbrSpeed")->setValue(speed);
            // OK and plain closing must lead to the same pacing, so the rows take both ways out of
            // the dialog.
            if (pressOk)
                QTest::mouseClick(ChildNamed<QPushButton>(dialog, "cmdSave"), Qt::LeftButton);
            else
                dialog.close();
        });
    }
    auto *examples = ChildNamed<QComboBox>(main, "cboBeispielwerte");
    const int ascending = examples->findText(QStringLiteral("Aufsteigend sortiert"));
    examples->setCurrentIndex(ascending);
    emit examples->activated(ascending);

    QVERIFY(rig.ClickNextAndWait());
    const QTimer &timer = TestSeam::StepTimer(main.Session());
    // One click may bring one entry only. If the run went on by itself past the first step, the
    // history would be longer or the phase another.
    QCOMPARE(main.Session().History().Size(), 1);
    QCOMPARE(main.Session().State().Current, RunSession::Phase::Paused);
    QVERIFY(ChildNamed<QLabel>(main, "lblSchrittzaehler")
                ->text()
                .startsWith(QStringLiteral("Schritt 1 von ")));
    // Checked apart from the interval, because the timer keeps an interval while it stands still.
    QCOMPARE(timer.isActive(), automatic);
    QCOMPARE(timer.interval(), intervalMs);
}

void tst_OverviewBand::bandGrowsWithTheWindow()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    for (const QSize size : {QSize(1024, 768), QSize(1280, 1024)}) {
        main.resize(size);
        // The band keeps 8 pixels to the left, right and bottom edges and takes all further
        // height: at 1024 x 768 it is 1008 wide and 177 high and ends at y = 760; at 1280 x 1024
        // it is 1264 wide and 433 high.
        QCOMPARE(ChildNamed<QGroupBox>(main, "GbxUeberblick")->geometry(),
                 QRect(8, 583, size.width() - 16, size.height() - 591));
        // Nothing in it is clipped.
        for (QWidget *control : std::initializer_list<QWidget *>{
                 ChildNamed<QSlider>(main, "sldSchritt"), ChildNamed<QLabel>(main, "lblTiefe"),
                 ChildNamed<QComboBox>(main, "cboBeispielwerte"),
                 ChildNamed<QLabel>(main, "lblFeld"),
                 ChildNamed<CallTreeView>(main, "tvwAufrufe")}) {
            // Some controls lie in a panel inside the band, so their own geometry would be
            // relative to that panel; mapTo gives the place within the group box.
            const QRect inBand(
                control->mapTo(ChildNamed<QGroupBox>(main, "GbxUeberblick"), QPoint(0, 0)),
                control->size());
            QVERIFY2(ChildNamed<QGroupBox>(main, "GbxUeberblick")->contentsRect().contains(inBand),
                     qPrintable(control->objectName()));
        }
    }
}

namespace {
// How the learner comes to an entry of the array test.
enum class Reached { Walking, StepBack, Slider };
} // namespace
// Needed for the addColumn<Reached> below. The unnamed namespace is closed first, since the macro
// must stand at global scope.
Q_DECLARE_METATYPE(Reached)

void tst_OverviewBand::arrayFollowsTheEntryOnView_data()
{
    QTest::addColumn<TFeld>("values");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("entry"); // from 1
    QTest::addColumn<Reached>("reached");
    QTest::addColumn<QString>("array");
    QTest::addColumn<QString>("picture"); // the drawing's description; empty: not checked

    QTest::newRow("3 1 2, the first pause")
        << kWorkedExample << 3 << 1 << Reached::Walking << "Feld F: [3 1 2]"
        << "Aufruf QuickSort(1,3), Ebene 1: F[1] = 3, F[2] = 1, F[3] = 2.";
    QTest::newRow("3 1 2, the nested call's first pause")
        << kWorkedExample << 3 << 14 << Reached::Walking << "Feld F: 1 [3 2]"
        << "";
    // At the end no call is left, so the brackets vanish from the label and the drawing names no
    // part.
    QTest::newRow("3 1 2, the end, sorted and without a part")
        << kWorkedExample << 3 << 25 << Reached::Walking << "Feld F: 1 2 3"
        << "Lauf beendet.";
    QTest::newRow("3 1 2, a step back from the end")
        << kWorkedExample << 3 << 24 << Reached::StepBack << "Feld F: 1 [2 3]"
        << "";
    QTest::newRow("3 1 2, the slider back to the first pause")
        << kWorkedExample << 3 << 1 << Reached::Slider << "Feld F: [3 1 2]"
        << "";
    // The run in which a walk that copies the array for each call loses the 4:
    // the first call's loop ends with PosL = PosR = 2, and the call over 2..5
    // must find the 4 the call over 1..2 put there.
    const TFeld lostFour = MakeValues({6, 1, 4, 11, 10});
    QTest::newRow("6 1 4 11 10, the right call finds the 4")
        << lostFour << 5 << 27 << Reached::Walking << "Feld F: 1 [4 6 11 10]"
        << "Aufruf QuickSort(2,5), Ebene 2: F[2] = 4, F[3] = 6, F[4] = 11, F[5] = 10.";
    // The brackets hold only the part of the innermost call, 4 to 5, while the values before them
    // come from calls already done. PosL = 5 and PosR = 4 have passed each other.
    QTest::newRow("6 1 4 11 10, the last pause")
        << lostFour << 5 << 54 << Reached::Walking << "Feld F: 1 4 6 [10 11]"
        << "Aufruf QuickSort(4,5), Ebene 3: F[4] = 10, F[5] = 11. Pivotelement = 11. "
           "PosL = 5, PosR = 4.";
    QTest::newRow("6 1 4 11 10, the end")
        << lostFour << 5 << 55 << Reached::Walking << "Feld F: 1 4 6 10 11"
        << "Lauf beendet.";
    QTest::newRow("6 1 4 11 10, the slider to the right call")
        << lostFour << 5 << 27 << Reached::Slider << "Feld F: 1 [4 6 11 10]"
        << "";
}

// The label reads the run's one array as the entry on view has it, with the
// part of that entry's call in brackets, however the entry came on view.
void tst_OverviewBand::arrayFollowsTheEntryOnView()
{
    QFETCH(TFeld, values);
    QFETCH(int, count);
    QFETCH(int, entry);
    QFETCH(Reached, reached);
    QFETCH(QString, array);
    QFETCH(QString, picture);

    ProgramRig rig;
    TfrmMain &main = rig.Main();
    rig.Confirm(values, count, false);
    switch (reached) {
    case Reached::Walking:
        QVERIFY(WalkTo(rig, entry));
        break;
    case Reached::StepBack:
        // Goes one entry too far so that the click on the back button lands on the wanted one: to
        // 25, then back to 24.
        QVERIFY(WalkTo(rig, entry + 1));
        QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdSchrittZurueck"), Qt::LeftButton);
        break;
    case Reached::Slider:
        // Lets the run finish first, so that the slider looks back from the end; both slider rows
        // lie before it, so setValue really changes the value.
        QVERIFY(!rig.RunThrough().isEmpty());
        ChildNamed<QSlider>(main, "sldSchritt")->setFocus();
        ChildNamed<QSlider>(main, "sldSchritt")->setValue(entry);
        break;
    }
    // Makes sure that each of the three ways led to the same entry before its texts are compared.
    QCOMPARE(ChildNamed<QSlider>(main, "sldSchritt")->value(), entry);
    QCOMPARE(ChildNamed<QLabel>(main, "lblFeld")->text(), array);
    if (!picture.isEmpty())
        QCOMPARE(ChildNamed<SurfaceView>(main, "ImgDarstell")->accessibleDescription(), picture);
}

// Supplies main with a QApplication, which the widgets need. As the test class with its Q_OBJECT
// is declared in a .cpp file, the moc output has to be included after it.
QTEST_MAIN(tst_OverviewBand)
#include "tst_overviewband.moc"
