#include "DistinctColours.h"
#include "ListingFont.h"
#include "PictureLegend.h"
#include "ProgramRig.h"
#include "ProgramTranslators.h"
#include "ServeUntil.h"
#include "UMain.h"
#include "UPraesentation.h"
#include "ValueSets.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

using ProgramLanguage::Language;

namespace {

// Where the learner is when pressing F1.
enum class From { MainWindow, Column, Presentation };

// The help window, once it has been opened.
QWidget *Help(const TfrmMain &)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("TfrmHilfe"))
            return window;
    }
    return nullptr;
}

bool HelpShown(const TfrmMain &main)
{
    const QWidget *help = Help(main);
    return help && help->isVisible();
}

// The headings of the help text, in order.
QStringList Headings(const QTextBrowser &text)
{
    QStringList headings;
    for (QTextBlock block = text.document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0)
            headings << block.text();
    }
    return headings;
}

// How often each element that carries the help's structure occurs in a help text.
QMap<QString, int> Structure(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    QMap<QString, int> counts;
    for (const QString tag : {"<h2>", "<p>", "<li>", "<tr>", "<td>", "<table"})
        counts.insert(tag, text.count(tag));
    return counts;
}

} // namespace

// The help: F1 anywhere and "Hilfe" in the column open it, not modal;
// Escape closes it; its sections in the program's language, and a legend
// that the program's own painter draws.
class tst_UHilfe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void f1OpensItAndEscapeClosesIt_data();
    void f1OpensItAndEscapeClosesIt();
    void hilfeButtonOpensItBesideTheWindow();
    void fitsASmallScreen();
    void sectionsInTheProgramsLanguage_data();
    void sectionsInTheProgramsLanguage();
    void helpTextsOfBothLanguagesAreInStep();
    void legendIsThePaintersPicture();
};

// A legend kept as a picture, made on any other desktop, differs from the
// painter's on this one.
void tst_UHilfe::initTestCase()
{
    DistinctColours::UseAsSystemColours();
}

void tst_UHilfe::f1OpensItAndEscapeClosesIt_data()
{
    QTest::addColumn<From>("from");
    QTest::newRow("main window, in the listing") << From::MainWindow;
    QTest::newRow("the Lernhilfen column") << From::Column;
    QTest::newRow("the presentation") << From::Presentation;
}

void tst_UHilfe::f1OpensItAndEscapeClosesIt()
{
    QFETCH(From, from);

    ProgramRig rig;
    TfrmMain &main = rig.Main();
    rig.Confirm(kWorkedExample, 3, false);
    QVERIFY(rig.ClickNextAndWait());
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QWidget *focus = nullptr;
    switch (from) {
    case From::MainWindow:
        focus = main.findChild<QListWidget *>(QStringLiteral("lbxQuickSource"));
        break;
    case From::Column:
        focus = main.findChild<QPushButton *>(QStringLiteral("cmdBildKopieren"));
        break;
    case From::Presentation:
        QTest::keyClick(&main, Qt::Key_F5);
        focus = main.Presentation();
        QVERIFY(focus);
        QVERIFY(QTest::qWaitForWindowActive(focus));
        break;
    }
    focus->setFocus();
    QVERIFY(!HelpShown(main));
    QTest::keyClick(focus, Qt::Key_F1);
    QVERIFY(HelpShown(main));
    QWidget *help = Help(main);
    QCOMPARE(help->windowModality(), Qt::NonModal);
    QVERIFY(help->isWindow());
    // The presentation stays open behind it.
    QCOMPARE(main.Presentation() && main.Presentation()->isVisible(), from == From::Presentation);

    QVERIFY(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help->focusWidget(), Qt::Key_Escape);
    QVERIFY(!HelpShown(main));
    QCOMPARE(main.Presentation() && main.Presentation()->isVisible(), from == From::Presentation);
}

void tst_UHilfe::hilfeButtonOpensItBesideTheWindow()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    auto *button = main.findChild<QPushButton *>(QStringLiteral("cmdHilfe"));
    const QWidget *column = main.findChild<QWidget *>(QStringLiteral("GbxLernhilfen"));
    QCOMPARE(button->parentWidget(), column);
    QCOMPARE(button->text(), QStringLiteral("Hilfe"));
    // At the bottom of the column: below every other control in it.
    for (const QWidget *other : column->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other != button)
            QVERIFY2(other->geometry().bottom() < button->y(), qPrintable(other->objectName()));
    }
    QVERIFY(column->rect().contains(button->geometry()));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(HelpShown(main));
    // Not modal: the main window's controls go on working while it is open.
    QVERIFY(!QApplication::activeModalWidget());
    rig.Confirm(kWorkedExample, 3, false);
    QVERIFY(rig.ClickNextAndWait());
    QVERIFY(HelpShown(main));
}

