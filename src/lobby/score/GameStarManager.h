#pragma once

#include "engine/core/Component.h"
#include "lobby/score/StarInfo.h"

class Label;
class Picture;
class States;

/// The bar of victory points, with its three stars.
class GameStarManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<GameStarManager> Reference;

    /// One state for each number of stars, from none.
    LINK(States, starStates);
    LINKS(SceneObject, stars);
    LINKS(Label, vpText);
    LINK(Picture, vpBar);
    StarInfo currentStarInfo;

    void SetStarPositions(const StarInfo& info);
    int GetStarState(int points) const;
    void UpdateVPBar(int points);

protected:
    void OnCreated() override { Reference = this; }

private:
    /// The last threshold fills the bar.
    float ShareOfBar(int points) const;
};
