#pragma once

#include "engine/core/Component.h"

/// Keeps the deck's information on show only while the pointer is held.
class DeckCheck : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(SceneObject, deckInfo);
    OPTIONAL_LINK(SceneObject, deckDropdown);

protected:
    void OnFrame() override;
};
