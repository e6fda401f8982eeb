#include "CallTree.h"

#include "CallTreeView.h"
#include "RunSession.h"

#include <QHeaderView>

namespace {
enum Column { kCall, kState };
} // namespace

CallTree::CallTree(RunSession &session, CallTreeView &tree)
    : session(session)
    , tree(tree)
{
    // The state takes what the call's name leaves, and never less than the
    // width it was given first, room for any state in either language: where
    // both do not fit, the tree scrolls.
    tree.header()->setStretchLastSection(true);
    connect(&tree, &QTreeWidget::itemActivated, this, &CallTree::ShowFirstEntryOf);
    connect(&tree, &CallTreeView::selectedByAssistant, this, &CallTree::ShowFirstEntryOf);
    connect(&session, &RunSession::EntryShown, this, &CallTree::ShowRun);
}

void CallTree::ShowRun()
{
    const qint32 newest = session.View().Newest;
    if (newest < shownUntil || (newest == 0 && shownUntil != 0)) {
        tree.clear();
        items.clear();
        shownUntil = -1;
    }
    if (newest != shownUntil)
        ShowCallsBegun();
    ShowStates();
    ShowCurrentCall();
}

void CallTree::ShowCallsBegun()
{
    const EntryView &view = session.View();
    const QList<EntryCall> &calls = view.CallsBegun;
    bool added = false;
    for (auto index = items.size(); index < calls.size(); ++index) {
        const EntryCall &call = calls.at(index);
        auto *item = call.Parent < 0 ? new QTreeWidgetItem(&tree)
                                     : new QTreeWidgetItem(items.at(call.Parent));
        item->setText(kCall, call.Name);
        items.append(item);
        if (call.Parent >= 0)
            items.at(call.Parent)->setExpanded(true);
        added = true;
    }
    // A call's name is read whole at any depth. The column is measured when
    // calls are added, not at every change of the tree.
    if (added)
        tree.resizeColumnToContents(kCall);
    shownUntil = view.Newest;
}

void CallTree::ShowStates()
{
    const QList<EntryCall> &calls = session.View().CallsBegun;
    for (qsizetype index = 0; index < items.size(); ++index) {
        const QString &state = calls.at(index).State;
        if (items.at(index)->text(kState) != state)
            items.at(index)->setText(kState, state);
    }
}

void CallTree::ShowCurrentCall()
{
    const qint32 call = session.View().Call;
    tree.ShowCallOnView(call >= 0 && call < items.size() ? items.at(call) : nullptr);
}

void CallTree::ShowFirstEntryOf(QTreeWidgetItem *item)
{
    const auto call = items.indexOf(item);
    if (call >= 0)
        session.ShowEntry(session.View().CallsBegun.at(call).FirstEntry);
}
