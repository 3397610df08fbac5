#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

struct SoundClip;

/// The one place that talks to OpenAL. Without a device every voice is silent and nothing else changes.
namespace SoundOutput {

/// Plays through the system's default device, if it has one. Only the first call tries.
void OpenDevice();
/// Mixes into memory instead, for `Capture` to read.
void OpenCapture();
/// Mixes the next `seconds` and returns them as interleaved stereo samples.
std::vector<qint16> Capture(float seconds);
/// Voices that still exist fall silent.
void Close();

}  // namespace SoundOutput

/// One clip sounding on the output, from construction to its end or to destruction.
class Voice {
public:
    Voice(const SoundClip& clip, bool loop, float gain, float pitch);
    ~Voice();
    Q_DISABLE_COPY_MOVE(Voice)

    void Adjust(float gain, float pitch);
    /// Once a frame: a long clip reads its next pieces.
    void Feed();
    bool IsSounding() const;

private:
    struct Buffer;
    struct Stream;
    static std::shared_ptr<Buffer> Upload(const SoundClip& clip);
    /// Made for the output that is open.
    bool IsLive() const;
    /// The loudest sample that can sound next, as a share of full scale, before the gain.
    float Peak() const;
    /// Keeps what all the voices can add up to within full scale.
    static void Balance();
    static std::vector<Voice*>& Sounding();

    std::shared_ptr<Buffer> buffer_;
    std::unique_ptr<Stream> stream_;
    unsigned source_ = 0;
    int madeIn_;
    /// As last given to the source; none at first, so that the first adjustment is made.
    float gain_ = -1, pitch_ = -1;
};
