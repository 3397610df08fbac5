#include "engine/audio/Voice.h"

#include "engine/audio/SoundClip.h"
#include "engine/core/Errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace {

constexpr int kCaptureRate = 44100;
/// OpenAL caps a source at 1 unless told otherwise, and mixer groups may amplify.
constexpr float kMaxGain = 4;
/// A clip longer than this, such as music, is read a piece at a time while it plays: a whole piece of music took
/// 10 MB. The pieces queued ahead outlast the longest frame.
constexpr float kStreamedSeconds = 5;
constexpr float kPieceSeconds = 0.5f;
constexpr int kPieces = 4;
constexpr int kBytesPerSample = 2;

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

/// The file of a long clip, read a piece at a time into buffers that take turns in the source's queue.
struct Voice::Stream {
    Stream(const SoundClip& clip, bool loop)
        : file(clip.file),
          format(clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16),
          rate(clip.sampleRate),
          pieceBytes(qint64(kPieceSeconds * clip.sampleRate) * clip.channels * kBytesPerSample),
          begin(clip.samplesOffset),
          end(clip.samplesOffset + clip.samplesBytes),
          loop(loop) {
        if (!file.open(QIODevice::ReadOnly) || !file.seek(begin)) return;
        pieces.resize(kPieces);
        alGenBuffers(kPieces, pieces.data());
    }
    ~Stream() {
        if (!pieces.empty() && madeIn == opening) alDeleteBuffers(ALsizei(pieces.size()), pieces.data());
    }

    /// Reads the next piece into `piece`; false once a clip that does not loop has run out.
    bool Fill(ALuint piece) {
        if (file.pos() >= end && (!loop || !file.seek(begin))) return false;
        const QByteArray samples = file.read(std::min(pieceBytes, end - file.pos()));
        if (samples.isEmpty()) return false;
        alBufferData(piece, format, samples.constData(), ALsizei(samples.size()), rate);
        return true;
    }

    QFile file;
    const ALenum format;
    const int rate;
    const qint64 pieceBytes, begin, end;
    const bool loop;
    std::vector<ALuint> pieces;
    const int madeIn = opening;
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

Voice::Voice(const SoundClip& clip, bool loop, float gain, float pitch) : madeIn_(opening) {
    if (!context) return;
    if (clip.Seconds() > kStreamedSeconds) {
        stream_ = std::make_unique<Stream>(clip, loop);
    } else {
        buffer_ = Upload(clip);
    }
    alGenSources(1, &source_);
    if (!source_) return;  // The device is at its limit of simultaneous sounds.
    if (stream_) {
        for (ALuint piece : stream_->pieces) {
            if (stream_->Fill(piece)) alSourceQueueBuffers(source_, 1, &piece);
        }
    } else {
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_->id));
        alSourcei(source_, AL_LOOPING, loop);
    }
    alSourcef(source_, AL_MAX_GAIN, kMaxGain);
    Adjust(gain, pitch);
    alSourcePlay(source_);
}

Voice::~Voice() {
    // Before the stream's buffers, which OpenAL keeps while a source holds them.
    if (source_ && IsLive()) alDeleteSources(1, &source_);
}

void Voice::Adjust(float gain, float pitch) {
    // A changed property has the mixer work out the source's levels again at its next pass, and this comes every frame.
    if (!source_ || !IsLive() || (gain == gain_ && pitch == pitch_)) return;
    gain_ = gain;
    pitch_ = pitch;
    alSourcef(source_, AL_GAIN, gain);
    alSourcef(source_, AL_PITCH, pitch);
}

void Voice::Feed() {
    if (!stream_ || !source_ || !IsLive()) return;
    ALint played = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint piece = 0;
        alSourceUnqueueBuffers(source_, 1, &piece);
        if (stream_->Fill(piece)) alSourceQueueBuffers(source_, 1, &piece);
    }
    // A frame long enough to play the whole queue stopped the source: it goes on from where it was.
    ALint state = AL_STOPPED, queued = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0) alSourcePlay(source_);
}

bool Voice::IsSounding() const {
    ALint state = AL_STOPPED;
    if (source_ && IsLive()) alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

bool Voice::IsLive() const {
    return madeIn_ == opening;
}
