#include "UHilfe.h"

#include "ui_UHilfe.h"

#include "FormFonts.h"
#include "PictureLegend.h"
#include "TCanvas.h"

#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>

namespace {
// Room left on the screen for the frame a window manager draws around the
// window: its title bar and its borders.
constexpr QSize kFrameAllowance(16, 40);
} // namespace

TfrmHilfe::TfrmHilfe(const QFont &listingFont, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , ui(std::make_unique<Ui::TfrmHilfe>())
    , listingFont(listingFont)
{
    {
        const FormFonts::WhileBuilding fonts(this);
        ui->setupUi(this);
    }
    // Each language has its help text of its own among the resources; the
    // translation names the one of its language.
    QFile text(tr(":/hilfe/hilfe.de.html", "the help text's resource in this language"));
    if (text.open(QIODevice::ReadOnly))
        ui->txtHilfe->setHtml(QString::fromUtf8(text.readAll()));
    // Whichever of its controls has the focus.
    auto *closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
}

TfrmHilfe::~TfrmHilfe() = default;

void TfrmHilfe::Open()
{
    if (!isVisible())
        FitToScreen();
    show();
    raise();
    activateWindow();
    ui->txtHilfe->setFocus();
}

// As laid out where the screen has room for it; on a smaller screen as large
// as the screen, the text and the legend scrolling within.
void TfrmHilfe::FitToScreen()
{
    const QScreen *shownOn = screen();
    if (!shownOn)
        return;
    if (!designedSize.isValid())
        designedSize = size();
    const QRect room = shownOn->availableGeometry();
    resize(designedSize.boundedTo(room.size() - kFrameAllowance));
    if (!room.contains(QRect(pos(), size())))
        move(room.topLeft());
}

void TfrmHilfe::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ShowLegend();
}

void TfrmHilfe::ShowLegend()
{
    const qreal ratio = TCanvas::UsableRatio(devicePixelRatioF());
    if (ratio == legendRatio)
        return;
    legendRatio = ratio;
    QPixmap legend = QPixmap::fromImage(PictureLegend::Of(listingFont, ratio));
    legend.setDevicePixelRatio(ratio);
    ui->lblLegende->setPixmap(legend);
    KeepLegendWhole();
}

// The legend's rows always show whole, the text above taking what is left;
// across, where the window is narrower than the legend, it scrolls.
void TfrmHilfe::KeepLegendWhole()
{
    const QSize legend = ui->lblLegende->sizeHint();
    const bool across = ui->scrLegende->viewport()->width() < legend.width()
        && ui->scrLegende->width() < legend.width();
    const int bar = across ? ui->scrLegende->horizontalScrollBar()->sizeHint().height() : 0;
    ui->scrLegende->setFixedHeight(legend.height() + bar);
}

void TfrmHilfe::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    KeepLegendWhole();
}
