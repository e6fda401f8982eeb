#pragma once

#include <QList>
#include <QObject>

class QTreeWidgetItem;
class RunSession;
class CallTreeView;

// The tree "Aufrufe" of the "Überblick" band: one item per call the run has
// begun up to its newest entry, nested under the call that made it, with its
// state at the entry on view ("läuft", "fertig", "später": looking back, a
// call begun after that entry is still listed, one click away). The call of
// the entry on view is the current item; activating an item shows the first entry of its call.
// Calls that have not begun are never shown, so the tree answers no prediction.
//
// UI thread only.
class CallTree : public QObject
{
    Q_OBJECT

public:
    CallTree(RunSession &session, CallTreeView &tree);

private:
    void ShowRun();
    // Items for the calls begun up to the newest entry.
    void ShowCallsBegun();
    // Each call's state as it stands at the entry on view.
    void ShowStates();
    void ShowCurrentCall();
    void ShowFirstEntryOf(QTreeWidgetItem *item);

    RunSession &session;
    CallTreeView &tree;
    QList<QTreeWidgetItem *> items;
    // The newest entry the items list the calls of; -1 before a run.
    qint32 shownUntil = -1;
};
