/*
 * Runs the program's windows through the same scripted quicksort run twice, once in English and
 * once in German, and compares what each run shows. The set of German-only words is built first,
 * because both recordings search the windows for those words while the run is under way. Each
 * recorder keeps its translators and windows alive just for its own run and leaves behind a plain
 * recording of strings. The tests then read only these shared recordings, so they click nothing
 * themselves and do not depend on each other's order. Rows of expected texts are looked up by the
 * name of a moment and the name of a field, and both names must match the recorder's strings
 * exactly.
 */
#include "ChildNamed.h"
#include "OpenOf.h"
#include "PredictionPanel.h"
#include "ProgramRig.h"
#include "ProgramTranslators.h"
#include "TestSeam.h"
#include "TextsOnView.h"
#include "UEinstell.h"
#include "UInfo.h"
#include "UMain.h"
#include "ValueSets.h"

#include <QAccessible>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

using ProgramLanguage::Language;

namespace {

// What the run shows at one moment, field by field.
using Snapshot = QMap<QString, QString>;

// At least two letters, so the F of "F[1]" and all digits are left out, while umlauts count as
// letters and "äußeren" stays one word.
const QRegularExpression kWord(QStringLiteral("\\p{L}{2,}"));
// An address reads the same in every language, whatever words it is made of.
const QRegularExpression kMailAddress(QStringLiteral("\\S+@\\S+"));

// Lower case makes the sets comparable whatever a word's place in its sentence: "Schritt 1 von 24"
// gives "schritt" and "von".
QSet<QString> WordsOf(QString text)
{
    // Addresses must go before the split, since afterwards their parts would look like ordinary
    // words.
    text.remove(kMailAddress);
    QSet<QString> words;
    for (const QRegularExpressionMatch &match : kWord.globalMatch(text))
        words.insert(match.captured().toLower());
    return words;
}

// The words of the program's German texts that no English text uses, read
// from the translation file: such a word on view is German left over.
QSet<QString> GermanOnlyWords()
{
    QFile file(QStringLiteral(ZM_TS_FILE));
    // An empty set would make the search for German find nothing and pass; initTestCase therefore
    // insists on a known word before it records anything.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> german;
    QSet<QString> english;
    QXmlStreamReader reader(&file);
    // readNextStartElement returns false at every closing tag, not only at the end of the
    // document, so atEnd decides when to stop. It also turns true on a parse error, which ends the
    // loop with the words read so far.
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (reader.isStartElement() && reader.name() == QLatin1String("source"))
            german.unite(WordsOf(reader.readElementText()));
        else if (reader.isStartElement() && reader.name() == QLatin1String("translation"))
            english.unite(WordsOf(reader.readElementText()));
        else if (!reader.isStartElement())
            reader.readNext();
    }
    // Words that both languages use are dropped, or correct English texts holding them would be
    // reported as German.
    return german.subtract(english);
}

// One line per call in the form "QuickSort(1,3) läuft", each parent ahead of its children.
QStringList TreeLines(const QTreeWidget &tree)
{
    QStringList lines;
    // The iterator takes only a non-const tree; the cast serves that, and the items are merely
    // read.
    for (QTreeWidgetItemIterator item(const_cast<QTreeWidget *>(&tree)); *item; ++item)
        lines << (*item)->text(0) + QLatin1Char(' ') + (*item)->text(1);
    return lines;
}

// Text and accessible name are paired because they can differ: a button that shows "1" is
// announced as "F[1] = 3", which gives "1/F[1] = 3".
QStringList AccessibleNames(const QList<QPushButton *> &buttons)
{
    QStringList names;
    for (const QPushButton *button : buttons)
        names << button->text() + QLatin1Char('/') + button->accessibleName();
    return names;
}

// What a run showed, moment by moment, and each text on view with a German
// word in it.
struct Recording
{
    // Keyed by the moment's name, which is the same in both languages, so one row can look up both
    // runs.
    QMap<QString, Snapshot> moments;
    // One entry per text and moment, so a text that stays on view is listed again at each moment.
    QStringList germanOnView;
};

// A run of 3 1 2 with each aid used once, in one language: asked for
// predictions with the first one answered, a step back and forth, the step
// slider and the tree after the end, and an example value for the next run.
// The language's translators live as long as the windows.
class RunRecorder
{
public:
    // The whole run takes place in the constructor's body, when all members are built; afterwards
    // only the result is of use.
    RunRecorder(Language language, const QSet<QString> &germanWords)
        : translators(language)
        , germanWords(germanWords)
    {
        Record();
    }

