#pragma once

#include "engine/core/Component.h"

class Picture;
class QQmlComponent;

/// The player's emotes in a match, and the bubbles that show everyone's.
class EmoteController : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<EmoteController> Reference;

    /// By seat; the parent of each is its bubble.
    LINKS(Picture, receivedEmotes);
    LINK(QQmlComponent, emoteButton);
    LINK(SceneObject, emoteGrid);
    List<Ref<SceneObject>> myEmotes;

    void SetImages(const List<int>& emoteIds);
    /// The bubble shows when the server sends the emote back.
    void SendEmote(const Ref<SceneObject>& button);
    int GetEmoteIndex(const Ref<SceneObject>& button) const { return myEmotes.IndexOf(button); }
    Q_INVOKABLE void ReceiveEmote(int emote, int seat);

protected:
    void OnCreated() override { Reference = this; }
};
