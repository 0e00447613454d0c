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
// A child reports each save it finished through a pipe; the parent lets it finish a random number of them,
// then kills it at a random moment of the next one.
TEST_F(SaveRobustnessTest, AProcessKilledWhileSavingLeavesALoadableSave) {
    using Clock = std::chrono::steady_clock;
    *manager.Current = BigSave(0);
    manager.SaveAuto().Wait();

    constexpr std::int32_t kSaves = 200;
    std::mt19937 random(12345);
    std::int32_t saved = 0;  // the number of the last save found whole
    int rounds = 0;
    for (; saved < kSaves && rounds < 100; ++rounds) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            for (std::int32_t next = saved + 1; next <= kSaves; ++next) {
                manager.Current->QuillosDancesSeen = {next};
                if (manager.SaveAuto().Failed()) ::_exit(2);
                if (::write(pipe[1], "s", 1) != 1) ::_exit(3);
            }
            ::_exit(0);
        }
        ::close(pipe[1]);
        const int finish = std::uniform_int_distribution<int>(0, 20)(random);
        auto last = Clock::now();
        Clock::duration oneSave = std::chrono::milliseconds(5);
        char report;
        int done = 0;  // saves the child reported finished
        for (; done < finish && ::read(pipe[0], &report, 1) == 1; ++done) {
            oneSave = Clock::now() - last;
            last = Clock::now();
        }
        std::this_thread::sleep_for(std::uniform_real_distribution<double>(0, 1.5)(random) * oneSave);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipe[0]);
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "the child could not save";

        Manager reader;
        SetUpManager(reader, folder.Path());
        ASSERT_TRUE(reader.ExistsAuto().Get()) << "round " << rounds;
        const Task<> load = reader.LoadAuto();
        ASSERT_FALSE(load.Failed()) << "round " << rounds << ": " << DescribeError(load.Error());
        ASSERT_EQ(reader.Current->ArcadeStats.size(), static_cast<size_t>(kSongs));
        ASSERT_EQ(reader.Current->QuillosDancesSeen.size(), 1u);
        const std::int32_t seen = reader.Current->QuillosDancesSeen[0];
        ASSERT_GE(seen, saved + done) << "round " << rounds << " lost a finished save";
        ASSERT_LE(seen, kSaves);
        saved = seen;
    }
    EXPECT_EQ(saved, kSaves);
    EXPECT_GT(rounds, 10);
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
