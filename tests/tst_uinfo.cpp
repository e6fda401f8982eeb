/*
 * Checks how the info box TAboutBox looks, which keys it answers, how it closes and what it leaves
 * behind in the main window. Most tests take the hidden box that init() has just made, show it
 * through ShowActive() so that focus and keys work, and then read or drive its controls.
 * Content(), ShownPicture() and MainWindowState() turn what is on screen into values, so that two
 * moments can be compared with QCOMPARE. Where the box runs modally, the callback has to be handed
 * to WhileModal() first, because the call that opens the box does not return until the box is
 * closed.
 */
#include "ChildNamed.h"
#include "ProgramRig.h"
#include "TestSeam.h"
#include "UInfo.h"
#include "UMain.h"
#include "WhileModal.h"

#include <QClipboard>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

#include <iterator>
#include <memory>

namespace {

// The first two ways are expected to end the box with QDialog::Accepted, the close box with
// QDialog::Rejected.
enum class WayOut { OkButton, EnterKey, CloseBox };

// Twice the three ways of leaving, so each way is followed by at least one more showing that could
// reveal what it left behind.
constexpr int kShowings = 6;
constexpr int kDedicationLines = 3;

// Returns false if the window does not become active in time. Callers wrap it in QVERIFY, since
// the focus checks and key presses that follow depend on an active window.
bool ShowActive(QWidget *window)
{
    window->show();
    return QTest::qWaitForWindowActive(window);
}

// The key goes where the user's key would go: to the control that has the focus.
void PressKey(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // focusWidget() is null as long as no child has been given the focus; the key then goes to the
    // window itself.
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
}

// Expects a box that is already shown: the mouse click needs a visible button, and the close box
// needs the native window handle, which is created with the first showing.
void Leave(TAboutBox *box, WayOut way)
{
    switch (way) {
    case WayOut::OkButton:
        QTest::mouseClick(ChildNamed<QPushButton>(*box, "OKButton"), Qt::LeftButton);
        return;
    case WayOut::EnterKey:
        PressKey(box, Qt::Key_Return);
        return;
    case WayOut::CloseBox:
        // The same request the window system sends when its close box is clicked.
        box->windowHandle()->close();
        return;
    }
}

// Tries the control types that carry text one after another. A control of another type, such as a
// plain frame, yields an empty string, so Content() can call this for whatever child it meets.
QString ShownText(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return {};
}

// What the user can see of the box, control by control.
QStringList Content(const TAboutBox &box)
{
    // The size of the box is recorded but not its position, so a box that was moved between two
    // showings still counts as having the same content.
    QStringList content{box.windowTitle(), QString::number(box.width()),
                        QString::number(box.height())};
    const auto controls = box.findChildren<QWidget *>();
    for (const QWidget *control : controls) {
        // The geometry is relative to the parent control, so it does not change when the whole box
        // moves. isVisible() is true only while the box itself is shown, so snapshots meant for
        // comparison must be taken at that time.
        const QRect place = control->geometry();
        content << QStringLiteral("%1 %2,%3 %4x%5 %6 %7")
                       .arg(control->objectName())
                       .arg(place.x())
                       .arg(place.y())
                       .arg(place.width())
                       .arg(place.height())
                       .arg(control->isVisible())
                       .arg(ShownText(control));
    }
    return content;
}

QImage ShownPicture(const TAboutBox &box)
{
    // This is the picture as it was set on the label, before any stretching: 32 x 32 pixels
    // although the control measures 65 x 65.
    return ChildNamed<QLabel>(box, "ProgramIcon")->pixmap().toImage();
}

// How the main window looks and what it holds, as far as the box could touch it.
QStringList MainWindowState(const TfrmMain &window)
{
    // The worker goes in as the number of its pointer, so a worker that was replaced shows up as a
    // difference even if everything visible stayed the same.
    return {QString::number(window.isVisible()),
            QString::number(window.isEnabled()),
            QString::number(TestSeam::Automatic(window.Session())),
            QString::number(reinterpret_cast<quintptr>(TestSeam::Worker(window.Session()))),
            ChildNamed<QPushButton>(window, "cmdNext")->text(),
            QString::number(ChildNamed<QPushButton>(window, "cmdNext")->isEnabled()),
            QString::number(ChildNamed<QPushButton>(window, "cmdEinstell")->isEnabled()),
            QString::number(ChildNamed<QPushButton>(window, "cmdInfo")->isEnabled()),
            ChildNamed<QLineEdit>(window, "edtExplain")->text(),
            QString::number(ChildNamed<ListingView>(window, "lbxQuickSource")->currentRow())};
}

} // namespace

