#include "LegacyFonts.h"
#include "UEinstell.h"
#include "UInfo.h"
#include "UMain.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Build = std::function<std::unique_ptr<QWidget>()>;

const Build kMainWindow = [] { return std::make_unique<TfrmMain>(); };
// The dialog hands its values to a run session, which a main window owns;
// one main window serves every dialog built here and lives to the end.
const Build kSettings = [] {
    static TfrmMain *const owner = new TfrmMain;
    return std::make_unique<TfrmEinstell>(owner->Session());
};
const Build kAbout = [] { return std::make_unique<TAboutBox>(); };

// Watches a window being built, from the whole application: at each control's
// creation, which faces the controls built so far hold, and when the
// application's font changes.
class BuildWatch : public QObject
{
public:
    BuildWatch() { qApp->installEventFilter(this); }
    ~BuildWatch() override { qApp->removeEventFilter(this); }

    // "control: face" for each face the form was laid out for that a control
    // held while another one was created.
    QStringList legacyFacesSeen;
    int controlsCreated = 0;
    int controlsBeforeLending = -1;
    // The application's fonts, in the order it was given them.
    QList<QFont> fontsLent;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && watched->isWidgetType()
            && static_cast<QChildEvent *>(event)->child()->isWidgetType()) {
            ++controlsCreated;
            LookForLegacyFaces(static_cast<QWidget *>(watched)->window());
        } else if (event->type() == QEvent::ApplicationFontChange && watched == qApp) {
            if (fontsLent.isEmpty())
                controlsBeforeLending = controlsCreated;
            fontsLent.append(QGuiApplication::font());
        }
        return false;
    }

private:
    void LookForLegacyFaces(QWidget *window)
    {
        QList<QWidget *> controls = window->findChildren<QWidget *>();
        controls.prepend(window);
        for (const QWidget *control : controls) {
            const QString family = control->font().family();
            const QString name = control->objectName().isEmpty()
                ? QString::fromLatin1(control->metaObject()->className())
                : control->objectName();
            const QString seen = name + QStringLiteral(": ") + family;
            if (LegacyFonts::Substitute(family) != family && !legacyFacesSeen.contains(seen))
                legacyFacesSeen.append(seen);
        }
    }
};

} // namespace

Q_DECLARE_METATYPE(Build)

// The windows are laid out for faces and point sizes of a 96 dots-per-inch
// desktop; each control shows the stand-in face at the pixel height it was
// laid out for, and building a window leaves the application's own fonts as
// they were.
class tst_FormFonts : public QObject
{
    Q_OBJECT

private slots:
    // First: it reads the faces the whole process has loaded so far.
    void mainWindowLoadsOnlyTheFacesItShows();
    void controlShowsItsStandIn_data();
    void controlShowsItsStandIn();
    void noControlShowsALegacyFace_data();
    void noControlShowsALegacyFace();
    void applicationFontsAreGivenBack_data();
    void applicationFontsAreGivenBack();
};

// Each face Qt loads is mapped from its file for the rest of the run. The
// main window, built and painted, shows three; no other face may be loaded
// on its way, not even for a moment: neither the face Qt falls back to for a
// family it lacks, which a control measuring text before its stand-in
// arrives would load, nor the bold face Qt measures a tree's header in.
void tst_FormFonts::mainWindowLoadsOnlyTheFacesItShows()
{
    const std::unique_ptr<QWidget> window = kMainWindow();
    window->resize(1024, 768);
    window->grab();

    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList faces;
    const QStringList lines = QString::fromLocal8Bit(maps.readAll()).split(u'\n');
    for (const QString &line : lines) {
        const QString file = line.section(u'/', -1);
        if ((file.endsWith(QStringLiteral(".ttf")) || file.endsWith(QStringLiteral(".otf"))
             || file.endsWith(QStringLiteral(".pfb")))
            && !faces.contains(file))
            faces.append(file);
    }
    faces.sort();
    QCOMPARE(
        faces.join(QStringLiteral(", ")),
        QStringLiteral(
            "LiberationMono-Regular.ttf, LiberationSans-Regular.ttf, LiberationSerif-Bold.ttf"));
}

