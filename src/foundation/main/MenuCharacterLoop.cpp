#include "foundation/main/MenuCharacterLoop.h"

#include "engine/core/Maths.h"
#include "engine/input/Input.h"
#include "engine/picture/Picture.h"

namespace {
constexpr float kSecondsOnShow = 3;
/// A menu left alone this long keeps its character, so that it stops drawing; the next input moves it on.
constexpr float kIdleSeconds = 20;
constexpr float kIdleCheckSeconds = 0.25f;
}  // namespace

void MenuCharacterLoop::OnEnabled() {
    _LoadCharacterResources();
    _ChooseRandomCharacter();
}

void MenuCharacterLoop::_Wait() {
    waiting = true;
    CancelAllDelayed();
    if (IsRunning()) After(kSecondsOnShow, [this] { FadeOutUnlessIdle(); });
}

void MenuCharacterLoop::FadeOutUnlessIdle() {
    if (Input::SecondsSinceInput() < kIdleSeconds) return FadeOut();
    After(kIdleCheckSeconds, [this] { FadeOutUnlessIdle(); });
}

void MenuCharacterLoop::FadeOut() {
    waiting = false;
    setProperty("shown", false);
}

void MenuCharacterLoop::_ChooseRandomCharacter() {
    if (characterSprites.empty()) return;
    if (previousCharacters.size() >= characterSprites.size()) previousCharacters.clear();
    int next = 0;
    do {
        next = RandomBelow(0, characterSprites.size());
    } while (previousCharacters.Contains(next));

    previousCharacters.push_back(next);
    image->SetSprite(characterSprites[next]);
    setProperty("shown", true);
    _Wait();
}

void MenuCharacterLoop::_LoadCharacterResources() {
    while (characterSprites.size() < characterCount) {
        const Sprite character = Sprite::Load("MenuCharacters/character_" + QString::number(characterSprites.size()));
        // A character comes round again only after all the others have had their turn, long after a kept texture
        // would have gone.
        character.ForgetWhenHidden();
        characterSprites.push_back(character);
    }
}
