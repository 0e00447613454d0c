/*
 * Checks when achievements unlock, and how the manager passes an unlocked one on. The conditions
 * see the game solely through AchievementContext, so a fake one stands in for save, catalogue and
 * counters, and no real save is touched. Each table row changes a fresh fake game and states the
 * expected answer, which Check compares with IsUnlocked. The later tests use a recording handler
 * to see which notifications get through, and check the limit on the completion value.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/achievements/achievements_manager.h"
#include "data/achievements/game_achievements.h"
#include "data/stats/stats.h"

namespace {

using Kestrad::Achievements::Achievement;
using Kestrad::Achievements::AchievementBool;
using Kestrad::Achievements::AchievementHandler;
using Kestrad::Achievements::AchievementsManager;
using Kestrad::Achievements::ArgumentOutOfRangeError;

// A game whose save, catalogue and counters a test sets directly. Only Hard grades are stored, so a
// condition that reads another difficulty finds nothing.
struct FakeGame : AchievementContext {
    // The transparent comparison lets HighGrade look a song up by string_view without building a
    // string first.
    std::map<std::string, Grade, std::less<>> hardGrades;
    std::vector<std::int32_t> dances;
    std::vector<std::string> arcadeSongs;
    bool dorv = false;
    std::vector<CatalogueAlbum> albums;
    // Empty means that no level has statistics, which the conditions must tell apart from
    // statistics whose counts are zero.
    std::optional<Stats> stats;
    int retries = 0, easyLosses = 0, challengesDone = 0;

    std::optional<Grade> HighGrade(std::string_view song, Difficulty difficulty) const override {
        const auto found = hardGrades.find(song);
        if (difficulty != Difficulty::Hard || found == hardGrades.end()) return std::nullopt;
        return found->second;
    }
    // The spans point into the vectors of this object, so they hold only while the vector is left
    // unchanged.
    std::span<const std::int32_t> QuillosDancesSeen() const override { return dances; }
    std::span<const std::string> ArcadeSongsUnlocked() const override { return arcadeSongs; }
    bool DorvHatesYou() const override { return dorv; }
    std::span<const CatalogueAlbum> Albums() const override { return albums; }
    // Null when there are no statistics; otherwise the pointer stays good until `stats` is reset
    // or the game is destroyed.
    const Stats* CurrentStats() const override { return stats ? &*stats : nullptr; }
    int RetryCount() const override { return retries; }
    int LoosingInEasyCount() const override { return easyLosses; }
    int ChallengesDoneCount() const override { return challengesDone; }
};

// The story album shares "sunrise" with a bonus album; custom songs and "mountainstage" never count.
FakeGame GradedCatalogue() {
    FakeGame game;
    // Neither "mountainstage" nor "homemade" gets a grade below. If a condition counted one of
    // them, the rows that expect true would fail.
    game.albums = {{"talesofquor", {"sunrise", "mountainstage", "harbor"}},
                   {"bonus", {"sunrise", "nightbus"}},
                   {"customsongs", {"homemade"}}};
    // "harbor" at B is the lowest grade here, so the unchanged catalogue passes a limit of B and
    // fails a limit of A. Raising this one song is enough to pass the higher limit.
    game.hardGrades = {{"sunrise", Grade::A}, {"harbor", Grade::B}, {"nightbus", Grade::S}};
    return game;
}

Stats Judged(int perfect, int cool, int bad, int miss) {
    Stats stats;
    stats.PerfectCount = perfect;
    stats.CoolCount = cool;
    stats.BadCount = bad;
    stats.MissCount = miss;
    return stats;
}

// The achievement is held by reference, so it has to outlive the table. The tests declare their
// achievements as locals ahead of the call to Check.
struct Case {
    const char* what;
    const AchievementBool& achievement;
    std::function<void(FakeGame&)> setUp;
    bool expected;
};

// The base game is built again for each row, so what one row sets cannot reach the next. A
// mismatch is reported with the row's text and the remaining rows still run.
void Check(
    const std::vector<Case>& cases, const std::function<FakeGame()>& base = [] { return FakeGame{}; }) {
    for (const auto& [what, achievement, setUp, expected] : cases) {
        FakeGame game = base();
        setUp(game);
        EXPECT_EQ(achievement.IsUnlocked(game), expected) << what;
    }
}

// Sleeping needs statistics without a single hit: misses do not matter, but one Bad is enough to
// lose it. Sad needs exactly one judgement other than Perfect: 20 Perfect and 1 Cool count as 1
// and unlock it, a further Miss makes 2 and does not, and a perfect level gives 0. Without
// statistics both stay locked.
TEST(Achievements, LevelConditionsReadTheCurrentStatistics) {
    const SleepingAchievement sleeping;
    const SadAchievement sad;
    // The statistics are captured by value, because the returned function runs after this call has
    // ended.
    auto with = [](Stats s) { return [s](FakeGame& g) { g.stats = s; }; };
    Check({
        {"sleeping without statistics", sleeping, [](FakeGame&) {}, false},
        {"sleeping, nothing judged", sleeping, with(Judged(0, 0, 0, 0)), true},
        {"sleeping, only misses", sleeping, with(Judged(0, 0, 0, 9)), true},
        {"sleeping, one Bad", sleeping, with(Judged(0, 0, 1, 9)), false},
        {"sad without statistics", sad, [](FakeGame&) {}, false},
        {"sad, perfect level", sad, with(Judged(20, 0, 0, 0)), false},
        {"sad, one Cool", sad, with(Judged(20, 1, 0, 0)), true},
        {"sad, one Bad", sad, with(Judged(20, 0, 1, 0)), true},
        {"sad, one Miss", sad, with(Judged(0, 0, 0, 1)), true},
        {"sad, one Cool and one Miss", sad, with(Judged(20, 1, 0, 1)), false},
    });
}

// The counters unlock on reaching their limit, not on passing it: 5 restarts, 5 losses on Easy, 50
// challenges. The dances need number 11 but not number 8, and their order is free. Rows just below
// a limit guard against a limit that is one off.
TEST(Achievements, SaveAndCounterConditions) {
    const DanceDanceAchievement dances;
    const VirusExeAchievement virus;
    const DorvHatesYouAchievement dorv;
    const BlablatorAchievement blablator;
    const BeBraveAchievement brave;
    const YouSuckAchievement suck;
    const ChallengeDoneAchievement challenges;
    Check({
        {"dances 1 to 11", dances, [](FakeGame& g) { g.dances = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}; }, true},
        {"dances without 8", dances, [](FakeGame& g) { g.dances = {11, 10, 9, 7, 6, 5, 4, 3, 2, 1}; }, true},
        {"dances 1 to 10", dances, [](FakeGame& g) { g.dances = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; }, false},
        {"no dance", dances, [](FakeGame&) {}, false},
        {"8bitdojo unlocked", virus,
         [](FakeGame& g) {
             // The wanted song stands second, so a condition that looks at the first entry alone
             // would fail.
             g.arcadeSongs = {"harbor", "8bitdojo"};
         },
         true},
        {"other songs unlocked", virus, [](FakeGame& g) { g.arcadeSongs = {"harbor"}; }, false},
        {"hidden flag", dorv, [](FakeGame& g) { g.dorv = true; }, true},
        {"no hidden flag", dorv, [](FakeGame&) {}, false},
        {"blablator", blablator,
         [](FakeGame& g) {
             // Conditions that satisfy two other achievements are set on purpose, to show that
             // neither of them unlocks this one.
             g.dorv = true;
             g.retries = 99;
         },
         false},
        {"4 restarts", brave, [](FakeGame& g) { g.retries = 4; }, false},
        {"5 restarts", brave, [](FakeGame& g) { g.retries = 5; }, true},
        {"4 losses on Easy", suck, [](FakeGame& g) { g.easyLosses = 4; }, false},
        {"5 losses on Easy", suck, [](FakeGame& g) { g.easyLosses = 5; }, true},
        {"49 challenges", challenges, [](FakeGame& g) { g.challengesDone = 49; }, false},
        {"50 challenges", challenges, [](FakeGame& g) { g.challengesDone = 50; }, true},
    });
}

// For the whole catalogue the limits are B for the newbie and A for the teacher. For the story
// album the newbie needs just some grade on each song, so even F will do, while the teacher again
// needs A. A missing grade fails the condition, unless the song lies outside the albums it looks
// at.
TEST(Achievements, SongConditionsReadHardGradesOfTheCatalogue) {
    const AllStarNewbieAchievement allNewbie;
    const AllStarTeacherAchievement allTeacher;
    const MainScoreNewbieAchievement mainNewbie;
    const MainScoreTeacherAchievement mainTeacher;
    // Sets the song's grade or replaces the one from the base catalogue. Its counterpart below
    // erases the entry, so that HighGrade answers with nothing, as for a song not played on Hard.
    auto grade = [](const char* song, Grade g) { return [=](FakeGame& game) { game.hardGrades[song] = g; }; };
    auto ungraded = [](const char* song) { return [=](FakeGame& game) { game.hardGrades.erase(song); }; };
    Check(
        {
            {"all stars at B or better", allNewbie, [](FakeGame&) {}, true},
            {"one song at C", allNewbie, grade("harbor", Grade::C), false},
            {"one song never played on Hard", allNewbie, ungraded("nightbus"), false},
            {"a B is not a teacher's grade", allTeacher, [](FakeGame&) {}, false},
            {"all at A or better", allTeacher, grade("harbor", Grade::A), true},
            {"story songs all graded", mainNewbie, grade("harbor", Grade::F), true},
            {"a bonus song does not count for the story", mainNewbie, ungraded("nightbus"), true},
            {"a story song without a grade", mainNewbie, ungraded("harbor"), false},
            {"story at B", mainTeacher, [](FakeGame&) {}, false},
            {"story at A or better", mainTeacher, grade("harbor", Grade::S), true},
        },
        GradedCatalogue);

    FakeGame noStory = GradedCatalogue();
    // The story album is the first entry. Without it the two story conditions throw instead of
    // answering false, so a broken catalogue is not mistaken for a player who has not finished.
    noStory.albums.erase(noStory.albums.begin());
    EXPECT_THROW(mainNewbie.IsUnlocked(noStory), std::runtime_error);
    EXPECT_THROW(mainTeacher.IsUnlocked(noStory), std::runtime_error);
}

// The id is copied into a string, because the view passed in need not outlast the call.
struct RecordingHandler : AchievementHandler {
    std::vector<std::pair<std::string, int>> calls;  // id, completion value
    void UpdateCompletion(std::string_view id, const Achievement& achievement) override {
        calls.emplace_back(std::string(id), achievement.MaxValue());
    }
};

// Registration and handler are separate conditions, and a notification needs both. The handler may
// be set after the achievement is registered. An update made before there was a handler is
// dropped, not kept for later, which is why the list is still empty after the handler is set.
TEST(AchievementsManager, NotifiesOnlyRegisteredAchievementsThroughAHandler) {
    AchievementsManager manager;
    EXPECT_EQ(manager.Handler(), nullptr);
    EXPECT_TRUE(manager.AllAchievements().empty());
    manager.Register<SadAchievement>();
    manager.UpdateCompletion<SadAchievement>();  // no handler: nothing to tell

    auto handler = std::make_shared<RecordingHandler>();
    manager.SetHandler(handler);
    manager.UpdateCompletion<BeBraveAchievement>();  // not registered
    EXPECT_TRUE(handler->calls.empty());

    manager.UpdateCompletion<SadAchievement>();
    ASSERT_EQ(handler->calls.size(), 1u);
    // The value 1 is the completion value an achievement has when nobody has set another.
    EXPECT_EQ(handler->calls[0], (std::pair<std::string, int>{"sad", 1}));
}

TEST(Achievement, RefusesAZeroCompletionValue) {
    BlablatorAchievement achievement;
    EXPECT_EQ(achievement.MaxValue(), 1);
    achievement.SetMaxValue(40);
    EXPECT_EQ(achievement.MaxValue(), 40);
    try {
        // Zero has to be refused before it is stored: the last check of the test still finds the
        // 40 set above.
        achievement.SetMaxValue(0);
        FAIL() << "0 accepted";
    } catch (const ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.paramName, "MaxValue");
        EXPECT_STREQ(e.what(), "Value must be greater than 0.");
    }
    EXPECT_EQ(achievement.MaxValue(), 40);
}

}  // namespace
