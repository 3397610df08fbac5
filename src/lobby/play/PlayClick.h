#pragma once

#include "foundation/audio/SoundController.h"
#include "foundation/shared/Strings.h"

/// The sound of the lobby screens' buttons.
inline void PlayClick() {
    SoundController::Play(Strings::sound_ButtonClick, Mixers::menuSFX());
}