// Both types travel as test data columns through addColumn and QFETCH, which store values by
// metatype. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(WayOut)
Q_DECLARE_METATYPE(QDialog::DialogCode)

class tst_UInfo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowFrame();
    void textsFitTheirControls_data();
    void textsFitTheirControls();
    void dedicationWrapsToThreeLines();
    void iconPictureFillsItsControl();
    void panelHasItsBevels();
    void addressLooksLikeALabel();
    void everyControlHasAnAccessibleName();
    void keys_data();
    void keys();
    void closeBoxRejects();
    void addressCannotBeChanged_data();
    void addressCannotBeChanged();
    void addressCanBeCopied();
    void tabNeverReachesTheAddress();
    void centredOnTheScreenAtEveryShowing_data();
    void centredOnTheScreenAtEveryShowing();
    void everyShowingShowsTheSameContent();
    void mainWindowCarriesOnAfterTheBox_data();
    void mainWindowCarriesOnAfterTheBox();

private:
    // Owned here and without a parent widget, so nothing else deletes it. It is valid from init()
    // to cleanup().
    std::unique_ptr<TAboutBox> box;
};

void tst_UInfo::init()
{
    // QtTest calls init() before each test function and again before each data row, so no row sees
    // a selection, position or result left by another.
    box = std::make_unique<TAboutBox>();
}

void tst_UInfo::cleanup()
{
    // Runs after a failed test as well, because a failing QVERIFY merely returns from the test
    // function.
    box.reset();
}

void tst_UInfo::windowFrame()
{
    QVERIFY(ShowActive(box.get()));
    QCOMPARE(box->windowTitle(), QStringLiteral("Info"));
    QCOMPARE(box->size(), QSize(298, 236));
    // Equal minimum and maximum sizes mean that the user cannot resize the box.
    QCOMPARE(box->minimumSize(), box->maximumSize());
    const Qt::WindowFlags flags = box->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(ChildNamed<QPushButton>(*box, "OKButton")->isDefault());
    QCOMPARE(QApplication::focusWidget(), ChildNamed<QPushButton>(*box, "OKButton"));
}

// Each text is shown whole, on one line, inside the panel or the box. Rows
// are named after their control; an empty text is ours to choose.
void tst_UInfo::textsFitTheirControls_data()
{
    QTest::addColumn<QString>("text");

    // The row name doubles as the object name by which the test finds the control, so renaming a
    // control means renaming its row.
    QTest::newRow("ProductName") << "Zerlegomat";
    QTest::newRow("Version") << "Version : 1.08 Final";
    QTest::newRow("Copyright") << "";
    QTest::newRow("Label1") << "Bei Fragen : Email an";
    QTest::newRow("Edit1") << "";
    QTest::newRow("OKButton") << "OK";
}

void tst_UInfo::textsFitTheirControls()
{
    QFETCH(QString, text);
    QVERIFY(ShowActive(box.get()));

    auto *widget = box->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    const QString shown = ShownText(widget);
    int room = widget->contentsRect().width();
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
        // The text margins of a line edit lie inside its contentsRect(), so they have to be taken
        // off before the width of the text is compared with the room.
        room -= edit->textMargins().left() + edit->textMargins().right();
        // ours to choose, but on a domain reserved for examples
        QVERIFY(QRegularExpression(QStringLiteral("^[a-z]+@example\\.(org|com|net)$"))
                    .match(shown)
                    .hasMatch());
    }
    // An empty expected text skips this comparison alone; the control must still show something,
    // on one line and within its width.
    if (!text.isEmpty())
        QCOMPARE(shown, text);
    QVERIFY(!shown.isEmpty());
    QVERIFY(!shown.contains(QLatin1Char('\n')));
    QVERIFY2(widget->fontMetrics().horizontalAdvance(shown) <= room,
             qPrintable(QStringLiteral("%1 px of text in %2 px")
                            .arg(widget->fontMetrics().horizontalAdvance(shown))
                            .arg(room)));
    // Both rectangles are in the parent's coordinates, so this works for controls in the panel and
    // for those directly in the box.
    QVERIFY(widget->parentWidget()->contentsRect().contains(widget->geometry()));
}

