#pragma once

#include "engine/core/Component.h"
#include "lobby/results/GameOver.h"

/// The screen that ends a match, and the way from it back to the menus.
class MatchResults : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<MatchResults> Reference;

    void SetGameResults(const GameOver& data, const Names& names);
    void SetStats(const QString& message);
    Q_INVOKABLE void TransitionToMenus();

protected:
    void OnCreated() override { Reference = this; }
};
