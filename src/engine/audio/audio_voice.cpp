/*
 * Plays a clip through an OpenAL source when one can be had, and otherwise keeps the position as a
 * number that the device moves on. Play, a due schedule, UnPause without a source and Restart meet
 * in Begin, which chooses between one shared buffer and a queue of pieces. ReleaseSource is the
 * way back: it returns the source and the queued buffers to the device. The end of a clip is found
 * by asking the source, so methods that act on the play state call Sync first.
 */
#include "engine/audio/audio_voice.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

namespace engine {

namespace {
// OpenAL refuses a pitch of 0; the smallest one it takes is as good as still.
constexpr float kMinimumMixerPitch = 1e-4f;
}  // namespace

AudioVoice::AudioVoice() : AudioVoice(AudioDevice::Current()) {}

AudioVoice::AudioVoice(AudioDevice* device) : device_(device) {
    if (device_) device_->Register(this);
}

// State, position and source are left at their defaults: a source belongs to one voice, which
// gives it back when done.
AudioVoice::AudioVoice(const AudioVoice& other)
    : device_(other.device_),
      clip_(other.clip_),
      pitch_(other.pitch_),
      volume_(other.volume_),
      mute_(other.mute_),
      loop_(other.loop_) {
    if (device_) device_->Register(this);
}

AudioVoice& AudioVoice::operator=(const AudioVoice& other) {
    if (this == &other) return *this;
    // Stopping comes before the device changes, because the source and stream buffers must go back
    // to the pools they were taken from.
    Stop();
    if (device_ != other.device_) {
        if (device_) device_->Unregister(this);
        device_ = other.device_;
        if (device_) device_->Register(this);
    }
    clip_ = other.clip_;
    pitch_ = other.pitch_;
    volume_ = other.volume_;
    mute_ = other.mute_;
    loop_ = other.loop_;
    return *this;
}

AudioVoice::~AudioVoice() {
    // Needs device_ and its registration still in place, so it runs before Unregister.
    ReleaseSource();
    if (device_) device_->Unregister(this);
}

// Reads the mixer's position first, so the OpenAL context must still be there when this is called.
// Source and buffers are forgotten here, not returned.
void AudioVoice::Detach() {
    // The position moves into the software counter; the device deletes its sources itself as it closes.
    if (source_ && (state_ == State::Playing || state_ == State::Paused))
        position_ = static_cast<double>(TimeSamples());
    source_ = 0;
    stream_ = {};
    device_ = nullptr;
}

void AudioVoice::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioVoice::Play() {
    if (!clip_) return;
    // A clip that has just ended counts as stopped after this, so position_ is read as 0 and not
    // as a restart of a playing voice.
    Sync();
    double start = position_;
    if (state_ == State::Playing || state_ == State::Scheduled)
        start = 0;
    else if (state_ == State::Paused)
        start = static_cast<double>(TimeSamples());
    Begin(start);
}

void AudioVoice::PlayDelayed(double delaySeconds) {
    // A negative delay counts as none. PlayScheduled then finds the time already reached and plays
    // at once, as it also does without a device.
    PlayScheduled((device_ ? device_->DspTime() : 0) + std::max(delaySeconds, 0.0));
}

void AudioVoice::PlayScheduled(double dspTime) {
    if (!clip_) return;
    if (!device_ || dspTime <= device_->DspTime()) {
        Play();
        return;
    }
    Sync();
    const bool restart = state_ == State::Playing || state_ == State::Scheduled;
    // The position has to be read while the source is still held; ReleaseSource below discards the
    // mixer's offset. A scheduled voice holds no source and keeps its start in position_.
    const double start =
        restart ? 0 : (state_ == State::Paused ? static_cast<double>(TimeSamples()) : position_);
    ReleaseSource();
    position_ = start;
    scheduledAt_ = dspTime;
    state_ = State::Scheduled;
}

void AudioVoice::Pause() {
    Sync();
    if (state_ == State::Playing) {
        if (source_) {
            position_ = static_cast<double>(MixerPosition());
            alSourcePause(source_);
        }
        state_ = State::Paused;
    } else if (state_ == State::Scheduled) {
        // The scheduled time is given up here: UnPause finds no source and begins at once from
        // position_.
        state_ = State::Paused;
    }
}

void AudioVoice::UnPause() {
    Sync();
    if (state_ != State::Paused) return;
    if (source_) {
        // A streamed clip whose source ran dry goes on from where its queue ended.
        if (stream_.active) QueuePieces();
        alSourcePlay(source_);
        state_ = State::Playing;
    } else {
        // Begin asks for a source again, so a voice that was unheard before the pause may be heard
        // after it.
        Begin(position_);
    }
}

void AudioVoice::Stop() {
    ReleaseSource();
    state_ = State::Stopped;
    position_ = 0;
}

bool AudioVoice::IsPlaying() const {
    Sync();
    return state_ == State::Playing || state_ == State::Scheduled;
}

bool AudioVoice::IsPaused() const {
    return state_ == State::Paused;
}

bool AudioVoice::IsScheduled() const {
    return state_ == State::Scheduled;
}

int64_t AudioVoice::TimeSamples() const {
    Sync();
    if (source_ && (state_ == State::Playing || state_ == State::Paused)) return MixerPosition();
    return static_cast<int64_t>(std::floor(position_));
}

void AudioVoice::SetTimeSamples(int64_t position) {
    if (!clip_) return;
    // The last valid position is samples - 1: in a clip of 1000 samples, 5000 becomes 999. The
    // inner max keeps the upper bound at 0 for an empty clip, as clamp needs bounds in order.
    position = std::clamp<int64_t>(position, 0, std::max<int64_t>(clip_->samples - 1, 0));
    position_ = static_cast<double>(position);
    if (!source_ || (state_ != State::Playing && state_ != State::Paused)) return;
    // The source's offset reaches only into the pieces now queued, so a seek in a streamed clip
    // builds the queue anew.
    if (stream_.active)
        Restart(position);
    else
        alSourcei(source_, AL_SAMPLE_OFFSET, static_cast<ALint>(position));
}

double AudioVoice::Time() const {
    if (!clip_) return 0;
    return static_cast<double>(TimeSamples()) / clip_->frequency;
}

void AudioVoice::SetTime(double seconds) {
    if (!clip_) return;
    // Rounds to the nearest sample: 1.5 s at 44100 Hz is 66150.
    SetTimeSamples(std::llround(seconds * clip_->frequency));
}

void AudioVoice::SetPitch(float pitch) {
    pitch_ = std::max(pitch, 0.f);
    ApplyPitch();
}

void AudioVoice::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    ApplyGain();
}

