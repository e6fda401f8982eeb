#include "ProgramRig.h"
#include "ProgramTranslators.h"
#include "UArbeitsblatt.h"
#include "UEinstell.h"
#include "UInfo.h"
#include "UMain.h"
#include "ValueSets.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using ProgramLanguage::Language;

namespace {

bool IsControl(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QAbstractSlider *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget);
}

// The controls of `window` that show there and have no tooltip, by name.
QStringList Unexplained(QWidget *window)
{
    QStringList names;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Qt's own parts of a control (a spin box's line edit, a list's
        // scroll bar) belong to the control.
        if (!IsControl(widget) || qobject_cast<QScrollBar *>(widget)
            || widget->objectName().startsWith(QLatin1String("qt_"))
            || !widget->isVisibleTo(window))
            continue;
        if (widget->toolTip().trimmed().isEmpty())
            names << window->objectName() + QLatin1Char('.') + widget->objectName();
    }
    return names;
}

} // namespace

// Every button, check box, combo box, slider and spin box of the main
// window, its "Lernhilfen" column and "Überblick" band, the settings, the
// info box and the sheet's dialog says what it does in a tooltip, in the
// program's language.
class tst_Tooltips : public QObject
{
    Q_OBJECT

private slots:
    void everyControlExplainsItself_data();
    void everyControlExplainsItself();
    void answerButtonsExplainThemselves_data();
    void answerButtonsExplainThemselves();
};

void tst_Tooltips::everyControlExplainsItself_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("German") << Language::German;
    QTest::newRow("English") << Language::English;
}

void tst_Tooltips::everyControlExplainsItself()
{
    QFETCH(Language, language);

    const ProgramTranslators translators(language);
    ProgramRig rig;
    TfrmArbeitsblatt sheet(ValueSet{kWorkedExample, 3}, WorksheetListing{}, &rig.Main());
    QStringList unexplained;
    int controls = 0;
    for (QWidget *window : QList<QWidget *>{&rig.Main(), &rig.Settings(), &rig.About(), &sheet}) {
        unexplained << Unexplained(window);
        for (const QWidget *widget : window->findChildren<QWidget *>())
            controls += IsControl(widget) && !qobject_cast<const QScrollBar *>(widget)
                && widget->isVisibleTo(window);
    }
    QVERIFY(controls > 20);
    QVERIFY2(unexplained.isEmpty(), qPrintable(unexplained.join(QLatin1String(", "))));
    // In English the tooltips are English: the first hint, for one.
    if (language == Language::English)
        QCOMPARE(rig.Main().findChild<QPushButton *>(QStringLiteral("cmdNext"))->toolTip(),
                 QStringLiteral("First choose values: “Settings” (with OK) or “Example values”."));
}

void tst_Tooltips::answerButtonsExplainThemselves_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("firstTip");
    QTest::newRow("a prediction, answered by a digit key too")
        << "chkVorhersagen" << QStringLiteral("Gibt diese Antwort: 1 (Taste 1).");
    QTest::newRow("a decision of the partition") << "chkSelbstZerlegen" << QString();
    QTest::newRow("a decision of the recursion") << "chkRekursion" << QString();
}

// The answer buttons an aid puts in the column while a question is open
// explain themselves like every other control.
void tst_Tooltips::answerButtonsExplainThemselves()
{
    QFETCH(QString, box);
    QFETCH(QString, firstTip);

    ProgramRig rig;
    TfrmMain &main = rig.Main();
    main.findChild<QCheckBox *>(box)->click();
    rig.Confirm(MakeValues({6, 1, 4, 11, 10}), 5, false);
    QList<QPushButton *> answers;
    for (int press = 0; press < 60 && answers.isEmpty(); ++press) {
        QVERIFY(rig.ClickNextAndWait());
        answers = main.findChild<QWidget *>(QStringLiteral("PnlVorhersagen"))
                      ->findChildren<QPushButton *>();
        answers.removeIf([](const QPushButton *button) { return !button->isVisible(); });
    }
    QVERIFY(!answers.isEmpty());
    QCOMPARE(Unexplained(&main), QStringList());
    if (!firstTip.isEmpty())
        QCOMPARE(answers.constFirst()->toolTip(), firstTip);
}

QTEST_MAIN(tst_Tooltips)
#include "tst_tooltips.moc"
