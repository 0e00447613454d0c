/*
 * Decides from the context's save, catalogue and run figures whether achievements are reached. The
 * four grade conditions share one path: a helper gathers song ids, then AllHardGradesAtLeast looks
 * up their Hard grades and stops at the first that fails. The other conditions need no helper.
 * Nothing is cached here, so an answer can turn false again when the state behind it changes.
 */
#include "data/achievements/game_achievements.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/stats/stats.h"

namespace {

constexpr std::string_view kCustomSongsAlbum = "customsongs";
constexpr std::string_view kStoryAlbum = "talesofquor";
constexpr std::string_view kExcludedSong = "mountainstage";  // left out of every song condition

// Songs of every album but the custom songs, each once, in catalogue order.
std::vector<std::string_view> CatalogueSongs(const AchievementContext& game) {
    // The views point into the catalogue's own strings, so the list must not outlive the albums or
    // a change to them.
    std::vector<std::string_view> songs;
    for (const CatalogueAlbum& album : game.Albums()) {
        if (album.id == kCustomSongsAlbum) continue;
        for (const std::string& song : album.songIds)
            if (song != kExcludedSong && std::ranges::find(songs, song) == songs.end()) songs.push_back(song);
    }
    return songs;
}

std::vector<std::string_view> StorySongs(const AchievementContext& game) {
    const auto albums = game.Albums();
    const auto story =
        std::ranges::find_if(albums, [](const CatalogueAlbum& a) { return a.id == kStoryAlbum; });
    // Returning an empty list instead would let the story conditions pass, since
    // AllHardGradesAtLeast accepts a list without songs.
    if (story == albums.end())
        throw std::runtime_error("The catalogue has no album \"" + std::string(kStoryAlbum) + "\".");
    std::vector<std::string_view> songs;
    for (const std::string& song : story->songIds)
        if (song != kExcludedSong) songs.push_back(song);
    return songs;
}

// Every song has a Hard grade no worse than `worst`.
bool AllHardGradesAtLeast(const AchievementContext& game, const std::vector<std::string_view>& songs,
                          Grade worst) {
    // With no songs this is true.
    return std::ranges::all_of(songs, [&](std::string_view song) {
        const auto grade = game.HighGrade(song, Difficulty::Hard);
        // The presence test comes first because a song without a Hard score has no grade to
        // dereference. With `worst` at A, S and A pass while B, being larger, fails.
        return grade && *grade <= worst;  // S is 0: better grades are smaller
    });
}

}  // namespace

bool AllStarNewbieAchievement::IsUnlocked(const AchievementContext& game) const {
    return AllHardGradesAtLeast(game, CatalogueSongs(game), Grade::B);
}

bool AllStarTeacherAchievement::IsUnlocked(const AchievementContext& game) const {
    return AllHardGradesAtLeast(game, CatalogueSongs(game), Grade::A);
}

bool MainScoreNewbieAchievement::IsUnlocked(const AchievementContext& game) const {
    // F as the limit lets the lower grades through too, so what counts is that each song has a
    // stored Hard grade.
    return AllHardGradesAtLeast(game, StorySongs(game), Grade::F);
}

bool MainScoreTeacherAchievement::IsUnlocked(const AchievementContext& game) const {
    return AllHardGradesAtLeast(game, StorySongs(game), Grade::A);
}

bool BeBraveAchievement::IsUnlocked(const AchievementContext& game) const {
    return game.RetryCount() > 4;
}

bool YouSuckAchievement::IsUnlocked(const AchievementContext& game) const {
    return game.LoosingInEasyCount() > 4;
}

bool ChallengeDoneAchievement::IsUnlocked(const AchievementContext& game) const {
    return game.ChallengesDoneCount() >= 50;
}

bool DanceDanceAchievement::IsUnlocked(const AchievementContext& game) const {
    const auto seen = game.QuillosDancesSeen();
    // Order and repeats in the seen list do not matter, and other numbers in it are ignored.
    return std::ranges::all_of(
        std::initializer_list<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 9, 10, 11},
        [&](std::int32_t dance) { return std::ranges::find(seen, dance) != seen.end(); });
}

bool SleepingAchievement::IsUnlocked(const AchievementContext& game) const {
    const Stats* stats = game.CurrentStats();
    // Without statistics the answer is false, not an empty level that passes.
    return stats && stats->PerfectCount == 0 && stats->CoolCount == 0 && stats->BadCount == 0;
}

bool SadAchievement::IsUnlocked(const AchievementContext& game) const {
    const Stats* stats = game.CurrentStats();
    // One Cool with no Bad or Miss sums to 1 and passes; one Cool and one Miss sum to 2 and fail.
    return stats && stats->CoolCount + stats->BadCount + stats->MissCount == 1;
}

bool VirusExeAchievement::IsUnlocked(const AchievementContext& game) const {
    const auto unlocked = game.ArcadeSongsUnlocked();
    return std::ranges::find(unlocked, std::string_view("8bitdojo")) != unlocked.end();
}

bool DorvHatesYouAchievement::IsUnlocked(const AchievementContext& game) const {
    return game.DorvHatesYou();
}

bool BlablatorAchievement::IsUnlocked(const AchievementContext&) const {
    return false;
}