    Recording result;

private:
    // Stores the main window's fields under the moment's name, then searches the windows for
    // German. A name used twice would overwrite the first snapshot, so the names carry the pause
    // number where they could repeat.
    void Take(const QString &moment)
    {
        TfrmMain &main = rig.Main();
        result.moments[moment] = {
            {QStringLiteral("step button"), ChildNamed<QPushButton>(main, "cmdNext")->text()},
            {QStringLiteral("step button's description"),
             ChildNamed<QPushButton>(main, "cmdNext")->accessibleDescription()},
            {QStringLiteral("explanation"), ChildNamed<QLineEdit>(main, "edtExplain")->text()},
            {QStringLiteral("picture"),
             ChildNamed<SurfaceView>(main, "ImgDarstell")->accessibleDescription()},
            {QStringLiteral("step counter"), ChildNamed<QLabel>(main, "lblSchrittzaehler")->text()},
            {QStringLiteral("question"), ChildNamed<QLabel>(main, "lblFrage")->text()},
            {QStringLiteral("answers"),
             AccessibleNames(TestSeam::AnswerButtons(main)).join(QStringLiteral(", "))},
            {QStringLiteral("feedback"), ChildNamed<QLabel>(main, "lblRueckmeldung")->text()},
            {QStringLiteral("score"), ChildNamed<QLabel>(main, "lblPunktestand")->text()},
            {QStringLiteral("counters"),
             QStringList{ChildNamed<QLabel>(main, "lblVergleiche")->text(),
                         ChildNamed<QLabel>(main, "lblVertauschungen")->text(),
                         ChildNamed<QLabel>(main, "lblAufrufe")->text(),
                         ChildNamed<QLabel>(main, "lblTiefe")->text()}
                 .join(QStringLiteral(", "))},
            {QStringLiteral("tree"),
             TreeLines(*ChildNamed<CallTreeView>(main, "tvwAufrufe")).join(QStringLiteral(", "))},
            {QStringLiteral("array"), ChildNamed<QLabel>(main, "lblFeld")->text()},
            {QStringLiteral("example values"),
             ChildNamed<QComboBox>(main, "cboBeispielwerte")->currentText()},
        };
        // The settings and about windows have no fields in the snapshot, but their texts are
        // searched at each moment too.
        for (QWidget *window :
             std::initializer_list<QWidget *>{&main, &rig.Settings(), &rig.About()})
            FindGerman(moment, window);
    }

    // Compares whole words, not parts of words, and adds a single entry for a text however many
    // German words it holds.
    void FindGerman(const QString &moment, QWidget *window)
    {
        for (const ShownText &shown : TextsOnView(window)) {
            const QSet<QString> german = WordsOf(shown.text).intersect(germanWords);
            if (!german.isEmpty())
                result.germanOnView << moment + QStringLiteral(": ") + shown.Describe();
        }
    }

    // The order of the steps matters: each moment builds on the state the one before it left, and
    // the rows expect exactly these states.
    void Record()
    {
        TfrmMain &main = rig.Main();
        rig.Confirm(kWorkedExample, 3, false);
        Take(QStringLiteral("before the run"));
        // Ticked before the first step, so that the run asks its questions from the start.
        ChildNamed<QCheckBox>(main, "chkVorhersagen")->click();
        bool answered = false;
        // The first click starts the run and reaches pause 1, so the pause number equals the step
        // counter's. The click that finishes the run ends the loop and is recorded as "the end",
        // not as a pause.
        for (int pause = 1; rig.ClickNextAndWait() && !rig.RunFinished(); ++pause) {
            Take(QStringLiteral("pause %1").arg(pause));
            // Only the first open question is answered, at pause 5 in this run. Later ones, such
            // as that at pause 10, are recorded while still open.
            if (!answered && OpenOf(main.Session(), Aid::Predictions)) {
                answered = true;
                // RightAnswer serves as an index into the answer buttons. With 3 1 2 and pivot 1,
                // PosL stops at F[1], which is the first button.
                QTest::mouseClick(TestSeam::AnswerButtons(main).at(
                                      OpenOf(main.Session(), Aid::Predictions)->RightAnswer),
                                  Qt::LeftButton);
                Take(QStringLiteral("answered at pause %1").arg(pause));
                QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdSchrittZurueck"),
                                  Qt::LeftButton);
                Take(QStringLiteral("a step back from pause %1").arg(pause));
                // Returns to the pause the step back came from, so that the next click goes on to
                // the following pause and the numbering holds.
                QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdSchrittVor"), Qt::LeftButton);
            }
        }
        Take(QStringLiteral("the end"));

