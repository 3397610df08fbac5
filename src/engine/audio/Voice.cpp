#include "engine/audio/Voice.h"

#include "engine/audio/SoundClip.h"
#include "engine/core/Errors.h"

#include <QCoreApplication>
#include <QHash>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace {

constexpr int kCaptureRate = 44100;
/// OpenAL caps a source at 1 unless told otherwise, and mixer groups may amplify.
constexpr float kMaxGain = 4;

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
/// Counts the openings, so that a voice never touches an output that came after its own.
int opening = 0;

void Attach(ALCdevice* opened, const ALCint* attributes) {
    context = opened ? alcCreateContext(opened, attributes) : nullptr;
    device = opened;
    if (context && alcMakeContextCurrent(context)) return;
    LogLine("No sound device: playing silently");
    SoundOutput::Close();
}

}  // namespace

void SoundOutput::OpenDevice() {
    static bool tried = false;
    if (std::exchange(tried, true)) return;
    Close();
    qAddPostRoutine(Close);
    Attach(alcOpenDevice(nullptr), nullptr);
}

void SoundOutput::OpenCapture() {
    Close();
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_SHORT_SOFT,
                             ALC_FREQUENCY,
                             kCaptureRate,
                             0};
    Attach(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

std::vector<qint16> SoundOutput::Capture(float seconds) {
    const int frames = static_cast<int>(seconds * kCaptureRate);
    std::vector<qint16> samples(static_cast<size_t>(frames) * 2);
    if (device) alcRenderSamplesSOFT(device, samples.data(), frames);
    return samples;
}

void SoundOutput::Close() {
    ++opening;
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device) alcCloseDevice(std::exchange(device, nullptr));
}

struct Voice::Buffer {
    ~Buffer() {
        if (Usable()) alDeleteBuffers(1, &id);
    }
    bool Usable() const { return madeIn == opening; }

    ALuint id = 0;
    int madeIn = opening;
};

/// Copies of one clip share their samples, which leave memory with the last of them.
std::shared_ptr<Voice::Buffer> Voice::Upload(const SoundClip& clip) {
    static QHash<QString, std::weak_ptr<Buffer>> uploaded;
    if (auto shared = uploaded[clip.file].lock(); shared && shared->Usable()) return shared;

    auto fresh = std::make_shared<Buffer>();
    const QByteArray samples = clip.ReadSamples();
    alGenBuffers(1, &fresh->id);
    alBufferData(fresh->id, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.constData(),
                 static_cast<ALsizei>(samples.size()), clip.sampleRate);
    uploaded[clip.file] = fresh;
    return fresh;
}

Voice::Voice(const SoundClip& clip, bool loop, float gain, float pitch) {
    if (!context) return;
    buffer_ = Upload(clip);
    alGenSources(1, &source_);
    if (!source_) return;  // The device is at its limit of simultaneous sounds.
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_->id));
    alSourcei(source_, AL_LOOPING, loop);
    alSourcef(source_, AL_MAX_GAIN, kMaxGain);
    Adjust(gain, pitch);
    alSourcePlay(source_);
}

Voice::~Voice() {
    if (source_ && buffer_->Usable()) alDeleteSources(1, &source_);
}

void Voice::Adjust(float gain, float pitch) {
    if (!source_ || !buffer_->Usable()) return;
    alSourcef(source_, AL_GAIN, gain);
    alSourcef(source_, AL_PITCH, pitch);
}

bool Voice::IsSounding() const {
    ALint state = AL_STOPPED;
    if (source_ && buffer_->Usable()) alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}
