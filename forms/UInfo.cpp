#include "UInfo.h"
#include "ui_UInfo.h"

#include "AppIcon.h"
#include "FormFonts.h"
#include "ProgramConfig.h"
#include "ScrollingContent.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

TAboutBox *AboutBox = nullptr;

namespace {
// The box shows the icon as an opaque picture of this size, stretched to fill its control.
constexpr int kPictureSize = 32;
} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TAboutBox>())
{
    {
        const FormFonts::WhileBuilding fonts(this);
        ui->setupUi(this);
    }
    // A fixed dialog frame: title bar and close box, nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                   | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // On a screen smaller than the dialog, its controls scroll.
    if (ScrollingContent::Needed(*this, size()))
        new ScrollingContent(*this, size());

    ui->Version->setText(
        tr("Version : %1 Final").arg(QString::fromLatin1(ProgramConfig::kProductVersion)));
    ui->ProductName->adjustSize();
    ui->Copyright->adjustSize();

    // Borderless and in the dialog's colour the address reads like a label,
    // yet it can be selected and copied.
    QPalette addressPalette = ui->Edit1->palette();
    addressPalette.setColor(QPalette::Base, palette().color(backgroundRole()));
    ui->Edit1->setPalette(addressPalette);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::ShowIconPicture()
{
    QImage picture(kPictureSize, kPictureSize, QImage::Format_RGB888);
    picture.fill(ui->Panel1->palette().color(ui->Panel1->backgroundRole()));
    QPainter(&picture).drawImage(0, 0, AppIcon::Render(kPictureSize));
    ui->ProgramIcon->setPixmap(QPixmap::fromImage(picture));
}

void TAboutBox::showEvent(QShowEvent *event)
{
    // Drawn when first needed: start-up does not wait for a picture that
    // only the opened box shows.
    if (ui->ProgramIcon->pixmap().isNull())
        ShowIconPicture();
    CentreOnScreen();
    QDialog::showEvent(event);
    if (QWindow *window = windowHandle())
        window->installEventFilter(this);
}

// A window manager frames the box only as it puts it on the screen, so at the
// first showing the centring knows the box without its frame, and the frame
// would stand off the centre by half its title bar. By the time the box is
// exposed the frame is known, and the box is centred again. A move by the
// user keeps the frame as it was and leaves the box where the user put it.
bool TAboutBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && isVisible()
        && FrameMargins() != centredWithFrame)
        CentreOnScreen();
    return QDialog::eventFilter(watched, event);
}

// On the screen of the main window, where the user looks.
void TAboutBox::CentreOnScreen()
{
    const QWidget *anchor = parentWidget() ? parentWidget()->window() : this;
    const QScreen *shownOn = anchor->screen();
    if (!shownOn)
        return;
    centredWithFrame = FrameMargins();
    QRect frame = geometry().marginsAdded(centredWithFrame);
    frame.moveCenter(shownOn->availableGeometry().center());
    setGeometry(frame.marginsRemoved(centredWithFrame));
}

// The window's own account of its frame: the widget's frame geometry may
// still remember the box without one.
QMargins TAboutBox::FrameMargins() const
{
    const QWindow *window = windowHandle();
    return window ? window->frameMargins() : QMargins();
}

// reject() stays for the close box; only the key that would call it is taken away.
void TAboutBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