void AudioVoice::SetMute(bool mute) {
    mute_ = mute;
    ApplyGain();
}

void AudioVoice::SetLoop(bool loop) {
    const bool changed = loop != loop_;
    loop_ = loop;
    if (!source_) return;
    if (!stream_.active) {
        alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
        return;
    }
    // A streamed clip loops by queueing its start after its end.
    if (!changed || (state_ != State::Playing && state_ != State::Paused)) return;
    // If the end was already queued, queueing is opened again from frame 0. If not, QueuePieces
    // reads loop_ when it gets to the end, and nothing needs doing here.
    if (loop_) {
        if (stream_.ended) {
            stream_.ended = false;
            stream_.next = 0;
        }
        return;
    }
    // Starts in the queue rise until it wraps. With 500000 frames the last piece starts at 491520;
    // once it is the head, a queued piece starting at 0 lies before it, so the loop has been
    // queued.
    const bool wrapped = std::any_of(stream_.queued.begin(), stream_.queued.end(),
                                     [&](const Stream::Piece& piece) { return piece.start < stream_.head; });
    if (wrapped)
        Restart(MixerPosition());  // the start is queued already: the queue is made again from here
    else if (stream_.next == 0 && !stream_.queued.empty())
        stream_.ended = true;  // the last piece queued is the clip's end
}

void AudioVoice::ApplyGain() const {
    if (source_) alSourcef(source_, AL_GAIN, mute_ ? 0.f : volume_);
}

void AudioVoice::ApplyPitch() const {
    if (source_) alSourcef(source_, AL_PITCH, std::max(pitch_, kMinimumMixerPitch));
}

// Needs a clip. A start past the end, as a late schedule can give, wraps when looping: 2300 in a
// clip of 1000 samples becomes 300. Without loop the voice finishes instead.
void AudioVoice::Begin(double startFrame) {
    const auto samples = static_cast<double>(clip_->samples);
    if (startFrame >= samples) {
        if (!loop_) {
            Finish();
            return;
        }
        startFrame = std::fmod(startFrame, samples);
    }
    // Set before a source is sought, so that when the pool is empty or the buffer fails the voice
    // is still Playing and goes on unheard from position_.
    state_ = State::Playing;
    position_ = startFrame;
    if (!device_ || !device_->Mixes()) return;
    if (!source_) source_ = device_->AcquireSource(*clip_);
    if (!source_) return;
    if (device_->Streams(*clip_)) {
        BeginStream(static_cast<int64_t>(std::floor(startFrame)));
        return;
    }
    const unsigned buffer = device_->BufferFor(clip_);
    if (!buffer) {
        ReleaseSource();
        return;
    }
    // OpenAL refuses a new buffer on a playing or paused source, hence the stop. Setting the
    // buffer also empties the source's queue, and only then may DropStream give the pieces back.
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    DropStream();
    alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
    ApplyGain();
    ApplyPitch();
    // Set on a stopped source, the offset is where the next play begins.
    alSourcei(source_, AL_SAMPLE_OFFSET, static_cast<ALint>(std::floor(startFrame)));
    alSourcePlay(source_);
}

