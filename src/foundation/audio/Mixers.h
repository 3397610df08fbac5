#pragma once

#include "engine/core/Component.h"

class AudioMixer;
class MixerGroup;

/// The mixer groups that sounds are played on. Each reads as empty while there is no instance.
class Mixers : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<Mixers> Reference;

    /// Its parameters are "sfxVol" and "musicVol".
    LINK(AudioMixer, mixer);
    LINK(MixerGroup, _master);
    LINK(MixerGroup, _menuMaster);
    LINK(MixerGroup, _menuMusic);
    LINK(MixerGroup, _menuSFX);
    LINK(MixerGroup, _gameMaster);
    LINK(MixerGroup, _gameMusic);
    LINK(MixerGroup, _gameSFX);
    LINK(MixerGroup, _cardMovement);
    LINK(MixerGroup, _cardFX);
    LINK(MixerGroup, _ui);
    LINK(MixerGroup, _gameState);

    static Ref<MixerGroup> menuMusic() { return Group(&Mixers::_menuMusic); }
    static Ref<MixerGroup> menuSFX() { return Group(&Mixers::_menuSFX); }
    static Ref<MixerGroup> gameMusic() { return Group(&Mixers::_gameMusic); }
    static Ref<MixerGroup> cardMovement() { return Group(&Mixers::_cardMovement); }
    static Ref<MixerGroup> cardFX() { return Group(&Mixers::_cardFX); }
    /// A match's buttons and prompts.
    static Ref<MixerGroup> ui() { return Group(&Mixers::_ui); }
    static Ref<MixerGroup> gameState() { return Group(&Mixers::_gameState); }

protected:
    void OnCreated() override { Reference = this; }

private:
    static Ref<MixerGroup> Group(Ref<MixerGroup> Mixers::*group) {
        return Reference ? Reference.Get()->*group : nullptr;
    }
};
