import Tessaran

// The mixer with the players of effects and music. It belongs outside whatever is hidden during a match.
SceneObject {
    readonly property alias mixer: audioMixer

    name: "Audio"

    AudioMixer {
        id: audioMixer

        MixerGroup {
            id: master

            MixerGroup {
                id: menuMaster

                MixerGroup { id: menuMusic; parameter: "musicVol" }
                MixerGroup { id: menuSFX; parameter: "sfxVol" }
            }
            MixerGroup {
                id: gameMaster

                MixerGroup { id: gameMusic; parameter: "musicVol"; decibels: -2 }
                MixerGroup {
                    id: gameSFX
                    parameter: "sfxVol"

                    MixerGroup { id: cardMovement; decibels: -2 }
                    MixerGroup { id: cardFX }
                    MixerGroup { id: ui }
                    MixerGroup { id: gameState }
                }
            }
        }
        MixerSnapshot { id: normalMix }
        MixerSnapshot { id: epicMix; groups: [gameMusic, cardMovement]; decibels: [2, -1] }
    }
    Mixers {
        mixer: audioMixer
        _master: master
        _menuMaster: menuMaster
        _menuMusic: menuMusic
        _menuSFX: menuSFX
        _gameMaster: gameMaster
        _gameMusic: gameMusic
        _gameSFX: gameSFX
        _cardMovement: cardMovement
        _cardFX: cardFX
        _ui: ui
        _gameState: gameState
    }

    // The clips that come in bursts, such as one for each card of a hand.
    SoundController {
        limit: [
            SoundLimit { name: "buttonClick"; limit: 3 },
            SoundLimit { name: "bad_action_message"; limit: 1 },
            SoundLimit { name: "cardSlide"; limit: 3 },
            SoundLimit { name: "cardSlide3"; limit: 3 },
            SoundLimit { name: "card_Play_00"; limit: 3 },
            SoundLimit { name: "card_Play_01"; limit: 3 },
            SoundLimit { name: "card_ko_low"; limit: 2 },
            SoundLimit { name: "card_shuffle"; limit: 1 },
            SoundLimit { name: "combo"; limit: 2 },
            SoundLimit { name: "gain_attack_3"; limit: 2 },
            SoundLimit { name: "gain_recruit"; limit: 2 },
            SoundLimit { name: "selectCard"; limit: 2 },
            SoundLimit { name: "villager"; limit: 2 },
            SoundLimit { name: "wound"; limit: 2 },
            SoundLimit { name: "wound_ko"; limit: 2 }
        ]
    }

    AudioSource { id: menuSpeaker; group: menuMusic }
    AudioSource { id: matchSpeaker; group: gameMusic }
    MusicController {
        menuSource: menuSpeaker
        matchSource: matchSpeaker
        normalMMSnapshot: normalMix
        epicMMSnapshot: epicMix
    }
}