void AudioVoice::BeginStream(int64_t startFrame) {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    DropStream();
    stream_.active = true;
    stream_.head = stream_.next = startFrame;
    // Looping the source would repeat the queued pieces and leave none marked as processed, so the
    // queue would never move on.
    alSourcei(source_, AL_LOOPING, AL_FALSE);
    ApplyGain();
    ApplyPitch();
    QueuePieces();
    alSourcePlay(source_);
}

int64_t AudioVoice::MixerPosition() const {
    ALint offset = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    if (!stream_.active) return offset;
    // The offset counts from the first piece still queued, played ones included.
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // A source that ran dry waits where its queue ended.
    const int64_t position = state == AL_STOPPED ? stream_.next : stream_.head + offset;
    return clip_->samples > 0 ? position % clip_->samples : 0;
}

void AudioVoice::Feed() {
    if (!stream_.active || !source_) return;
    Sync();
    // Checked again because Sync may have finished the voice and cleared the stream.
    if (!stream_.active || (state_ != State::Playing && state_ != State::Paused)) return;
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    QueuePieces();
    // Frames that came too late for the mixer: the clip goes on from where the queue ran out.
    if (state == AL_STOPPED && state_ == State::Playing && !stream_.queued.empty()) alSourcePlay(source_);
}

void AudioVoice::QueuePieces() const {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    // Played pieces leave the queue first. This frees their buffers for the loop below, and a
    // source that is started again does not replay them. The head moves on by each piece's length
    // and wraps at the clip's end, keeping MixerPosition right.
    for (; processed > 0 && !stream_.queued.empty(); --processed) {
        const auto [buffer, start, frames] = stream_.queued.front();
        ALuint name = buffer;
        alSourceUnqueueBuffers(source_, 1, &name);
        stream_.queued.pop_front();
        device_->ReturnStreamBuffer(buffer);
        stream_.head += frames;
        if (stream_.head >= clip_->samples) stream_.head -= clip_->samples;
    }
    while (static_cast<int>(stream_.queued.size()) < AudioDevice::kStreamPieces && !stream_.ended) {
        const int64_t frames =
            std::min<int64_t>(AudioDevice::kStreamPieceFrames, clip_->samples - stream_.next);
        const unsigned buffer = device_->TakeStreamBuffer();
        // The stream is not marked as ended, so the next Feed tries again.
        if (!buffer) return;
        if (!device_->Upload(buffer, *clip_, stream_.next, frames)) {
            // Logged once: what is queued plays out, then the voice ends.
            device_->ReturnStreamBuffer(buffer);
            stream_.ended = true;
            return;
        }
        ALuint name = buffer;
        alSourceQueueBuffers(source_, 1, &name);
        stream_.queued.push_back({buffer, stream_.next, frames});
        stream_.next += frames;
        // With loop the next piece is the clip's start, queued right behind its end, so the mixer
        // passes over the seam without a gap.
        if (stream_.next >= clip_->samples) {
            if (loop_)
                stream_.next = 0;
            else
                stream_.ended = true;
        }
    }
}

void AudioVoice::Restart(int64_t position) {
    // Remembered first, since Begin sets the state to Playing.
    const bool paused = state_ == State::Paused;
    Begin(static_cast<double>(position));
    if (paused && source_) {
        alSourcePause(source_);
        state_ = State::Paused;
    }
}

void AudioVoice::DropStream() const {
    if (device_)
        for (const Stream::Piece& piece : stream_.queued) device_->ReturnStreamBuffer(piece.buffer);
    stream_ = {};
}

void AudioVoice::StartScheduled(double lateSeconds) {
    // Skips what should have been heard already: 0.01 s late at pitch 2 and 44100 Hz starts 882
    // samples further in.
    Begin(position_ + lateSeconds * pitch_ * clip_->frequency);
}

void AudioVoice::AdvanceSoftware(double seconds) {
    // In a looped clip of 44100 samples at 44100 Hz, position 43000 advanced by 0.1 s at pitch 1
    // reaches 47410 and wraps to 3310.
    position_ += seconds * pitch_ * clip_->frequency;
    const auto samples = static_cast<double>(clip_->samples);
    if (position_ < samples) return;
    if (loop_)
        position_ = std::fmod(position_, samples);
    else
        Finish();
}

void AudioVoice::Finish() const {
    ReleaseSource();
    state_ = State::Stopped;
    position_ = 0;
}

void AudioVoice::ReleaseSource() const {
    if (!source_) return;
    if (device_) device_->ReleaseSource(source_);
    source_ = 0;
    // Comes after the source has gone back, since the buffers may be returned only when no source
    // holds them.
    DropStream();
}

void AudioVoice::Sync() const {
    // A paused voice is left out: its source stands still and cannot reach the end.
    if (!source_ || state_ != State::Playing) return;
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // A streamed source that stops before its last piece was queued ran dry; Feed starts it again.
    if (state == AL_STOPPED && (!stream_.active || stream_.ended)) Finish();
}

}  // namespace engine
