/*
 * Runs resource lookup, loading and root resolution against real files. The fixture builds a
 * scratch content folder and points QUOR_CONTENT_DIR at it, so the static Resources calls resolve
 * there, and misses are checked through the shared engine log. The root test clears that variable
 * instead, to see which folder is chosen without it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/assets/resources.h"
#include "engine/assets/test_files.h"

using namespace engine;
using namespace testing_files;

namespace {

struct ResourcesTest : ::testing::Test {
    TempFolder content;
    // Must stay declared after content, whose path it reads. Destruction runs in reverse, so the
    // variable is restored before the folder is deleted.
    ScopedEnv root{"QUOR_CONTENT_DIR", content.Path().string()};

    void SetUp() override {
        Log::Clear();
        WriteFile(content / "resources/songs.json", R"([{"Id":"ocean"}])");
        WriteFile(content / "resources/crc.json", "{}");
        WriteFile(content / "resources/ocean.sheet.txt", "sheet");
        WriteFile(content / "resources/ocean.ogg", "clip");
        // The explicit length keeps the zero byte; a plain literal would be cut to "Og", and the
        // byte test needs all five.
        WriteFile(content / "resources/songs-preview/abc.ogg", std::string("Og\0gS", 5));
        WriteFile(content / "outside.txt", "not a resource");
    }
};

}  // namespace

TEST_F(ResourcesTest, FindsAResourceByNameWhateverItsExtension) {
    const struct {
        const char* name;
        std::optional<const char*> file;  // under resources/
    } cases[] = {
        {"songs", "songs.json"},
        {"songs.json", "songs.json"},
        {"songs-preview/abc", "songs-preview/abc.ogg"},
        {"ocean", "ocean.ogg"},  // the single extension wins over "ocean.sheet.txt"
        {"ocean.sheet", "ocean.sheet.txt"},
        {"song", std::nullopt},  // a prefix of "songs" is another name
        {"missing", std::nullopt},
        {"../outside", std::nullopt},
        {"songs-preview", std::nullopt},  // a folder is not a resource
    };
    for (const auto& [name, file] : cases) {
        const auto found = Resources::Find(name);
        if (file) {
            EXPECT_EQ(found, content / "resources" / *file) << name;
        } else {
            // The message dereferences found, which is fine because gtest evaluates it only when
            // the check fails, that is, when a path was returned.
            EXPECT_FALSE(found) << name << " found as " << found->string();
        }
    }
}

TEST_F(ResourcesTest, LoadsTextAndBytesAndNamesWhatIsMissing) {
    EXPECT_EQ(Resources::LoadText("songs"), R"([{"Id":"ocean"}])");
    EXPECT_EQ(Resources::LoadBytes("songs-preview/abc"), (std::vector<std::uint8_t>{'O', 'g', 0, 'g', 'S'}));
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);

    EXPECT_FALSE(Resources::LoadText("TickButton"));
    EXPECT_FALSE(Resources::LoadBytes("songs-preview/zzz"));
    EXPECT_TRUE(Logged(LogLevel::Error, {"TickButton"}));
    EXPECT_TRUE(Logged(LogLevel::Error, {"songs-preview/zzz"}));
}

TEST(ResourcesRoot, IsBesideTheProgramAndNeverTheWorkingFolder) {
    ScopedEnv noOverride("QUOR_CONTENT_DIR", std::nullopt);
    TempFolder elsewhere;
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere.Path());
    const auto root = Resources::ContentRoot();
    // Restored before the checks and before elsewhere is removed, so later tests do not inherit a
    // deleted working folder.
    std::filesystem::current_path(before);

    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    // A program at /x/bin/tests expects /x/content: one step up drops the file name, the next
    // drops its folder.
    EXPECT_EQ(root, program.parent_path().parent_path() / "content");
    EXPECT_EQ(Resources::Path("bundles/song-ocean"), root / "bundles/song-ocean");
}
