#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "data/saves/save_fixture.h"

using namespace saves_test;

namespace {

using SaveRobustnessTest = SaveTest;

// A save of some size (about 20 KB), so that writing it takes a while.
constexpr int kSongs = 300;

QuorGameSave BigSave(std::int32_t marker) {
    QuorGameSave save;
    for (int song = 0; song < kSongs; ++song)
        save.RegisterScore("song-" + std::to_string(song), Difficulty::Normal, song / double(kSongs),
                           Grade::B);
    save.QuillosDancesSeen = {marker};
    return save;
}

bool StartsWithAFixedMessage(const std::string& message) {
    for (const char* fixed :
         {SaveFormatError::EndOfData, SaveFormatError::NegativeLength, SaveFormatError::NotJson,
          SaveFormatError::NoObject, SaveFormatError::WrongKind})
        if (message.rfind(fixed, 0) == 0) return true;
    return false;
}

}  // namespace

// Child processes save in a loop, numbering their saves, and are killed at random moments until 200 saves
// have been made; after each kill the folder must hold a whole save, the last one made or an older one.
TEST_F(SaveRobustnessTest, AProcessKilledWhileSavingLeavesALoadableSave) {
    *manager.Current = BigSave(0);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i) manager.SaveAuto().Wait();
    const auto oneSave = (std::chrono::steady_clock::now() - start) / 3;

    constexpr std::int32_t kSaves = 200;
    // A kill lands somewhere in the next two dozen saves: the test takes a few hundred saves' time however
    // fast the machine is.
    const auto window =
        std::max<std::chrono::steady_clock::duration>(oneSave * 25, std::chrono::milliseconds(5));
    std::mt19937 random(12345);
    std::int32_t saved = 0;  // the number of the last save found whole
    int kills = 0;
    for (int round = 0; saved < kSaves && round < 200; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (std::int32_t next = saved + 1; next <= kSaves; ++next) {
                manager.Current->QuillosDancesSeen = {next};
                if (manager.SaveAuto().Failed()) ::_exit(2);
            }
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::uniform_int_distribution<std::int64_t>(0, window.count())(random) *
                                    std::chrono::steady_clock::duration(1));
        kills += ::kill(child, SIGKILL) == 0;
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "the child could not save";

        Manager reader;
        SetUpManager(reader, folder.Path());
        ASSERT_TRUE(reader.ExistsAuto().Get()) << "round " << round;
        const Task<> load = reader.LoadAuto();
        ASSERT_FALSE(load.Failed()) << "round " << round << ": " << DescribeError(load.Error());
        ASSERT_EQ(reader.Current->ArcadeStats.size(), static_cast<size_t>(kSongs));
        ASSERT_EQ(reader.Current->QuillosDancesSeen.size(), 1u);
        const std::int32_t seen = reader.Current->QuillosDancesSeen[0];
        ASSERT_GE(seen, saved) << "round " << round << " went back";
        ASSERT_LE(seen, kSaves);
        saved = seen;
    }
    EXPECT_EQ(saved, kSaves);
    EXPECT_GT(kills, 5);
}

// Damaged blobs are format errors with the fixed messages, never a crash; a failed read keeps the language.
TEST_F(SaveRobustnessTest, MutatedBlobsGiveErrorsNeverACrash) {
    QuorGameSave save;
    save.RegisterScore("mountainstage", Difficulty::Hard, 0.97, Grade::S);
    save.ChallengeStats[12] = LevelValidation(Difficulty::Normal);
    save.ArcadeSongsUnlocked = {"ocean", "日本"};
    save.QuillosDancesSeen = {1, 2};
    save.StoryOutroToPlay = "Outro";
    save.Preferences.SetLanguage(Language::Japanese);
    const Bytes original = manager.GetBytesFromObject<QuorGameSave>(&save);

    const std::string_view tokens[] = {"{", "}",    "[",  "]",     "\"",   ":",
                                       ",", "null", "-1", "1e400", "\xFF", "\\u"};
    std::mt19937 random(2024);
    const auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    int failures = 0, successes = 0;
    for (int i = 0; i < 3000; ++i) {
        Bytes blob = original;
        for (int edits = 1 + static_cast<int>(pick(3)); edits > 0 && !blob.empty(); --edits) {
            const size_t at = pick(blob.size());
            switch (pick(5)) {
                case 0:
                    blob[at] ^= static_cast<std::uint8_t>(1u << pick(8));
                    break;
                case 1:
                    blob[at] = static_cast<std::uint8_t>(pick(256));
                    break;
                case 2:
                    blob.resize(at);
                    break;
                case 3:
                    blob.erase(blob.begin() + static_cast<std::ptrdiff_t>(at));
                    break;
                default: {
                    const auto token = tokens[pick(std::size(tokens))];
                    blob.insert(blob.begin() + static_cast<std::ptrdiff_t>(at), token.begin(), token.end());
                }
            }
        }
        KestradToolbox::Text::Glob::DefaultLanguage = Language::Spanish;
        try {
            (void)manager.GetObjectFromBytes<QuorGameSave>(blob);
            ++successes;
        } catch (const SaveFormatError& error) {
            ++failures;
            ASSERT_TRUE(StartsWithAFixedMessage(error.what())) << error.what();
            ASSERT_EQ(KestradToolbox::Text::Glob::DefaultLanguage, Language::Spanish) << error.what();
        }
    }
    EXPECT_GT(failures, 1000);
    EXPECT_GT(successes, 0);
}
