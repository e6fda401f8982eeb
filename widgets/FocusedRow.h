#pragma once

#include <QAbstractItemView>

#include <functional>

// The current row of a view that marks it without telling a screen reader
// (ListingView, CallTreeView) is told once the keyboard focus has come into
// the view: Qt announces the view itself as focused after the view's focus-in
// event, so the row is announced after that, or the screen reader would stay
// on the view as a whole.
namespace FocusedRow {

// Calls `announce` (the view's own announcement of its current row) once the
// event that brought the focus is done, if `view` still has the focus and a
// current row.
void AnnounceOnceFocused(QAbstractItemView *view, std::function<void()> announce);

} // namespace FocusedRow