        constexpr int kDescending = 3;
        ChildNamed<QComboBox>(main, "cboBeispielwerte")->setCurrentIndex(kDescending);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
        // signal is sent by hand.
        emit ChildNamed<QComboBox>(main, "cboBeispielwerte")->activated(kDescending);
        Take(QStringLiteral("an example value"));

        // Sets the slider through its accessible interface, as a screen reader would, and not
        // through the widget's own methods.
        QAccessible::queryAccessibleInterface(ChildNamed<QSlider>(main, "sldSchritt"))
            ->valueInterface()
            ->setCurrentValue(1);
        Take(QStringLiteral("the slider at 1"));

        QAccessibleInterface *tree
            = QAccessible::queryAccessibleInterface(ChildNamed<CallTreeView>(main, "tvwAufrufe"));
        // The call is found by its accessible name, so its place among the tree's children does
        // not matter. Were none to match, the counter would stay at step 1 and the row expecting
        // step 14 would fail.
        for (int child = 0; child < tree->childCount(); ++child) {
            if (tree->child(child)->text(QAccessible::Name) == QStringLiteral("QuickSort(2,3)"))
                tree->child(child)->actionInterface()->doAction(
                    QAccessibleActionInterface::toggleAction());
        }
        Take(QStringLiteral("the tree's second call"));
    }

    // Members are built in the order they are declared and destroyed in reverse: the translators
    // must come before the rig, so that they exist before its windows and outlast them.
    const ProgramTranslators translators;
    const QSet<QString> germanWords;
    ProgramRig rig;
};

} // namespace

// The program in English: a run with every aid shows each text, name and
// description in English and leaves no German word of the program's own
// texts on view, the Pascal listing aside. The same run in German is
// unchanged.
class tst_English : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before all tests; if it fails, they are not run.
    void initTestCase();
    void noGermanWordInEnglish();
    void germanWordsAreFound();
    void textsAtChosenMoments_data();
    void textsAtChosenMoments();

private:
    // Filled once in initTestCase and shared by the tests, as a run for each row would repeat the
    // same clicks.
    QSet<QString> germanWords;
    Recording english;
    Recording german;
};

void tst_English::initTestCase()
{
    germanWords = GermanOnlyWords();
    // Proves that the translation file was read and that the subtraction left German words over.
    QVERIFY(germanWords.contains(QStringLiteral("schritt")));
    // The recorder is a temporary that ends with this statement, so the English windows and
    // translators are gone before the German run begins.
    english = RunRecorder(Language::English, germanWords).result;
    german = RunRecorder(Language::German, germanWords).result;
}

void tst_English::noGermanWordInEnglish()
{
    QVERIFY2(english.germanOnView.isEmpty(),
             qPrintable(english.germanOnView.join(QLatin1Char('\n'))));
}

// The check above can fail: the German run shows the words it looks for.
void tst_English::germanWordsAreFound()
{
    // Asks for more findings than there are moments, more than one per moment on average, so a
    // single stray match is not enough.
    QVERIFY(german.germanOnView.size() > english.moments.size());
}

