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

QTEST_MAIN(tst_Tooltips)
#include "tst_tooltips.moc"
