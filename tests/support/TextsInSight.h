#pragma once

#include <QStringList>

class QQuickItem;

/// What keeps the texts of the windows under `root` from being read: a text that something drawn after it lies over,
/// a text that a clipping box cuts (a list that scrolls may cut the lines at its edges), a text cut short with an
/// ellipsis, and a text that reaches out of the window. Each entry says what, where, and by what.
///
/// A window is a blocking object, such as a panel, a side panel or a dimmer, and the texts on one are what a player is
/// meant to read. Another window may cover them: that is one window shown over another. Within a window, and from
/// anything that takes no pointer, it is a fault. The texts on no window, such as a menu's tiles, its header and the
/// balances, are read the same way: only a window may cover them.
///
/// The texts under `table` that lie on no window are the table's own labels, which the cards standing on the table may
/// cover; they are still read for cuts.
QStringList TextsOutOfSight(const QQuickItem& root, const QQuickItem* table = nullptr);
