#pragma once

#include <QStringList>

class QQuickItem;

/// What keeps the texts of the windows under `root` from being read: a text that something drawn after it lies over,
/// a text that a clipping box cuts (a list that scrolls may cut the lines at its edges), a text cut short with an
/// ellipsis, and a text that reaches out of the window. Each entry says what, where, and by what.
///
/// A window is a blocking object, such as a panel, a side panel or a dimmer, and the texts on one are what a player is
/// meant to read. Another window may cover them: that is one window shown over another. Within a window, and from
/// anything that takes no pointer, it is a fault.
QStringList TextsOutOfSight(const QQuickItem& root);
