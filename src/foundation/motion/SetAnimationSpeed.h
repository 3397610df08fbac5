#pragma once

#include "engine/core/Component.h"

class ClipPlayer;

/// Gives a clip player the match's animation speed each time it is shown.
class SetAnimationSpeed : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(ClipPlayer, animator);

protected:
    void OnEnabled() override;
};