void tst_UInfo::dedicationWrapsToThreeLines()
{
    const QFontMetrics metrics = ChildNamed<QLabel>(*box, "Comments")->fontMetrics();
    const int lineHeight = metrics.boundingRect(QStringLiteral("X")).height();
    // Lays the text out at the width of the label, in a rectangle ten lines high, so there is
    // ample height for more lines than expected.
    const QRect wrapped = metrics.boundingRect(
        QRect(0, 0, ChildNamed<QLabel>(*box, "Comments")->width(), 10 * lineHeight),
        Qt::TextWordWrap, ChildNamed<QLabel>(*box, "Comments")->text());
    QCOMPARE(ChildNamed<QLabel>(*box, "Comments")->width(), 260);
    QVERIFY(ChildNamed<QLabel>(*box, "Comments")->wordWrap());
    // Whole-number division gives the count of lines. With lines of 13 pixels, a wrapped height of
    // 39 gives 3 and one of 52 gives 4, which would fail.
    QCOMPARE(wrapped.height() / lineHeight, kDedicationLines);
    QVERIFY(wrapped.height() <= ChildNamed<QLabel>(*box, "Comments")->height());
}

// A 24-bit picture of 32 x 32 pixels, stretched over the whole 65 x 65 control.
void tst_UInfo::iconPictureFillsItsControl()
{
    QVERIFY(ShowActive(box.get()));
    const QImage picture = ShownPicture(*box);
    QCOMPARE(picture.size(), QSize(32, 32));
    QVERIFY(!picture.hasAlphaChannel());
    QCOMPARE(ChildNamed<QLabel>(*box, "ProgramIcon")->size(), QSize(65, 65));

    // The expected image is made with the same smooth scaling and compared pixel by pixel, so a
    // border, a gap or a different scaling in the control fails the test.
    const QImage stretched
        = picture.scaled(65, 65, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(ChildNamed<QLabel>(*box, "ProgramIcon")
                 ->grab()
                 .toImage()
                 .convertToFormat(QImage::Format_RGB32),
             stretched.convertToFormat(QImage::Format_RGB32));
}

// A lowered outer and a raised inner bevel of one pixel each: the top and left
// edges are dark outside and light inside, the bottom and right edges light
// outside and dark inside.
void tst_UInfo::panelHasItsBevels()
{
    QVERIFY(ShowActive(box.get()));
    const QImage panel = ChildNamed<QFrame>(*box, "Panel1")->grab().toImage();
    // Brightness is compared with the dialog's own background instead of fixed colours, so the
    // test does not depend on the palette in use.
    const int face = qGray(box->palette().color(box->backgroundRole()).rgb());
    const int right = panel.width() - 1;
    const int bottom = panel.height() - 1;
    const int midX = panel.width() / 2;
    const int midY = panel.height() / 2;
    // One point in the middle of each edge, away from the corners where light and dark lines meet.
    // In a panel 100 pixels wide the right edge is sampled at x = 99 outside and x = 98 inside.
    const struct
    {
        QPoint outer, inner;
        bool outerDark;
    } edges[] = {
        {{0, midY}, {1, midY}, true},
        {{midX, 0}, {midX, 1}, true},
        {{right, midY}, {right - 1, midY}, false},
        {{midX, bottom}, {midX, bottom - 1}, false},
    };
    for (const auto &edge : edges) {
        const int outer = qGray(panel.pixel(edge.outer));
        const int inner = qGray(panel.pixel(edge.inner));
        // The comparisons are strict: a line in the colour of the face counts as a missing bevel.
        QVERIFY2(
            edge.outerDark ? outer < face && inner > face : outer > face && inner < face,
            qPrintable(
                QStringLiteral("outer %1, inner %2, face %3").arg(outer).arg(inner).arg(face)));
    }
}

// Borderless and in the dialog's colour wherever no letter is.
void tst_UInfo::addressLooksLikeALabel()
{
    QVERIFY(ShowActive(box.get()));
    const QImage address = ChildNamed<QLineEdit>(*box, "Edit1")->grab().toImage();
    const QRgb face = box->palette().color(box->backgroundRole()).rgb();
    const QRect edge = address.rect();
    // A frame or a differing background would reach the corners, while the letters do not.
    for (const QPoint &corner :
         {edge.topLeft(), edge.topRight(), edge.bottomLeft(), edge.bottomRight()})
        QCOMPARE(address.pixel(corner), face);
}

void tst_UInfo::everyControlHasAnAccessibleName()
{
    QVERIFY(!box->accessibleName().isEmpty());
    const auto controls = box->findChildren<QWidget *>();
    for (const QWidget *control : controls) {
        // Leaves out controls without a name and those with the prefix Qt gives to its internal
        // helper widgets.
        if (!control->objectName().isEmpty() && !control->objectName().startsWith("qt_"))
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
}

// Enter presses OK wherever the focus is, Space only on the button itself;
// Escape does nothing, since the box has no cancel button.
void tst_UInfo::keys_data()
{
    QTest::addColumn<bool>("inAddress");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("closes");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("Return on OK") << false << Qt::Key_Return << none << true;
    // The keypad's Enter is a key of its own in Qt and arrives with the keypad modifier, so it
    // needs a row besides Return.
    QTest::newRow("keypad Enter on OK")
        << false << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
    QTest::newRow("Space on OK") << false << Qt::Key_Space << none << true;
    QTest::newRow("Return in the address") << true << Qt::Key_Return << none << true;
    QTest::newRow("Escape on OK") << false << Qt::Key_Escape << none << false;
    QTest::newRow("Escape in the address") << true << Qt::Key_Escape << none << false;
}

void tst_UInfo::keys()
{
    QFETCH(bool, inAddress);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, closes);
    QVERIFY(ShowActive(box.get()));
    if (inAddress)
        QTest::mouseClick(ChildNamed<QLineEdit>(*box, "Edit1"), Qt::LeftButton);
    // PressKey() sends to the focused control, so the row would test the wrong control if the
    // click had not moved the focus.
    QCOMPARE(QApplication::focusWidget(),
             inAddress ? static_cast<QWidget *>(ChildNamed<QLineEdit>(*box, "Edit1"))
                       : static_cast<QWidget *>(ChildNamed<QPushButton>(*box, "OKButton")));

    PressKey(box.get(), key, modifiers);

    QCOMPARE(box->isVisible(), !closes);
    // The result is checked just for rows that close the box, since a box still open has not been
    // given one.
    if (closes)
        QCOMPARE(box->result(), int(QDialog::Accepted));
}

void tst_UInfo::closeBoxRejects()
{
    QVERIFY(ShowActive(box.get()));
    Leave(box.get(), WayOut::CloseBox);
    // Closing through the window must both hide the box and count as a rejection, unlike OK and
    // Enter.
    QVERIFY(!box->isVisible());
    QCOMPARE(box->result(), int(QDialog::Rejected));
}

void tst_UInfo::addressCannotBeChanged_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("typing a letter") << Qt::Key_X << none;
    QTest::newRow("Backspace") << Qt::Key_Backspace << none;
    QTest::newRow("Delete") << Qt::Key_Delete << none;
    QTest::newRow("cutting") << Qt::Key_X << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("pasting") << Qt::Key_V << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void tst_UInfo::addressCannotBeChanged()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QVERIFY(ShowActive(box.get()));
    const QString address = ChildNamed<QLineEdit>(*box, "Edit1")->text();
    // Differs from the address shown, so a paste that got through would change the text and be
    // noticed.
    QGuiApplication::clipboard()->setText(QStringLiteral("anders@example.org"));
    QTest::mouseClick(ChildNamed<QLineEdit>(*box, "Edit1"), Qt::LeftButton);
    // Selects the whole address, so that Backspace, Delete and cutting have something to remove
    // and typing has something to replace.
    PressKey(box.get(), Qt::Key_A, Qt::ControlModifier);

    PressKey(box.get(), key, modifiers);

    QCOMPARE(ChildNamed<QLineEdit>(*box, "Edit1")->text(), address);
    QVERIFY(ChildNamed<QLineEdit>(*box, "Edit1")->isReadOnly());
}

