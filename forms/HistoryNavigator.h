#pragma once

#include <QObject>

class QLabel;
class QPushButton;
class QWidget;
class RunSession;

// The controls of going back through a run, in the "Lernhilfen" column.
struct HistoryControls
{
    QPushButton *back = nullptr; // "Schritt zurück"
    QPushButton *forward = nullptr; // "Schritt vor"
    QLabel *counter = nullptr; // "Schritt k von n", "Lauf beendet"
    QPushButton *copyPicture = nullptr; // "Bild kopieren"
};

// Going back through a run: the two buttons, their keys Alt+Left and
// Alt+Right anywhere in the window, the step counter (before the first run,
// a hint where to begin) and "Bild kopieren".
// It shows what the session has on view and hands the presses to it.
//
// UI thread only.
class HistoryNavigator : public QObject
{
    Q_OBJECT

public:
    // The keys work anywhere in `window`, and only where the buttons are usable.
    HistoryNavigator(RunSession &session, const HistoryControls &controls, QWidget &window);

    // What the counter's place says before the first entry: where to begin
    // while no run can start, that "Sortieren" starts one once it can, and
    // nothing while a run works out its first step.
    static QString StartHint(const RunSession &session);
    // The first of those, which the disabled "Sortieren" also carries.
    static QString ChooseValuesHint();

private:
    // Each button is usable as the session says.
    void ShowState();
    void ShowCounter();
    void ShowStartHint();
    // "Bild kopieren": the picture on view, to the clipboard as an image.
    void CopyPicture();

    RunSession &session;
    const HistoryControls controls;
};
