#include "CallTree.h"

#include "CallTreeView.h"
#include "PanelCaption.h"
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
    const qint32 newest = session.History().Size() - 1;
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
    const qint32 newest = session.History().Size() - 1;
    const QList<RunCall> &calls = session.Overview().Calls();
    bool added = false;
    for (auto index = items.size(); index < calls.size(); ++index) {
        const RunCall &call = calls.at(index);
        if (call.FirstEntry > newest)
            break;
        auto *item = call.Parent < 0 ? new QTreeWidgetItem(&tree)
                                     : new QTreeWidgetItem(items.at(call.Parent));
        item->setText(kCall, PanelCaption(call.GrenzeL, call.GrenzeR));
        items.append(item);
        if (call.Parent >= 0)
            items.at(call.Parent)->setExpanded(true);
        added = true;
    }
    // A call's name is read whole at any depth. The column is measured when
    // calls are added, not at every change of the tree.
    if (added)
        tree.resizeColumnToContents(kCall);
    shownUntil = newest;
}

QString CallTree::StateText(CallProgress::State state)
{
    switch (state) {
    case CallProgress::State::Later:
        return tr("später");
    case CallProgress::State::Running:
        return tr("läuft");
    case CallProgress::State::Done:
        return tr("fertig");
    }
    return {};
}

void CallTree::ShowStates()
{
    const qint32 onView = session.History().OnView();
    const QList<RunCall> &calls = session.Overview().Calls();
    for (qsizetype index = 0; index < items.size(); ++index) {
        const QString state = StateText(CallProgress::At(calls.at(index), onView));
        if (items.at(index)->text(kState) != state)
            items.at(index)->setText(kState, state);
    }
}

void CallTree::ShowCurrentCall()
{
    const qint32 call = session.Overview().CallAt(session.History().OnView());
    tree.ShowCallOnView(call >= 0 && call < items.size() ? items.at(call) : nullptr);
}

void CallTree::ShowFirstEntryOf(QTreeWidgetItem *item)
{
    const auto call = items.indexOf(item);
    if (call >= 0)
        session.ShowEntry(session.Overview().Calls().at(call).FirstEntry);
}