// On the test's screen of 800 x 800, narrower than the help as laid out, the
// help opens within the screen, room left for a frame, and its legend can be
// scrolled to whole.
void tst_UHilfe::fitsASmallScreen()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    QTest::keyClick(&main, Qt::Key_F1);
    QVERIFY(HelpShown(main));
    QWidget *help = Help(main);
    const QRect room = help->screen()->availableGeometry();
    QVERIFY(room.width() < 830);
    QVERIFY2(room.contains(help->geometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(help->x())
                            .arg(help->y())
                            .arg(help->width())
                            .arg(help->height())));
    QVERIFY(help->width() <= room.width() - 16);
    auto *legend = help->findChild<QScrollArea *>(QStringLiteral("scrLegende"));
    QVERIFY(legend);
    auto *picture = help->findChild<QLabel *>(QStringLiteral("lblLegende"));
    QVERIFY(ServeUntil([&] { return legend->horizontalScrollBar()->isVisible(); }));
    QCOMPARE(picture->width(), picture->pixmap().deviceIndependentSize().toSize().width());
}

void tst_UHilfe::sectionsInTheProgramsLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<QString>("button");

    QTest::newRow("German") << Language::German << QStringLiteral("Zerlegomat – Hilfe")
                            << QStringList{"Erste Schritte", "Das Bild", "Die Lernhilfen", "Tasten",
                                           "Mit dem Bildschirmleser"}
                            << QStringLiteral("Hilfe");
    QTest::newRow("English") << Language::English << QStringLiteral("Zerlegomat – Help")
                             << QStringList{"Getting started", "The picture", "The learning aids",
                                            "Keys", "With a screen reader"}
                             << QStringLiteral("Help");
}

void tst_UHilfe::sectionsInTheProgramsLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, title);
    QFETCH(QStringList, sections);
    QFETCH(QString, button);

    const ProgramTranslators translators(language);
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    auto *open = main.findChild<QPushButton *>(QStringLiteral("cmdHilfe"));
    QCOMPARE(open->text(), button);
    open->click();
    QWidget *help = Help(main);
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), title);
    const auto *text = help->findChild<QTextBrowser *>(QStringLiteral("txtHilfe"));
    QCOMPARE(Headings(*text), sections);
    // The keys table names the keys of the window, the column and the presentation.
    const QString all = text->toPlainText();
    for (const QString key : {"F1", "F5", "Alt+", "Esc", "Tab"})
        QVERIFY2(all.contains(key), qPrintable(key));
}

// A paragraph, item or row added to one language and not to the other fails.
void tst_UHilfe::helpTextsOfBothLanguagesAreInStep()
{
    const QMap<QString, int> german = Structure(QStringLiteral(":/hilfe/hilfe.de.html"));
    const QMap<QString, int> english = Structure(QStringLiteral(":/hilfe/hilfe.en.html"));
    QVERIFY(!german.isEmpty());
    QCOMPARE(german.value(QStringLiteral("<h2>")), 5);
    QCOMPARE(english, german);
}

// The legend is the picture the painter draws of the sample run, not a
// picture of its own, and a screen reader hears what it shows.
void tst_UHilfe::legendIsThePaintersPicture()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    main.findChild<QPushButton *>(QStringLiteral("cmdHilfe"))->click();
    QWidget *help = Help(main);
    QVERIFY(help);
    auto *legend = help->findChild<QLabel *>(QStringLiteral("lblLegende"));
    QVERIFY(legend);
    const QImage shown = legend->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = PictureLegend::Of(ListingFont(), help->devicePixelRatioF())
                             .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.size(), drawn.size());
    QVERIFY(shown == drawn);

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(legend);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Legende"));
    const QString description = accessible->text(QAccessible::Description);
    for (const QString element :
         {"Titelleiste", "QuickSort(1,6)", "Werte in Rot", "Position in Schwarz", "Pivotelement",
          "Blau „[“, x und „L ]“", "PosL", "Gelb „[R“, y und „]“", "PosR", "eine Zeile tiefer"})
        QVERIFY2(description.contains(element), qPrintable(element));
    QVERIFY(legend->focusPolicy() & Qt::TabFocus);
}

QTEST_MAIN(tst_UHilfe)
#include "tst_uhilfe.moc"
