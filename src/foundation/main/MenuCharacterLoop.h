#pragma once

#include "engine/core/Component.h"
#include "engine/picture/Sprite.h"

class Picture;

/// Shows the main menu's characters in turn, each once before any repeats. The scene fades the picture as `on`
/// changes, and asks for the next character when it has faded out.
class MenuCharacterLoop : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown MEMBER on NOTIFY shownChanged)
public:
    LINK(Picture, image);
    SETTING(int, characterCount) = 8;
    List<Sprite> characterSprites;
    List<int> previousCharacters;
    bool waiting = false;
    bool on = false;

    Q_INVOKABLE void _Wait();
    Q_INVOKABLE void FadeOut();
    Q_INVOKABLE void _ChooseRandomCharacter();
    Q_INVOKABLE void _LoadCharacterResources();

signals:
    void shownChanged();

protected:
    void OnEnabled() override;
    void OnDisabled() override { CancelAllDelayed(); }

private:
    void FadeOutUnlessIdle();
};
