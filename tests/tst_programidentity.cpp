#include "AppIcon.h"
#include "ChildNamed.h"
#include "ProgramIdentity.h"
#include "UEinstell.h"
#include "UInfo.h"
#include "UMain.h"

#include <QtTest>

// ZM_CMAKE_PROJECT_VERSION, ZM_CMAKE_PRODUCT_VERSION and ZM_CMAKE_DESKTOP_ID
// come straight from the top CMakeLists.txt, beside the generated header.
class tst_ProgramIdentity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void versionsAgreeWithTheBuild();
    void desktopNameAgreesWithTheBuild();
    void allThreeWindowsShowTheIcon();
    void namesBeforeTheIconAtStartUp();
    void iconAtAnySize_data();
    void iconAtAnySize();
    void windowIconOffersEverySize_data();
    void windowIconOffersEverySize();
};

void tst_ProgramIdentity::initTestCase()
{
    ProgramIdentity::Apply();
}

void tst_ProgramIdentity::versionsAgreeWithTheBuild()
{
    const TAboutBox box;
    QCOMPARE(ChildNamed<QLabel>(box, "Version")->text(), QStringLiteral("Version : 1.08 Final"));
    QCOMPARE(ChildNamed<QLabel>(box, "Version")->text(),
             QStringLiteral("Version : %1 Final").arg(QStringLiteral(ZM_CMAKE_PRODUCT_VERSION)));
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral(ZM_CMAKE_PROJECT_VERSION));
}

void tst_ProgramIdentity::desktopNameAgreesWithTheBuild()
{
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(ZM_CMAKE_DESKTOP_ID));
}

void tst_ProgramIdentity::allThreeWindowsShowTheIcon()
{
    TfrmMain mainWindow;
    const TfrmEinstell settings(mainWindow.Session(), &mainWindow);
    const TAboutBox about(&mainWindow);
    const QImage icon = AppIcon::Render(32);
    for (const QWidget *window :
         {static_cast<const QWidget *>(&mainWindow), static_cast<const QWidget *>(&settings),
          static_cast<const QWidget *>(&about)}) {
        const QImage shown = window->windowIcon().pixmap(32).toImage();
        QCOMPARE(shown.convertToFormat(icon.format()), icon);
    }
}

// At start-up the names come before the windows are built and shown, and
// the icon, which takes long to draw, after the main window has been shown:
// while the windows are shown there is no icon yet, and the icon that follows
// is the same as ever.
void tst_ProgramIdentity::namesBeforeTheIconAtStartUp()
{
    QApplication::setWindowIcon(QIcon());
    QApplication::setApplicationVersion(QString());
    QGuiApplication::setDesktopFileName(QString());

    bool shown = false;
    QString versionWhileShowing;
    QString desktopNameWhileShowing;
    bool iconWhileShowing = true;
    ProgramIdentity::ApplyAroundShowing([&] {
        shown = true;
        versionWhileShowing = QApplication::applicationVersion();
        desktopNameWhileShowing = QGuiApplication::desktopFileName();
        iconWhileShowing = !QApplication::windowIcon().isNull();
    });
    QVERIFY(shown);
    QCOMPARE(versionWhileShowing, QStringLiteral(ZM_CMAKE_PROJECT_VERSION));
    QCOMPARE(desktopNameWhileShowing, QStringLiteral(ZM_CMAKE_DESKTOP_ID));
    QVERIFY2(!iconWhileShowing, "the icon was drawn before the windows were shown");

    const QImage icon = AppIcon::Render(32);
    QCOMPARE(QApplication::windowIcon().pixmap(32).toImage().convertToFormat(icon.format()), icon);
}

// The icon files for the desktops are drawn at these sizes during the build.
void tst_ProgramIdentity::iconAtAnySize_data()
{
    QTest::addColumn<int>("size");

    QTest::newRow("smallest menu icon") << 16;
    QTest::newRow("window icon") << 32;
    QTest::newRow("odd size") << 65;
    QTest::newRow("largest icon file") << 256;
}

// A tile with transparent corners around an opaque picture.
void tst_ProgramIdentity::iconAtAnySize()
{
    QFETCH(int, size);
    const QImage icon = AppIcon::Render(size);
    QCOMPARE(icon.size(), QSize(size, size));
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(size - 1, size - 1)), 0);
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
}

void tst_ProgramIdentity::windowIconOffersEverySize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("drawnAhead");

    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QTest::addRow("%d pixels", size) << size << false;
        QTest::addRow("%d pixels, drawn ahead", size) << size << true;
    }
}

// The sizes a window system is offered for its windows, each the picture
// drawn at that size, whenever it is asked for: a picture drawn in advance
// the first time, drawn afresh after that.
void tst_ProgramIdentity::windowIconOffersEverySize()
{
    QFETCH(int, size);
    QFETCH(bool, drawnAhead);
    const QIcon icon = drawnAhead ? AppIcon::IconDrawnAhead() : AppIcon::Icon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage picture = AppIcon::Render(size);
    for (const char *ask : {"first", "second"})
        QVERIFY2(icon.pixmap(size).toImage().convertToFormat(picture.format()) == picture, ask);
}

QTEST_MAIN(tst_ProgramIdentity)
#include "tst_programidentity.moc"
