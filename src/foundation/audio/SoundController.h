#pragma once

#include "foundation/audio/Mixers.h"

class AudioSource;

/// The source volume for the level (-60 to 10) stored under a preference key.
float StoredVolume(const QString& key);

/// How many copies of one clip may sound at once.
class SoundLimit : public SceneData {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QString, name);
    SETTING(int, limit) = 1;
    int inscene = 0;
};

/// Plays effects by clip name: `SoundController::Play(Strings::sound_ButtonClick, Mixers::menuSFX())`.
/// A sound that is missing or over its cap is dropped without a word, as is any while there is no instance.
class SoundController : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<SoundController> Reference;

    SETTING(QString, goSound) = "Prefabs/Sound";
    LINKS(SoundLimit, limit);

    static void Play(const QString& soundname, const Ref<MixerGroup>& mixer);
    static void PlayOptions(const QString& soundname, float fVolume, float fPitch, const Ref<MixerGroup>& mixer);
    /// For scenes: plays on the menus' effects group.
    Q_INVOKABLE void PlayInMenu(const QString& soundname) { Play(soundname, Mixers::menuSFX()); }

    bool Limit(const QString& soundname) const;
    /// Takes one of the clip's places if one is free.
    bool PassedLimitCheck(const QString& soundname);
    void RemoveFromScene(const QString& soundname);

protected:
    void OnCreated() override { Reference = this; }

private:
    SoundLimit* LimitOf(const QString& soundname) const;
};

/// One sounding effect. Its object outlives scene loads and goes when the clip ends.
class PlaySound : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK_AS(AudioSource, AS, source);
    Ref<MixerGroup> audioMixerGroup;
    QString sSoundName;

    void Play(const QString& soundname) { PlayOptions(soundname, 1, 1); }
    void PlayOptions(const QString& soundname, float fVolume, float fPitch);
    void Die();

protected:
    void OnFrame() override;
};