// Rows name the window and the control; the faces and heights are those of
// the form descriptions.
void tst_FormFonts::controlShowsItsStandIn_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");

    const QString sans = QStringLiteral("Liberation Sans");
    QTest::newRow("main window") << kMainWindow << "TfrmMain" << sans << 11 << false;
    QTest::newRow("main window, listing") << kMainWindow << "lbxQuickSource"
                                          << "Liberation Mono" << 13 << false;
    QTest::newRow("main window, listing frame") << kMainWindow << "GbxQuickQuell"
                                                << "Liberation Serif" << 15 << true;
    QTest::newRow("main window, explanation") << kMainWindow << "edtExplain" << sans << 13 << false;
    QTest::newRow("main window, button of the window's font")
        << kMainWindow << "cmdNext" << sans << 11 << false;
    QTest::newRow("settings") << kSettings << "TfrmEinstell" << sans << 11 << false;
    QTest::newRow("settings, count label") << kSettings << "Label1" << sans << 13 << false;
    QTest::newRow("settings, count") << kSettings << "edtAnzwerte" << sans << 11 << false;
    QTest::newRow("info") << kAbout << "TAboutBox" << sans << 11 << false;
    QTest::newRow("info, address") << kAbout << "Edit1" << sans << 11 << false;
}

void tst_FormFonts::controlShowsItsStandIn()
{
    QFETCH(Build, build);
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);

    const std::unique_ptr<QWidget> window = build();
    const QWidget *shown
        = window->objectName() == control ? window.get() : window->findChild<QWidget *>(control);
    QVERIFY(shown);
    const QFont font = shown->font();
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.hintingPreference(), QFont::PreferFullHinting);
}

void tst_FormFonts::noControlShowsALegacyFace_data()
{
    QTest::addColumn<Build>("build");

    QTest::newRow("main window") << kMainWindow;
    QTest::newRow("settings") << kSettings;
    QTest::newRow("info") << kAbout;
}

void tst_FormFonts::noControlShowsALegacyFace()
{
    QFETCH(Build, build);

    BuildWatch watch;
    const std::unique_ptr<QWidget> window = build();
    // Each face is replaced the moment the form sets it, so none is ever laid out.
    QVERIFY2(watch.legacyFacesSeen.isEmpty(),
             qPrintable(QStringLiteral("while the window was built: ")
                        + watch.legacyFacesSeen.join(QStringLiteral(", "))));
    QList<QWidget *> controls = window->findChildren<QWidget *>();
    controls.prepend(window.get());
    for (const QWidget *control : controls) {
        const QFont font = control->font();
        QVERIFY2(font.family().startsWith(QStringLiteral("Liberation ")),
                 qPrintable(control->objectName() + QStringLiteral(": ") + font.family()));
        QVERIFY2(font.pixelSize() > 0, qPrintable(control->objectName()));
    }
}

void tst_FormFonts::applicationFontsAreGivenBack_data()
{
    noControlShowsALegacyFace_data();
}

// While a window is built the application lends it its font, before the
// first control is created, so that no control lays out text in the
// application's own face; afterwards the application's font, and the fonts
// the platform gives to classes such as menus, are as before.
void tst_FormFonts::applicationFontsAreGivenBack()
{
    QFETCH(Build, build);
    QFont menuFont(QStringLiteral("DejaVu Serif"));
    menuFont.setPixelSize(17);
    QApplication::setFont(menuFont, "QMenu");
    const QFont applicationFont = QGuiApplication::font();

    BuildWatch watch;
    const std::unique_ptr<QWidget> window = build();

    QVERIFY2(!watch.fontsLent.isEmpty(), "the window's font was never lent");
    QCOMPARE(watch.fontsLent.first(), window->font());
    QCOMPARE(watch.controlsBeforeLending, 0);
    QCOMPARE(QGuiApplication::font(), applicationFont);
    QCOMPARE(QApplication::font("QMenu"), menuFont);
}

QTEST_MAIN(tst_FormFonts)
#include "tst_formfonts.moc"
