#pragma once

#include "engine/core/Component.h"
#include "lobby/score/StarInfo.h"

/// The bar of victory points, with its three stars.
class GameStarManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<GameStarManager> Reference;

    void SetStarPositions(const StarInfo& info);
    void UpdateVPBar(int points);

protected:
    void OnCreated() override { Reference = this; }
};
