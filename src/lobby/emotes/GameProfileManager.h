#pragma once

#include "engine/core/Component.h"

class Label;
class Picture;
class States;

/// The side panel's page about one seat. The player's own holds the emotes.
class GameProfileManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<GameProfileManager> Reference;

    LINK(Picture, avatar);
    LINK(Picture, avatarFrame);
    LINK(Picture, prestigeFrame);
    LINK(Label, username);
    /// Has the state "emotes".
    LINK(States, profileStates);
    /// The side panel's pages.
    LINK(States, revealedStates);
    SETTING(int, currentPlayerId) = 0;

    Q_INVOKABLE void _InitializePlayer(int seat);
    void SetAvatarFrame(int seat);
    Q_INVOKABLE void Close();

protected:
    void OnCreated() override { Reference = this; }
};