void tst_UInfo::addressCanBeCopied()
{
    QVERIFY(ShowActive(box.get()));
    // Without this, text left on the clipboard by an earlier test could stand in for a copy that
    // did not happen.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(ChildNamed<QLineEdit>(*box, "Edit1"), Qt::LeftButton);
    PressKey(box.get(), Qt::Key_A, Qt::ControlModifier);
    PressKey(box.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), ChildNamed<QLineEdit>(*box, "Edit1")->text());
}

void tst_UInfo::tabNeverReachesTheAddress()
{
    QVERIFY(ShowActive(box.get()));
    // Goes two steps forwards and two back, checking after each one, so a second stop in the tab
    // order shows up at the first step that lands on it.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab}) {
        PressKey(box.get(), key);
        QCOMPARE(QApplication::focusWidget(), ChildNamed<QPushButton>(*box, "OKButton"));
    }
}

// Centred on the screen, not over the main window, and again at every
// showing after the user moved it.
void tst_UInfo::centredOnTheScreenAtEveryShowing_data()
{
    QTest::addColumn<bool>("maximised");

    QTest::newRow("over a maximised main window") << true;
    // This row tells the two centres apart. The window covers 0,0 to 199,149, so its centre is
    // 99,74, whereas a maximised window has nearly the same centre as the screen.
    QTest::newRow("beside a small main window in the corner") << false;
}

