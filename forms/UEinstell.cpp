#include "UEinstell.h"
#include "ui_UEinstell.h"

#include "AidLabel.h"
#include "EnterKey.h"
#include "ExampleValues.h"
#include "FormFonts.h"
#include "IntegerText.h"
#include "RunSession.h"
#include "ScrollingContent.h"

#include <QCheckBox>
#include <QDateTime>
#include <QKeyEvent>

#include <algorithm>
#include <optional>

TfrmEinstell *frmEinstell = nullptr;

namespace {

const QPoint kDesignedPlace(202, 155);
static_assert(ValueGrid::kMaxValues == TFeld::kCapacity);
constexpr int kHeadColWidth = 64;

std::optional<qint32> IntegerFrom(const QString &text)
{
    return IntegerText::Parse(std::u16string_view(QStringView(text).utf16(), text.size()));
}

} // namespace

TfrmEinstell::TfrmEinstell(RunSession &session, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfrmEinstell>())
    , session(session)
{
    {
        const FormFonts::WhileBuilding fonts(this);
        ui->setupUi(this);
    }
    for (QLabel *label : {ui->Label1, ui->Label2, ui->Label3})
        label->adjustSize();
    // A title bar without system menu and without any of its boxes.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Shown where it was laid out, not centred over the main window.
    move(kDesignedPlace);
    ui->updnAnzwerte->Associate(ui->edtAnzwerte);
    // On a screen smaller than the dialog, its controls scroll.
    if (ScrollingContent::Needed(*this, size()))
        new ScrollingContent(*this, size());
    FormCreate();
    // Ready values chosen outside the dialog are shown as if typed.
    connect(&session, &RunSession::ValuesChosen, this, &TfrmEinstell::ShowWerte);
    connect(ui->SAusgabe, &ValueGrid::ListPasted, this, &TfrmEinstell::SAusgabeListPasted);
    connect(ui->SAusgabe, &ValueGrid::NoteChanged, ui->lblEingabe,
            [this](const QString &note) { AidLabel::Show(ui->lblEingabe, note); });
    // The pacing as the dialog holds it, also before OK: ready values chosen
    // outside the dialog take it.
    connect(ui->CbxUseTimer, &QCheckBox::toggled, this, &TfrmEinstell::HandOverPacing);
    connect(ui->TbrSpeed, &QSlider::valueChanged, this, &TfrmEinstell::HandOverPacing);
    HandOverPacing();
}

TfrmEinstell::~TfrmEinstell() = default;

void TfrmEinstell::FormCreate()
{
    random.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    InitGrid();
    ClearWerte();
    // The count control starts at 5. Taking its position here makes the count
    // on view and the count that OK hands over agree from the first showing.
    edtAnzwerteChange();
}

void TfrmEinstell::InitGrid()
{
    ui->SAusgabe->SetCells(0, ValueGrid::kHeadRow, tr("Element"));
    ui->SAusgabe->SetCells(0, ValueGrid::kValueRow, tr("Wert"));
    ui->SAusgabe->SetColWidth(0, kHeadColWidth);
}

void TfrmEinstell::ClearWerte()
{
    session.EditSettings(ValueSet{TFeld{}, 1});
}

// Columns beyond the count vanish from view while their values stay in the
// settings; every shown value cell is rewritten as the decimal text of its
// value, whatever was typed into it.
void TfrmEinstell::ShowWerte()
{
    const ValueSet held = session.SettingsValues();
    ui->SAusgabe->SetColCount(held.AnzWerte + 1);
    for (qint32 i = 1; i <= held.AnzWerte; ++i) {
        ui->SAusgabe->SetCells(i, ValueGrid::kHeadRow, QString::number(i));
        ui->SAusgabe->SetCells(i, ValueGrid::kValueRow, QString::number(held.Werte[i]));
    }
}

// The edit holds only what the spin control wrote into it, a number from 1
// to 10; anything else would leave the count as it is.
void TfrmEinstell::edtAnzwerteChange()
{
    const auto count = IntegerFrom(ui->edtAnzwerte->text());
    if (count && *count >= 1 && *count <= TFeld::kCapacity)
        session.EditSettings(ValueSet{session.SettingsValues().Werte, *count});
    ShowWerte();
}

// All ten, also those beyond the count.
void TfrmEinstell::cmdZufallClick()
{
    session.EditSettings(
        ValueSet{ExampleValues::Random(random), session.SettingsValues().AnzWerte});
    ShowWerte();
}

// Runs on each change of a value cell's editor text and once more when the
// editor closes, so the value follows every intermediate text that is an
// integer. Any other text is ignored silently: the value keeps what it held
// and the cell shows the text until the next ShowWerte.
void TfrmEinstell::SAusgabeSetEditText(int ACol, int /*ARow*/, const QString &Value)
{
    if (ACol < 1 || ACol > TFeld::kCapacity)
        return;
    if (const auto value = IntegerFrom(Value)) {
        ValueSet held = session.SettingsValues();
        held.Werte[ACol] = *value;
        session.EditSettings(held);
    }
}

// The list fits: it fills the cells from ACol on and raises the count where
// it goes past the last shown cell.
void TfrmEinstell::SAusgabeListPasted(int ACol, const QList<qint32> &values)
{
    ValueSet held = session.SettingsValues();
    const qint32 last = ACol + qint32(values.size()) - 1;
    if (ACol < 1 || last > TFeld::kCapacity)
        return;
    for (qint32 i = 0; i < values.size(); ++i)
        held.Werte[ACol + i] = values.at(i);
    held.AnzWerte = std::max(held.AnzWerte, last);
    session.EditSettings(held);
    ui->updnAnzwerte->setValue(held.AnzWerte);
    ShowWerte();
}

// The box shows the walk's automatic mode, which the "Lernhilfen" column
// may have changed since the last showing.
void TfrmEinstell::showEvent(QShowEvent *event)
{
    ui->CbxUseTimer->setChecked(session.State().Automatic);
    QDialog::showEvent(event);
}

void TfrmEinstell::HandOverPacing()
{
    session.EditPacing(ui->CbxUseTimer->isChecked(), ui->TbrSpeed->value());
}

// The settings stay as they are; the timer is neither started nor stopped.
void TfrmEinstell::cmdSaveClick()
{
    HandOverPacing();
    session.Configure();
    accept();
}

// QDialog would reject on Escape and press a default button on Enter. This
// dialog has neither a cancel nor a default button: Escape does nothing, and
// Enter presses the button that has the focus, as Space does.
void TfrmEinstell::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        event->accept();
    else if (!EnterKey::PressFocusedButton(this, event))
        QDialog::keyPressEvent(event);
}
