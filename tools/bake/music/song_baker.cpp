/*
 * Takes score text to Ogg clips, sheet text and a packed bundle. A song is read, arranged and
 * given its sheet by PlanSong, then rendered, levelled, encoded and bundled by BakeSong; a sound
 * goes from Read through RenderScore to one encoded clip. A step that fails adds to the caller's
 * diagnostics and ends the bake with no result. Sample buffers are interleaved stereo, so a frame
 * takes two floats.
 */
#include "bake/music/song_baker.h"

#include <xxhash.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "bake/music/bundle.h"
#include "bake/music/ogg.h"
#include "bake/music/timeline.h"

namespace bake::music {
namespace {

std::string Stem(const std::string& file) {
    return std::filesystem::path(file).stem().string();
}

// Rounds to the nearest frame: 4 beats at tempo 120 last 2 s, which makes 2 * kSampleRate frames.
int64_t BeatsToFrames(double beats, double tempo) {
    return std::llround(beats * 60.0 / tempo * kSampleRate);
}

std::optional<Score> Read(std::string_view text, const std::string& file, ScoreKind kind,
                          Diagnostics& errors) {
    std::optional<Score> score = ParseScore(text, file, errors);
    if (!score) return std::nullopt;
    const char* word = kind == ScoreKind::Song ? "song" : "sound";
    if (score->kind != kind) {
        errors.push_back({file, score->idLine,
                          fmt::format("this folder holds {}s: the score must start with '{} {}'", word, word,
                                      Stem(file))});
        return std::nullopt;
    }
    if (score->id != Stem(file)) {
        errors.push_back(
            {file, score->idLine,
             fmt::format("the {} is named '{}' but its file '{}'", word, score->id, Stem(file))});
        return std::nullopt;
    }
    return score;
}

// The stretch of the song the hub plays as its preview, faded in and out.
std::vector<float> PreviewOf(const SongPlan& plan, const StereoBuffer& song) {
    const Score& score = plan.score;
    const std::string& wanted = !score.preview.empty()              ? score.preview
                                : plan.timeline.sections.size() > 1 ? plan.timeline.sections[1].name
                                                                    : plan.timeline.sections.front().name;
    // Stays 0 when no placed section has the wanted name, so the preview then opens with the song.
    // A section that plays several times is taken at its first place.
    double beat = 0;
    for (const SectionSpan& span : plan.timeline.sections)
        if (span.name == wanted) {
            beat = span.begin;
            break;
        }
    // Clamping the start to the song's end keeps the length below from going negative; a late
    // start just gives a shorter clip.
    const int64_t begin = std::min(BeatsToFrames(beat, score.tempo), song.Frames());
    const int64_t length =
        std::min<int64_t>(static_cast<int64_t>(kPreviewSeconds * kSampleRate), song.Frames() - begin);
    std::vector<float> clip(song.samples.begin() + 2 * begin, song.samples.begin() + 2 * (begin + length));
    const int64_t fadeIn = kSampleRate / 4, fadeOut = 5 * kSampleRate / 2;
    // The lowest of the two ramps and 1 wins, so a clip shorter than both fades together still
    // starts at zero and ends close to it.
    for (int64_t i = 0; i < length; ++i) {
        const double gain =
            std::min({1.0, static_cast<double>(i) / fadeIn, static_cast<double>(length - i) / fadeOut});
        clip[2 * i] = static_cast<float>(clip[2 * i] * gain);
        clip[2 * i + 1] = static_cast<float>(clip[2 * i + 1] * gain);
    }
    return clip;
}

}  // namespace

std::uint64_t SeedOf(std::string_view id) {
    return XXH3_64bits(id.data(), id.size());
}

std::optional<SongPlan> PlanSong(std::string_view text, const std::string& file, Diagnostics& errors) {
    std::optional<Score> score = Read(text, file, ScoreKind::Song, errors);
    if (!score) return std::nullopt;
    // The list may already hold problems from earlier calls, so only growth past this count means
    // that Arrange failed.
    const size_t before = errors.size();
    SongPlan plan;
    plan.timeline = Arrange(*score, errors);
    if (errors.size() > before) return std::nullopt;
    const double seconds = plan.timeline.beats * 60.0 / score->tempo + score->tail;
    // Set before MakeSheet, because ClipSeconds is worked out from this count. 128 beats at tempo
    // 120 with a 2 s tail make 66 s.
    plan.frames = std::llround(seconds * kSampleRate);
    plan.sheet = MakeSheet(*score, plan.timeline, plan.ClipSeconds());
    plan.score = std::move(*score);
    return plan;
}

std::optional<StereoBuffer> RenderScore(const Score& score, Diagnostics& errors) {
    const size_t before = errors.size();
    // A loop is rendered twice in a row. The second pass starts with the releases and echoes of
    // the first still sounding, and it alone is kept below, so its end runs on into its start.
    const int passes = score.loop ? 2 : 1;
    Timeline timeline = Arrange(score, errors, passes);
    if (errors.size() > before) return std::nullopt;
    // Drops notes that start at the cut or later; the 1e-9 also catches one that rounding puts
    // just before it. Notes begun earlier still ring on.
    if (score.length)
        std::erase_if(timeline.notes,
                      [&](const NoteEvent& note) { return note.beat >= *score.length - 1e-9; });
    const int64_t pass = BeatsToFrames(score.length.value_or(score.ArrangementBeats()), score.tempo);
    const int64_t frames = score.loop ? 2 * pass : pass + std::llround(score.tail * kSampleRate);
    StereoBuffer buffer = Render(score, timeline, kSampleRate, SeedOf(score.id), frames);
    if (score.loop) buffer.samples.erase(buffer.samples.begin(), buffer.samples.begin() + 2 * pass);
    Normalise(buffer, score.peakNormalise, score.level);
    return buffer;
}

std::optional<BakedSong> BakeSong(std::string_view text, const std::string& file,
                                  const std::string& fingerprint, Diagnostics& errors) {
    std::optional<SongPlan> plan = PlanSong(text, file, errors);
    if (!plan) return std::nullopt;
    BakedSong baked;
    // Refers into the plan, so the plan may be moved into the result only after the last use of
    // this name.
    const Score& score = plan->score;
    StereoBuffer audio = Render(score, plan->timeline, kSampleRate, SeedOf(score.id), plan->frames);
    Normalise(audio, false, score.level);
    // The low 32 bits of the seed. The preview takes the next number, so that the two streams of a
    // song differ.
    const auto serial = static_cast<std::uint32_t>(SeedOf(score.id));
    std::string error;
    baked.ogg = EncodeOgg(audio.samples, 2, kSampleRate, kSongQuality, serial, error);
    if (baked.ogg.empty()) {
        errors.push_back({file, 0, "cannot encode the audio: " + error});
        return std::nullopt;
    }
    baked.preview = EncodeOgg(PreviewOf(*plan, audio), 2, kSampleRate, kPreviewQuality, serial + 1, error);
    if (baked.preview.empty()) {
        errors.push_back({file, 0, "cannot encode the preview: " + error});
        return std::nullopt;
    }
    baked.sheetText = WriteSheet(plan->sheet);
    baked.bundle =
        MakeBundle({{score.id + ".sheet.txt", {baked.sheetText.begin(), baked.sheetText.end()}, true},
                    {score.id + ".ogg", baked.ogg, false}},
                   fingerprint, error);
    if (baked.bundle.empty()) {
        errors.push_back({file, 0, "cannot pack the bundle: " + error});
        return std::nullopt;
    }
    baked.plan = std::move(*plan);
    return baked;
}

// Unlike BakeSong, this goes through RenderScore, which honours the score's loop, length and
// peakNormalise.
std::optional<std::vector<std::uint8_t>> BakeSound(std::string_view text, const std::string& file,
                                                   Diagnostics& errors) {
    std::optional<Score> score = Read(text, file, ScoreKind::Sound, errors);
    if (!score) return std::nullopt;
    std::optional<StereoBuffer> audio = RenderScore(*score, errors);
    if (!audio) return std::nullopt;
    std::string error;
    std::vector<std::uint8_t> ogg = EncodeOgg(audio->samples, 2, kSampleRate, kSongQuality,
                                              static_cast<std::uint32_t>(SeedOf(score->id)), error);
    if (ogg.empty()) {
        errors.push_back({file, 0, "cannot encode the sound: " + error});
        return std::nullopt;
    }
    return ogg;
}

}  // namespace bake::music