// Each row names a moment and a field and gives the exact text in both languages, blanks and
// misspellings included. The numbers follow from sorting 3 1 2.
void tst_English::textsAtChosenMoments_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("inGerman");
    QTest::addColumn<QString>("inEnglish");

    QTest::newRow("the step button before the run")
        << QStringLiteral("before the run") << QStringLiteral("step button")
        << QStringLiteral("Sortieren") << QStringLiteral("Sort");
    QTest::newRow("the step button's description before the run")
        << QStringLiteral("before the run") << QStringLiteral("step button's description")
        << QStringLiteral("Startet das Sortieren und führt danach je einen Schritt aus")
        << QStringLiteral("Starts sorting, then carries out one step at a time");
    QTest::newRow("the step counter at the first step")
        << QStringLiteral("pause 1") << QStringLiteral("step counter")
        << QStringLiteral("Schritt 1 von 24") << QStringLiteral("Step 1 of 24");
    QTest::newRow("the first explanation, without its trailing blank in English")
        << QStringLiteral("pause 1") << QStringLiteral("explanation")
        << QStringLiteral("Quicksort wird das erste mal aufgerufen, die Arbeit beginnt ")
        << QStringLiteral("Quicksort is called for the first time, the work begins");
    QTest::newRow("the picture of the first call")
        << QStringLiteral("pause 1") << QStringLiteral("picture")
        << QStringLiteral("Aufruf QuickSort(1,3), Ebene 1: F[1] = 3, F[2] = 1, F[3] = 2.")
        << QStringLiteral("Call QuickSort(1,3), level 1: F[1] = 3, F[2] = 1, F[3] = 2.");
    QTest::newRow("the pivot chosen, misspelt only in German")
        << QStringLiteral("pause 2") << QStringLiteral("explanation")
        << QStringLiteral("Als Pivotelement wurde F[2] ausgwählt (1)")
        << QStringLiteral("F[2] was chosen as the pivot (1)");
    // At a pause the button's description carries the explanation followed by the picture's text,
    // so both are expected in one string.
    QTest::newRow("the step button's description with pivot and scans")
        << QStringLiteral("pause 3") << QStringLiteral("step button's description")
        << QStringLiteral(
               "Linke und rechte Teilmenge beginnen mit je einem Element Aufruf QuickSort(1,3), "
               "Ebene 1: F[1] = 3, F[2] = 1, F[3] = 2. Pivotelement = 1. PosL = 1, PosR = 3.")
        << QStringLiteral("Left and right part begin with one element each Call QuickSort(1,3), "
                          "level 1: F[1] = 3, F[2] = 1, F[3] = 2. Pivot = 1. PosL = 1, PosR = 3.");
    QTest::newRow("the question where the left scan begins")
        << QStringLiteral("pause 5") << QStringLiteral("question")
        << QStringLiteral("Bei welchem Element bleibt PosL stehen?")
        << QStringLiteral("At which element does PosL stop?");
    QTest::newRow("the positions answering it, named by their elements")
        << QStringLiteral("pause 5") << QStringLiteral("answers")
        << QStringLiteral("1/F[1] = 3, 2/F[2] = 1, 3/F[3] = 2")
        << QStringLiteral("1/F[1] = 3, 2/F[2] = 1, 3/F[3] = 2");
    QTest::newRow("the feedback on a right answer")
        << QStringLiteral("answered at pause 5") << QStringLiteral("feedback")
        << QStringLiteral("Richtig! PosL bleibt bei F[1] = 3 stehen, denn 3 ist nicht kleiner als "
                          "das Pivotelement 1.")
        << QStringLiteral(
               "Right! PosL stops at F[1] = 3, because 3 is not smaller than the pivot 1.");
    QTest::newRow("the score") << QStringLiteral("answered at pause 5") << QStringLiteral("score")
                               << QStringLiteral("Vorhersagen: 1 von 1 richtig")
                               << QStringLiteral("Predictions: 1 of 1 right");
    // One step back from pause 5 gives step 4, while the total stays at 24.
    QTest::newRow("a step back: the counter")
        << QStringLiteral("a step back from pause 5") << QStringLiteral("step counter")
        << QStringLiteral("Schritt 4 von 24") << QStringLiteral("Step 4 of 24");
    QTest::newRow("a step back: the explanation")
        << QStringLiteral("a step back from pause 5") << QStringLiteral("explanation")
        << QStringLiteral("Beginn der äußeren (repeat - until) Schleife.")
        << QStringLiteral("Start of the outer (repeat - until) loop.");
    // PosL has stopped at F[1] = 3 and PosR at F[2] = 1, so the exchange asked about turns 3 1 2
    // into 1 3 2.
    QTest::newRow("the exchange question")
        << QStringLiteral("pause 10") << QStringLiteral("question")
        << QStringLiteral("Werden jetzt zwei Elemente vertauscht?")
        << QStringLiteral("Are two elements exchanged now?");
    QTest::newRow("its answers") << QStringLiteral("pause 10") << QStringLiteral("answers")
                                 << QStringLiteral("Ja/Ja, Nein/Nein")
                                 << QStringLiteral("Yes/Yes, No/No");
    QTest::newRow("the loop's end")
        << QStringLiteral("pause 13") << QStringLiteral("explanation")
        << QStringLiteral(
               "Teilmenge grenzen aneinander oder überschneiden sich => äußere Schleife endet")
        << QStringLiteral("Parts touch or overlap => outer loop ends");
    // After the exchange the left part is the single element 1 and the right part is positions 2
    // to 3, so only the right one needs a call.
    QTest::newRow("the calls question's answers")
        << QStringLiteral("pause 13") << QStringLiteral("answers")
        << QStringLiteral("Keine/Keine, Nur links/Nur links, Nur rechts/Nur rechts, Beide/Beide")
        << QStringLiteral("None/None, Left only/Left only, Right only/Right only, Both/Both");
    QTest::newRow("the nested call follows")
        << QStringLiteral("pause 14") << QStringLiteral("explanation")
        << QStringLiteral("Es folgt der Aufruf Quicksort (2,3) für die rechte Teilmenge")
        << QStringLiteral("Next comes the call Quicksort (2,3) for the right part");
    // The three comparisons with pivot 1 are of 3 from the left, then of 2 and 1 from the right.
    // Calls and depth already include the nested call.
    QTest::newRow("the counters")
        << QStringLiteral("pause 14") << QStringLiteral("counters")
        << QStringLiteral("Vergleiche: 3, Vertauschungen: 1, Aufrufe: 2, Tiefe: 2")
        << QStringLiteral("Comparisons: 3, Exchanges: 1, Calls: 2, Depth: 2");
    // The brackets enclose the running call's range, positions 2 to 3; the 1 lies outside it.
    QTest::newRow("the array in the nested call")
        << QStringLiteral("pause 14") << QStringLiteral("array")
        << QStringLiteral("Feld F: 1 [3 2]") << QStringLiteral("Array F: 1 [3 2]");
    QTest::newRow("the tree while both calls run")
        << QStringLiteral("pause 14") << QStringLiteral("tree")
        << QStringLiteral("QuickSort(1,3) läuft, QuickSort(2,3) läuft")
        << QStringLiteral("QuickSort(1,3) running, QuickSort(2,3) running");
    QTest::newRow("the last explanation, misspelt only in German")
        << QStringLiteral("the end") << QStringLiteral("explanation")
        << QStringLiteral("Array wurde komplett sortier !!!! ")
        << QStringLiteral("The array is completely sorted!");
    QTest::newRow("the picture at the end")
        << QStringLiteral("the end") << QStringLiteral("picture") << QStringLiteral("Lauf beendet.")
        << QStringLiteral("Run finished.");
    QTest::newRow("the step counter at the end")
        << QStringLiteral("the end") << QStringLiteral("step counter")
        << QStringLiteral("Lauf beendet") << QStringLiteral("Run finished");
    QTest::newRow("the array at the end")
        << QStringLiteral("the end") << QStringLiteral("array") << QStringLiteral("Feld F: 1 2 3")
        << QStringLiteral("Array F: 1 2 3");
    QTest::newRow("the tree at the end")
        << QStringLiteral("the end") << QStringLiteral("tree")
        << QStringLiteral("QuickSort(1,3) fertig, QuickSort(2,3) fertig")
        << QStringLiteral("QuickSort(1,3) done, QuickSort(2,3) done");
    QTest::newRow("the step button at the end")
        << QStringLiteral("the end") << QStringLiteral("step button") << QStringLiteral("Sortieren")
        << QStringLiteral("Sort");
    QTest::newRow("an example value chosen")
        << QStringLiteral("an example value") << QStringLiteral("example values")
        << QStringLiteral("Absteigend sortiert") << QStringLiteral("Sorted descending");
    // Looking back, the button offers the next step again, although it read "Sort" at the end of
    // the run.
    QTest::newRow("the slider back at the first step")
        << QStringLiteral("the slider at 1") << QStringLiteral("step button")
        << QStringLiteral("Nächster Schritt") << QStringLiteral("Next step");
    // The second call comes in at step 14, so seen from step 1 it is still to come.
    QTest::newRow("the tree looking back at the first step")
        << QStringLiteral("the slider at 1") << QStringLiteral("tree")
        << QStringLiteral("QuickSort(1,3) läuft, QuickSort(2,3) später")
        << QStringLiteral("QuickSort(1,3) running, QuickSort(2,3) later");
    // Choosing the call in the tree leads to the step at which it comes in, the same 14 as in the
    // rows for pause 14.
    QTest::newRow("the tree's second call shown")
        << QStringLiteral("the tree's second call") << QStringLiteral("step counter")
        << QStringLiteral("Schritt 14 von 24") << QStringLiteral("Step 14 of 24");
}

void tst_English::textsAtChosenMoments()
{
    QFETCH(QString, moment);
    QFETCH(QString, field);
    QFETCH(QString, inGerman);
    QFETCH(QString, inEnglish);
    // Without these two checks a mistyped name would only show as an empty text, because
    // operator[] inserts a missing key. For the German run the comparison itself catches that,
    // since no expected text is empty.
    QVERIFY(english.moments.contains(moment));
    QVERIFY(english.moments[moment].contains(field));
    QCOMPARE(german.moments[moment][field], inGerman);
    QCOMPARE(english.moments[moment][field], inEnglish);
}

// The windows need an application object with widget support, which this macro creates. The moc
// file is included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_English)
#include "tst_english.moc"
