#pragma once

#include "engine/widgets/Button.h"
#include "foundation/audio/SoundController.h"
#include "foundation/shared/Strings.h"

template <class Owner>
struct ButtonBinding {
    Ref<Button> button;
    void (Owner::*action)();
};

/// Makes each button call its method of `owner` and play the menus' click.
template <class Owner>
void BindWithClickSound(Owner* owner, std::initializer_list<ButtonBinding<std::type_identity_t<Owner>>> bindings) {
    for (const auto& binding : bindings) {
        binding.button->onClick.AddListener(owner, binding.action);
        binding.button->onClick.AddListener(
            owner, [] { SoundController::Play(Strings::sound_ButtonClick, Mixers::menuSFX()); });
    }
}
