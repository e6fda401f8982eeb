#include "UHilfe.h"

#include "ui_UHilfe.h"

#include "FormFonts.h"
#include "PictureLegend.h"
#include "TCanvas.h"

#include <QFile>
#include <QPixmap>
#include <QShortcut>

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
    show();
    raise();
    activateWindow();
    ui->txtHilfe->setFocus();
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
}
