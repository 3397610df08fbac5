#pragma once

#include <QSet>
#include <QStringList>

/// Finds the controls that a player can use and that nothing answers: every enabled, visible button, toggle, slider,
/// dropdown and input field needs a listener, from the scene or from code, unless it is inert by design. A control
/// that is bound to the wrong object, or whose cell lost its binding, shows up here, where a tour that only looks at
/// screens passes it by.
class ControlCheck {
public:
    /// The controls on screen that nothing answers, by their paths in the scene; records where it looked.
    QStringList Unanswered(const QString& menu, const QString& modal);
    /// The places of `seen` where no look was taken.
    QStringList Unchecked(const QSet<QString>& seen) const;

private:
    QSet<QString> checked_;
};
