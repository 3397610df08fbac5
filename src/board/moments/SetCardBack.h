#pragma once

#include "engine/core/Component.h"
#include "engine/picture/Sprite.h"

class Player;

/// Shows the local player's sleeve on its object, from the first time it is enabled with the sleeves loaded.
class SetCardBack : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Ref<Player> player;
    Sprite texture;

protected:
    void OnEnabled() override;
};
