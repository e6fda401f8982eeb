#include "UPraesentation.h"

#include "ui_UPraesentation.h"

#include "CallGeometry.h"
#include "LegacyFonts.h"
#include "RunSession.h"
#include "TCanvas.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// At scale 1: the room kept free at the screen's edges, the height of each
// of the three lines of text below the picture and the pixel size of their type.
constexpr int kMargin = 8;
constexpr int kLineHeight = 22;
constexpr int kTextLines = 3;
constexpr int kTextPixels = 13;

int Scaled(int logical, qreal scale)
{
    return static_cast<int>(std::lround(logical * scale));
}

QFont AtScale(QFont font, qreal scale)
{
    font.setPixelSize(std::max(1, Scaled(kTextPixels, scale)));
    return font;
}

// The rows of the picture a run draws: its surface's height.
int PresentedRows(const RunSession &session)
{
    return session.History().PictureRows();
}

} // namespace

TfrmPraesentation::TfrmPraesentation(RunSession &session, const QStringList &listing,
                                     const QFont &listingFont, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfrmPraesentation>())
    , session(session)
    , listing(listing)
    , listingFont(LegacyFonts::Resolve(listingFont))
    , textFont(LegacyFonts::Resolve(QFont(QStringLiteral("MS Sans Serif"), 10)))
{
    ui->setupUi(this);
    ui->ImgBild->SetReadableColours(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
    connect(&session, &RunSession::EntryShown, this, &TfrmPraesentation::ShowEntry);
}

TfrmPraesentation::~TfrmPraesentation() = default;

void TfrmPraesentation::Present(QScreen *avoid)
{
    QScreen *target = avoid;
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != avoid) {
            target = screen;
            break;
        }
    }
    if (target) {
        setScreen(target);
        setGeometry(target->geometry());
    }
    SetBlacked(false);
    showFullScreen();
    raise();
    activateWindow();
    ShowEntry();
}

// The presentation's keys are its own, also where the main window has a
// shortcut on one of them (F5 opens the presentation there).
bool TfrmPraesentation::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride
        && Command(static_cast<QKeyEvent *>(event)->key()) != Key::None) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

// The keys of presentation programs and of presenter remotes, which send
// the same keys.
TfrmPraesentation::Key TfrmPraesentation::Command(int key)
{
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::GoOn;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_Backspace:
        return Key::Back;
    case Qt::Key_Home:
        return Key::First;
    case Qt::Key_End:
        return Key::Newest;
    case Qt::Key_B:
    case Qt::Key_Period:
        return Key::Black;
    case Qt::Key_P:
        return Key::Automatic;
    case Qt::Key_Escape:
    case Qt::Key_F5:
        return Key::Close;
    default:
        return Key::None;
    }
}

void TfrmPraesentation::keyPressEvent(QKeyEvent *event)
{
    switch (Command(event->key())) {
    case Key::GoOn:
        // As "Schritt vor" in a run under way or looked back at, so the
        // step size holds; otherwise as the step button, so a remote starts a run.
        if (session.State().CanGoForward)
            session.Step(StepDirection::Forward);
        else
            session.GoOn();
        break;
    case Key::Back:
        session.Step(StepDirection::Back);
        break;
    case Key::First:
        session.ShowEntry(0);
        break;
    case Key::Newest:
        session.ShowEntry(session.History().Size() - 1);
        break;
    case Key::Black:
        SetBlacked(!blacked);
        break;
    case Key::Automatic:
        session.SetPace(!session.State().Automatic, session.State().Size);
        break;
    case Key::Close:
        close();
        break;
    case Key::None:
        QWidget::keyPressEvent(event);
    }
}

void TfrmPraesentation::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        session.GoOn();
    else
        QWidget::mousePressEvent(event);
}

void TfrmPraesentation::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

// The largest scale at which the whole picture fits the width and, with the
// lines of text, the height; on a screen smaller than the picture that is
// below 1.
void TfrmPraesentation::LayOut()
{
    pictureRows = PresentedRows(session);
    const qreal across = qreal(width() - 2 * kMargin) / CallGeometry::kSurfaceWidth;
    const qreal down = qreal(height() - 2 * kMargin) / (pictureRows + kTextLines * kLineHeight);
    scale = std::max(std::min(across, down), qreal(0.01));
    const QSize picture(Scaled(CallGeometry::kSurfaceWidth, scale), Scaled(pictureRows, scale));
    const int left = (width() - picture.width()) / 2;
    const int top = Scaled(kMargin, scale);
    ui->ImgBild->setGeometry(QRect(QPoint(left, top), picture));
    ui->ImgBild->SetScale(scale);
    const int lineHeight = Scaled(kLineHeight, scale);
    int y = top + picture.height();
    for (QLabel *line : {ui->lblZeile, ui->lblErklaerung, ui->lblZaehler}) {
        line->setGeometry(left, y, picture.width(), lineHeight);
        line->setFont(AtScale(line == ui->lblZeile ? listingFont : textFont, scale));
        y += lineHeight;
    }
    ShowPicture();
}

void TfrmPraesentation::ShowEntry()
{
    if (PresentedRows(session) != pictureRows)
        LayOut();
    if (!session.History().HasEntryOnView()) {
        ShowPicture();
        return;
    }
    const EntryView &view = session.View();
    ui->lblZeile->setText(listing.value(view.Step.Line));
    ui->lblErklaerung->setText(view.Step.Explanation);
    ui->lblZaehler->setText(view.Counter);
    const QString &description = view.Picture;
    if (ui->ImgBild->accessibleDescription() != description)
        ui->ImgBild->setAccessibleDescription(description);
    ShowPicture();
}

// Drawn at the scale it is shown at: the picture on view where the main
// window's is drawn at that ratio, else the history's at this one.
void TfrmPraesentation::ShowPicture()
{
    if (!isVisible())
        return;
    const qreal ratio = TCanvas::UsableRatio(scale * devicePixelRatioF());
    if (!session.History().HasEntryOnView())
        ui->ImgBild->SetCanvas(&session.PictureOnView());
    else
        ui->ImgBild->SetCanvas(&session.PictureOnView(ratio));
}

void TfrmPraesentation::SetBlacked(bool black)
{
    blacked = black;
    QPalette colours = palette();
    colours.setColor(QPalette::Window,
                     black ? QColor(Qt::black) : QPalette().color(QPalette::Window));
    setPalette(colours);
    for (QWidget *shown :
         {static_cast<QWidget *>(ui->ImgBild), static_cast<QWidget *>(ui->lblZeile),
          static_cast<QWidget *>(ui->lblErklaerung), static_cast<QWidget *>(ui->lblZaehler)})
        shown->setVisible(!black);
}
