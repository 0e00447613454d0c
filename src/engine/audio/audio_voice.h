#pragma once
// One playing sound: a clip, its play state and position, pitch, volume, mute and loop. Cheap to make; an
// OpenAL source is taken from the device's pool only while the voice plays or is paused.
//
// Position rules: Play starts from the current position (0 after Stop or after the clip ended, or what
// SetTimeSamples set); Play on a voice already playing starts it over. A clip that ends without loop stops
// the voice and rewinds it to 0.
//
// A clip the device streams is queued to the voice's source a few pieces at a time; the position is then
// the clip frame where the first queued piece starts plus the mixer's offset into the queue.

#include <cstdint>
#include <deque>
#include <memory>

namespace engine {

class AudioClip;
class AudioDevice;

class AudioVoice {
public:
    // On AudioDevice::Current(); without a device the voice keeps its state but its position never moves.
    AudioVoice();
    explicit AudioVoice(AudioDevice* device);
    // The copy has the same device, clip and settings, and is stopped.
    AudioVoice(const AudioVoice& other);
    AudioVoice& operator=(const AudioVoice& other);
    ~AudioVoice();

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // Stops the voice and rewinds it.
    void SetClip(std::shared_ptr<AudioClip> clip);

    void Play();
    void PlayDelayed(double delaySeconds);
    // Starts when the device's DspTime reaches dspTime (at once when it already has).
    void PlayScheduled(double dspTime);
    void Pause();
    void UnPause();
    void Stop();

    // Started or scheduled, and not paused.
    bool IsPlaying() const;
    bool IsPaused() const;
    bool IsScheduled() const;

    // Position in the clip, in samples per channel: exact, read from the mixer when the voice is heard.
    int64_t TimeSamples() const;
    // Clamped to the clip; applies at once while playing or paused, else at the next Play.
    void SetTimeSamples(int64_t position);
    // Position in seconds (TimeSamples / clip frequency); 0 without a clip.
    double Time() const;
    void SetTime(double seconds);

    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);  // playback speed factor, >= 0
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // 0..1
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);

    // Whether an OpenAL source mixes it (never in Silent mode, nor when the source pool was exhausted).
    bool Audible() const { return source_ != 0; }
    AudioDevice* Device() const { return device_; }

private:
    friend class AudioDevice;
    enum class State { Stopped, Scheduled, Playing, Paused };

    // Starts playback at startFrame (a position in samples, may be fractional or past the end).
    void Begin(double startFrame);
    // Begin for a streamed clip, on a stopped source.
    void BeginStream(int64_t startFrame);
    // The position read from the mixer, the voice having a source and playing or paused.
    int64_t MixerPosition() const;
    // Streamed clips: takes back the pieces the mixer has played and queues the next ones; restarts a
    // source that ran dry before the clip's end. Once a frame, and before each chunk a loopback mixes.
    void Feed();
    void QueuePieces() const;
    // Puts the voice where it is in the clip again (a seek, a loop change), keeping it paused if it was.
    void Restart(int64_t position);
    // Gives back the stream's buffers; the source no longer holds them.
    void DropStream() const;
    void Finish() const;
    void ReleaseSource() const;
    // Notices the end of a voice mixed by OpenAL.
    void Sync() const;
    void AdvanceSoftware(double seconds);
    void StartScheduled(double lateSeconds);
    void ApplyGain() const;
    void ApplyPitch() const;
    void Detach();

    AudioDevice* device_ = nullptr;
    std::shared_ptr<AudioClip> clip_;
    float pitch_ = 1;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    double scheduledAt_ = 0;  // DspTime seconds, while Scheduled
    // Reading the state may notice that the mixer finished the clip, hence mutable.
    mutable State state_ = State::Stopped;
    mutable double position_ = 0;  // samples; the position itself while no source mixes the voice
    mutable unsigned source_ = 0;  // OpenAL source name, 0 when none

    struct Stream {
        bool active = false;
        int64_t head = 0;    // clip frame where the first queued piece starts
        int64_t next = 0;    // clip frame of the next piece to queue
        bool ended = false;  // the clip's last piece is queued (no loop)
        struct Piece {
            unsigned buffer;
            int64_t start;  // clip frame
            int64_t frames;
        };
        std::deque<Piece> queued;  // in the order they play
    };
    mutable Stream stream_;
};

}  // namespace engine
