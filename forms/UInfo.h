#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TAboutBox;
}

// The info box: what the program is, its version and whom to ask. It has no
// state of its own; every showing looks the same.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

protected:
    // Centred on the screen at every showing, whatever the main window's size;
    // the program's picture is drawn at the first.
    void showEvent(QShowEvent *event) override;
    // Centred once more when the window system, putting the box on the
    // screen, shows it in a frame other than the centring reckoned with.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The box has no cancel button, so Escape does nothing; Enter presses OK.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The controls of its form; no other class reaches them.
    std::unique_ptr<Ui::TAboutBox> ui;

    void ShowIconPicture();
    void CentreOnScreen();
    QMargins FrameMargins() const;

    // The frame around the box as the last centring knew it.
    QMargins centredWithFrame;
};

// Set once at start-up; valid until the program ends.
extern TAboutBox *AboutBox;
