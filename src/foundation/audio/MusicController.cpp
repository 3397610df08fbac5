/*
 * Drives two audio sources, one for the menus and one for the match, and starts either through
 * Start, which sets clip, looping and volume before it plays. OnFrame reads the stored volume
 * again while a source plays, so a changed setting reaches music that is already sounding. A
 * change of the active scene stops the match source only.
 */
#include "foundation/audio/MusicController.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scenes.h"
#include "foundation/audio/SoundController.h"

namespace {
const QString kVolumeKey = "MusicVolume";
constexpr float kSnapshotSeconds = 0.1f;
}  // namespace

void MusicController::OnCreated() {
    Reference = this;
    Scenes::onActiveChanged.AddListener(this, &MusicController::StopGameMusic);
}

void MusicController::OnFrame() {
    for (const auto& source : {AS, AS_Menu}) {
        isPlaying = source->IsPlaying();
        if (isPlaying) source->volume = StoredVolume(kVolumeKey);
    }
    // The exchange clears the flag as it reads it, so setting it once starts the music once and
    // not on every frame.
    if (std::exchange(testPlay, false)) YourTurnMusic(false);
}

void MusicController::Start(AudioSource& source, const QString& clip, bool loop) {
    ac = source.clip = clip;
    source.loop = loop;
    source.volume = StoredVolume(kVolumeKey);
    source.Play();
}

void MusicController::MenuMusic() {
    Start(*AS_Menu, "Audio/Music/menu_background", true);
}

void MusicController::YourTurnMusic(bool epic) {
    Start(*AS, epic ? "Audio/Music/ingame_epicmm" : "Audio/Music/ingame_background_3", true);
    (epic ? epicMMSnapshot : normalMMSnapshot)->FadeIn(kSnapshotSeconds);
}

void MusicController::VictoryMusic() {
    Start(*AS, "Audio/Music/victory_screen_1", true);
}

void MusicController::StopGameMusic() {
    AS->Stop();
}

void MusicController::StopMenuMusic() {
    AS_Menu->Stop();
}
