#pragma once

#include "CallGeometry.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class QScreen;
class RunSession;

namespace Ui {
class TfrmPraesentation;
}

// The presentation for a projector: full screen, the picture of the entry
// the session has on view at the largest scale that leaves room for three
// lines of text below it (the step's listing line, its explanation and the
// step counter, in type of the picture's scale), drawn at that scale. Keys
// as presentation programs and presenter remotes send them go to the
// session's verbs: the step button's, "Schritt zurück"'s, entry 1 and the
// newest entry; B or "." blacks the screen and back; Escape or F5 closes.
//
// It observes the session as the main window does, so both show the same
// entry; questions and decisions stay in the main window.
//
// UI thread only.
class TfrmPraesentation : public QWidget
{
    Q_OBJECT

public:
    // `listing` holds the listing's lines, shown in `listingFont`.
    TfrmPraesentation(RunSession &session, const QStringList &listing, const QFont &listingFont,
                      QWidget *parent = nullptr);
    ~TfrmPraesentation() override;

    // Full screen on a screen other than `avoid`, if there is one, else on it.
    void Present(QScreen *avoid);

    // Logical pixels of the window per logical pixel of the picture.
    qreal Scale() const { return scale; }
    bool Blacked() const { return blacked; }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class Key { None, GoOn, Back, First, Newest, Black, Automatic, Close };
    static Key Command(int key);
    void ShowEntry();
    void ShowPicture();
    void LayOut();
    void SetBlacked(bool black);

    std::unique_ptr<Ui::TfrmPraesentation> ui;
    RunSession &session;
    const QStringList listing;
    const QFont listingFont;
    const QFont textFont;
    qreal scale = 1;
    // The picture's height in logical rows, as laid out: a deep run's is
    // taller than the surface before it.
    int pictureRows = CallGeometry::kSurfaceHeight;
    bool blacked = false;
};
