#pragma once

#include <QFont>
#include <QSize>
#include <QWidget>

#include <memory>

namespace Ui {
class TfrmHilfe;
}

// The help, "Zerlegomat – Hilfe": a short manual in the program's language
// (first steps, the picture, the learning aids, the keys, the screen
// reader), read from the help text of that language among the program's
// resources, and a legend of the picture that the program's own painter
// draws from a sample run. Not modal; Escape closes it. A window of its own,
// like the presentation, so that it can stand beside the main window and in
// front of the presentation.
//
// UI thread only.
class TfrmHilfe : public QWidget
{
    Q_OBJECT

public:
    // The legend is drawn in `listingFont`, as the main window's picture is.
    explicit TfrmHilfe(const QFont &listingFont, QWidget *parent = nullptr);
    ~TfrmHilfe() override;

    // Shown, raised and given the keyboard, also when it is open already;
    // fitted to the screen it opens on.
    void Open();

protected:
    // The legend is drawn at the ratio of the screen the window is on.
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FitToScreen();
    void ShowLegend();
    void KeepLegendWhole();

    std::unique_ptr<Ui::TfrmHilfe> ui;
    const QFont listingFont;
    qreal legendRatio = 0;
    // The size it was laid out at, taken at its first opening.
    QSize designedSize;
};
