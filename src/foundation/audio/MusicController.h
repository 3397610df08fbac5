#pragma once

#include "engine/core/Component.h"

class AudioSource;
class MixerSnapshot;

/// Plays the menus' music and the match's, at the stored music volume.
class MusicController : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<MusicController> Reference;

    LINK_AS(AudioSource, AS_Menu, menuSource);
    LINK_AS(AudioSource, AS, matchSource);
    LINK(MixerSnapshot, normalMMSnapshot);
    LINK(MixerSnapshot, epicMMSnapshot);
    /// The resource path of the clip started last.
    SETTING(QString, ac);
    SETTING(bool, isPlaying) = false;
    /// Set it from the console to hear the match music.
    SETTING(bool, testPlay) = false;

    Q_INVOKABLE void MenuMusic();
    Q_INVOKABLE void YourTurnMusic(bool epic);
    /// The music goes on through the other players' turns.
    void NotYourTurnMusic() {}
    Q_INVOKABLE void VictoryMusic();
    Q_INVOKABLE void StopGameMusic();
    Q_INVOKABLE void StopMenuMusic();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void Start(AudioSource& source, const QString& clip, bool loop);
};
