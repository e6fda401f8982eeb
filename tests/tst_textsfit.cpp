#include "ChildNamed.h"
#include "OpenOf.h"
#include "PredictionPanel.h"
#include "ProgramRig.h"
#include "ProgramTranslators.h"
#include "TestSeam.h"
#include "TextsOnView.h"
#include "UEinstell.h"
#include "UInfo.h"
#include "UMain.h"
#include "ValueSets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOption>
#include <QTreeWidget>
#include <QtTest>

Q_DECLARE_METATYPE(TFeld)

using ProgramLanguage::Language;
using Kind = ShownText::Kind;

namespace {

// Layouts nest at most this deep in the windows.
constexpr int kLayoutLevels = 4;

// The room a text has where an item view draws it: the view's item margins
// on both sides.
int ItemTextRoom(const QWidget *view, int cellWidth)
{
    return cellWidth - 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
}

int LabelRoom(const QLabel *label)
{
    return label->contentsRect().width() - 2 * label->margin() - qMax(label->indent(), 0);
}

// A label that sizes itself to its text (the settings' and the info box's
// do) fits itself; it must stay clear of the controls beside it and inside
// its parent.
const QWidget *Neighbour(const QLabel *label)
{
    const QWidget *parent = label->parentWidget();
    if (!parent->layout() && !parent->contentsRect().contains(label->geometry()))
        return parent;
    for (const QWidget *sibling : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (sibling != label && sibling->isVisibleTo(parent)
            && sibling->geometry().intersects(label->geometry()))
            return sibling;
    }
    return nullptr;
}

// Whether a text fits where its control shows it, at the control's geometry
// and in its font; what does not, described. Texts that are only read out
// (names, descriptions, window titles) have no room to fit.
std::optional<QString> Misfit(const ShownText &shown)
{
    QWidget *control = shown.control;
    const QFontMetrics metrics = control->fontMetrics();
    const int needed = metrics.horizontalAdvance(shown.text);
    int room = -1;
    switch (shown.kind) {
    case Kind::Caption:
        if (auto *button = qobject_cast<QPushButton *>(control)) {
            QStyleOptionButton option;
            option.initFrom(button);
            room = button->style()
                       ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                       .width();
        } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
            QStyleOptionButton option;
            option.initFrom(box);
            room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
        }
        break;
    case Kind::Label: {
        const auto *label = qobject_cast<QLabel *>(control);
        if (label->wordWrap()) {
            const QRect wrapped = metrics.boundingRect(QRect(0, 0, LabelRoom(label), 10000),
                                                       Qt::TextWordWrap, shown.text);
            if (wrapped.width() > LabelRoom(label)
                || wrapped.height() > label->contentsRect().height())
                return QStringLiteral("%1: %2 x %3 px wrapped in %4 x %5 px")
                    .arg(shown.Describe())
                    .arg(wrapped.width())
                    .arg(wrapped.height())
                    .arg(LabelRoom(label))
                    .arg(label->contentsRect().height());
            return std::nullopt;
        }
        if (const QWidget *covering = Neighbour(label))
            return QStringLiteral("%1: %2 px wide, runs into %3")
                .arg(shown.Describe())
                .arg(label->width())
                .arg(covering->objectName());
        room = LabelRoom(label);
        break;
    }
    case Kind::GroupTitle: {
        auto *box = qobject_cast<QGroupBox *>(control);
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        room = box->width() - title.left();
        break;
    }
    case Kind::EditText: {
        auto *edit = qobject_cast<QLineEdit *>(control);
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? 1 : 0;
        room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width()
            - edit->textMargins().left() - edit->textMargins().right();
        break;
    }
    case Kind::ComboEntry: {
        auto *combo = qobject_cast<QComboBox *>(control);
        QStyleOptionComboBox option;
        option.initFrom(combo);
        room = combo->style()
                   ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                    combo)
                   .width();
        break;
    }
    case Kind::ColumnHeading: {
        auto *tree = qobject_cast<QTreeWidget *>(control);
        room = tree->header()->sectionSize(shown.index)
            - 2 * tree->style()->pixelMetric(QStyle::PM_HeaderMargin);
        break;
    }
    case Kind::TreeItem:
        // The calls' names stand alike in every language; their states do not.
        if (shown.index == 1)
            room = ItemTextRoom(control, qobject_cast<QTreeWidget *>(control)->columnWidth(1));
        break;
    case Kind::GridHeading:
        room = ItemTextRoom(control, qobject_cast<QTableWidget *>(control)->columnWidth(0));
        break;
    case Kind::WindowTitle:
    case Kind::AccessibleName:
    case Kind::AccessibleDescription:
        break;
    }
    if (room < 0 || needed <= room)
        return std::nullopt;
    return QStringLiteral("%1: %2 px in %3 px").arg(shown.Describe()).arg(needed).arg(room);
}

} // namespace

// Every text of the program, in German and in English, fits its control
// without clipping at the geometry the forms give it, with the Liberation
// fonts the windows are laid out for: at the start, and at every step of a
// run with the predictions asked, up to the largest counters of ten values.
class tst_TextsFit : public QObject
{
    Q_OBJECT

private slots:
    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();

private:
    void Check(const QString &moment, QWidget *window);
    QStringList misfits;
};

void tst_TextsFit::Check(const QString &moment, QWidget *window)
{
    // A label with a new text is laid out again once the posted layout
    // requests of it and of each layout around it are served.
    for (int level = 0; level < kLayoutLevels; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (const ShownText &shown : TextsOnView(window)) {
        // Qt's own parts of a control (a spin box's line edit) show what the control shows.
        if (shown.control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (const auto misfit = Misfit(shown))
            misfits << moment + QStringLiteral(": ") + *misfit;
    }
}

void tst_TextsFit::everyTextFitsItsControl_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<TFeld>("values");
    QTest::addColumn<int>("count");

    QTest::newRow("English, 3 1 2") << Language::English << kWorkedExample << 3;
    QTest::newRow("English, ten values nine levels deep") << Language::English << kDeepest << 10;
    QTest::newRow("German, 3 1 2") << Language::German << kWorkedExample << 3;
    QTest::newRow("German, ten values nine levels deep") << Language::German << kDeepest << 10;
}

void tst_TextsFit::everyTextFitsItsControl()
{
    QFETCH(Language, language);
    QFETCH(TFeld, values);
    QFETCH(int, count);

    const ProgramTranslators translators(language);
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    misfits.clear();
    Check(QStringLiteral("start"), &rig.Settings());
    Check(QStringLiteral("start"), &rig.About());
    Check(QStringLiteral("before values"), &main);
    rig.Confirm(values, count, false);
    ChildNamed<QCheckBox>(main, "chkVorhersagen")->click();
    Check(QStringLiteral("start"), &main);
    int pause = 0;
    while (rig.ClickNextAndWait() && !rig.RunFinished()) {
        ++pause;
        Check(QStringLiteral("pause %1").arg(pause), &main);
        if (const auto &question = OpenOf(main.Session(), Aid::Predictions)) {
            QTest::mouseClick(TestSeam::AnswerButtons(main).at(question->RightAnswer == 0),
                              Qt::LeftButton);
            Check(QStringLiteral("answered at pause %1").arg(pause), &main);
        }
    }
    QVERIFY(rig.RunFinished());
    Check(QStringLiteral("the end"), &main);
    ChildNamed<QSlider>(main, "sldSchritt")->setValue(pause);
    Check(QStringLiteral("the last step again"), &main);
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_TextsFit)
#include "tst_textsfit.moc"