void tst_UInfo::centredOnTheScreenAtEveryShowing()
{
    QFETCH(bool, maximised);
    QWidget mainWindow;
    if (maximised)
        mainWindow.showMaximized();
    else
        mainWindow.setGeometry(0, 0, 200, 150);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    // Declared after its parent, so it is destroyed first; in the reverse order the parent would
    // try to delete an object on the stack.
    TAboutBox centred(&mainWindow);
    const QPoint screenCentre = mainWindow.screen()->availableGeometry().center();

    for (int showing = 0; showing < 2; ++showing) {
        QVERIFY(ShowActive(&centred));
        QCOMPARE(centred.frameGeometry().center(), screenCentre);
        // Moves the box off centre before it is closed, so the second round passes only if showing
        // it centres it again.
        centred.move(0, 0);
        Leave(&centred, WayOut::OkButton);
    }
}

void tst_UInfo::everyShowingShowsTheSameContent()
{
    const WayOut ways[] = {WayOut::OkButton, WayOut::EnterKey, WayOut::CloseBox};
    QStringList first;
    QImage firstPicture;
    for (int showing = 0; showing < kShowings; ++showing) {
        QStringList shown;
        QImage picture;
        // Registered before exec(), which blocks until the box is left. The snapshot is taken
        // first in the callback, before the selection and the move disturb the box.
        WhileModal(*box, [&, showing] {
            shown = Content(*box);
            picture = ShownPicture(*box);
            // What a user may leave behind: a selection and a moved box.
            QTest::mouseDClick(ChildNamed<QLineEdit>(*box, "Edit1"), Qt::LeftButton);
            box->move(box->pos() + QPoint(40, 30));
            // Showings 0, 1 and 2 use OK, Enter and the close box, and showings 3, 4 and 5 repeat
            // them.
            Leave(box.get(), ways[showing % std::size(ways)]);
        });
        box->exec();
        // An empty list would mean that the callback had not run, and comparing it with another
        // empty list would prove nothing.
        QVERIFY(!shown.isEmpty());
        // The first showing sets the standard and is compared with itself; the later five are the
        // real comparisons.
        if (showing == 0) {
            first = shown;
            firstPicture = picture;
        }
        QCOMPARE(shown, first);
        QCOMPARE(picture, firstPicture);
    }
}

// Whichever way the box is left, the main window is as before and takes input.
void tst_UInfo::mainWindowCarriesOnAfterTheBox_data()
{
    QTest::addColumn<WayOut>("way");
    QTest::addColumn<QDialog::DialogCode>("result");

    QTest::newRow("OK") << WayOut::OkButton << QDialog::Accepted;
    QTest::newRow("Enter") << WayOut::EnterKey << QDialog::Accepted;
    QTest::newRow("close box") << WayOut::CloseBox << QDialog::Rejected;
}

void tst_UInfo::mainWindowCarriesOnAfterTheBox()
{
    QFETCH(WayOut, way);
    QFETCH(QDialog::DialogCode, result);
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    // The box that belongs to the rig's main window, not the one from init(), which stays hidden
    // during this test.
    TAboutBox &about = rig.About();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    const QStringList before = MainWindowState(main);

    // The second opening shows that the button still works after the box has been left once.
    for (int opening = 0; opening < 2; ++opening) {
        bool shown = false;
        WhileModal(about, [&] {
            shown = about.isVisible();
            Leave(&about, way);
        });
        // The click opens the box, and the callback leaves it before the click returns, so the
        // checks below see the main window afterwards.
        QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdInfo"), Qt::LeftButton);
        QVERIFY(shown);
        QVERIFY(!about.isVisible());
        QCOMPARE(QDialog::DialogCode(about.result()), result);
        QCOMPARE(MainWindowState(main), before);
    }
}

QTEST_MAIN(tst_UInfo)
#include "tst_uinfo.moc"
