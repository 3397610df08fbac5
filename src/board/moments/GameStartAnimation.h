#pragma once

#include "engine/core/Component.h"

class CardTexture;

/// An opening that presents the mastermind and the scheme and flies them to their places. See MatchOpening.qml.
class GameStartAnimation : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<GameStartAnimation> Reference;

    LINK(CardTexture, mastermind);
    LINK(CardTexture, scheme);

    Q_INVOKABLE void Play(const QString& mm, const QString& s);
    /// The clip calls these as each card lands.
    Q_INVOKABLE void SpawnMastermind();
    Q_INVOKABLE void SpawnScheme();

protected:
    void OnCreated() override { Reference = this; }
};
