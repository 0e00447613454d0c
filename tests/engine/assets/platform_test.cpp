/*
 * Checks the services around the game: the data folder, whole-file reading and writing, the device
 * id, the language, haptics and analytics. The fixture points QUOR_DATA_DIR at a fresh temporary
 * folder, so everything stored by name ends up there and can be read back directly.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/analytics.h"
#include "engine/assets/haptics.h"
#include "engine/assets/platform.h"
#include "engine/assets/test_files.h"

using namespace engine;
using namespace testing_files;
namespace fs = std::filesystem;

namespace {

struct PlatformTest : ::testing::Test {
    // The order of these members matters: data is built from folder and dataDir from data. They
    // are destroyed in reverse, so the variable is dealt with before the folder.
    TempFolder folder;
    fs::path data = folder / "user";
    ScopedEnv dataDir{"QUOR_DATA_DIR", data.string()};
    void SetUp() override { Log::Clear(); }
};

}  // namespace

TEST_F(PlatformTest, TheDataFolderComesFromTheEnvironmentAndIsCreated) {
    // The environment variable wins over the host's choice, which counts only while the variable
    // is unset.
    Platform::SetDataFolder(folder / "chosen by the host");
    EXPECT_EQ(Platform::DataFolder(), data);
    EXPECT_TRUE(fs::is_directory(data));
    {
        ScopedEnv unset("QUOR_DATA_DIR", std::nullopt);
        EXPECT_EQ(Platform::DataFolder(), folder / "chosen by the host");
    }
    // The choice is static, so it is cleared for the tests that follow.
    Platform::SetDataFolder({});
}

TEST_F(PlatformTest, WholeFilesRoundTripAndReplaceEarlierContent) {
    const fs::path file = data / "saves/auto.sav";
    // The "saves" folder does not exist yet; writing creates it.
    ASSERT_TRUE(Platform::WriteText(file, "a long first version"));
    // Shorter content over longer: nothing of the old text may remain after the six bytes, and the
    // zeros among them must survive.
    ASSERT_TRUE(Platform::WriteBytes(file, std::vector<std::uint8_t>{1, 0, 2, 0, 18, 0}));
    EXPECT_EQ(Platform::ReadBytes(file).data, (std::vector<std::uint8_t>{1, 0, 2, 0, 18, 0}));
    ASSERT_TRUE(Platform::WriteText(file, "short"));
    EXPECT_EQ(Platform::ReadText(file).data, "short");
    EXPECT_EQ(Platform::List(data / "saves"), (std::vector<fs::path>{file}));  // no temporary file left

    const auto missing = Platform::ReadText(data / "local.pref");
    // Failure is reported in the result, with the file's name in the error.
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("local.pref"), std::string::npos) << missing.error;
    EXPECT_FALSE(Platform::ReadText(data / "saves"));  // a folder
}

TEST_F(PlatformTest, AFailedWriteLeavesTheOldFileWhole) {
    const fs::path file = data / "auto.sav";
    ASSERT_TRUE(Platform::WriteText(file, "the old save"));
    // The temporary file cannot be created where a folder stands in its way.
    fs::path temp = file;
    temp += ".tmp";
    // WriteFile makes "auto.sav.tmp" a folder with something in it, so it cannot simply be
    // replaced by a file.
    WriteFile(temp / "blocker", "");

    const auto status = Platform::WriteText(file, "the new save");
    EXPECT_FALSE(status);
    EXPECT_NE(status.error.find("auto.sav"), std::string::npos) << status.error;
    // New content goes to the temporary file first, so a failure at that point has not touched the
    // save.
    EXPECT_EQ(ReadFile(file), "the old save");
}

TEST_F(PlatformTest, FoldersAreListedTestedCreatedAndRemoved) {
    ASSERT_TRUE(Platform::CreateDirectories(data / "b/deep"));
    WriteFile(data / "c.txt", "");
    WriteFile(data / "a.txt", "");
    // Sorted by name with files and folders mixed, and one level only: "b/deep" is not listed.
    EXPECT_EQ(Platform::List(data), (std::vector<fs::path>{data / "a.txt", data / "b", data / "c.txt"}));
    EXPECT_TRUE(Platform::IsDirectory(data / "b") && !Platform::IsFile(data / "b"));
    EXPECT_TRUE(Platform::IsFile(data / "a.txt") && !Platform::IsDirectory(data / "a.txt"));
    EXPECT_FALSE(Platform::CreateDirectories(data / "a.txt/sub"));

    // "b" still holds "deep", so Remove takes a folder with its contents.
    ASSERT_TRUE(Platform::Remove(data / "b"));
    EXPECT_FALSE(Platform::Exists(data / "b"));
    // Removing what is not there counts as success, since the result is the same.
    EXPECT_TRUE(Platform::Remove(data / "never there"));
    EXPECT_TRUE(Platform::List(data / "never there").empty());
}

TEST_F(PlatformTest, TheDeviceIdIsMadeOnceThenKept) {
    const std::string id = Platform::DeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(Platform::DeviceId(), id);
    // The file ends in a newline that is not part of the id.
    EXPECT_EQ(ReadFile(data / "device-id"), id + "\n");

    // The id belongs to the data folder: another folder gives another id, even within the same
    // run.
    ScopedEnv otherUser("QUOR_DATA_DIR", (folder / "other").string());
    EXPECT_NE(Platform::DeviceId(), id);
    // Text that is not a valid id is replaced by a new one, which is then kept like the first.
    WriteFile(folder / "other/device-id", "spoilt");
    const std::string remade = Platform::DeviceId();
    EXPECT_EQ(remade.size(), 32u);
    EXPECT_EQ(Platform::DeviceId(), remade);
}

TEST_F(PlatformTest, TheSystemLanguageIsTheLocalesLanguageCode) {
    // These variables take precedence over LANG in the usual locale rules, so a value from the
    // machine running the test would hide the cases below.
    ScopedEnv language("LANGUAGE", std::nullopt), all("LC_ALL", std::nullopt),
        messages("LC_MESSAGES", std::nullopt);
    const struct {
        const char* lang;
        const char* expected;
    } cases[] = {{"fr_FR.UTF-8", "fr"}, {"pt_BR", "pt"}, {"ja_JP.UTF-8", "ja"}, {"C", "en"}, {"", "en"}};
    for (const auto& [lang, expected] : cases) {
        ScopedEnv env("LANG", lang);
        EXPECT_EQ(Platform::SystemLanguage(), expected) << lang;
    }
}

TEST_F(PlatformTest, DescribesTheDevice) {
    EXPECT_FALSE(Platform::DeviceModel().empty());
    EXPECT_TRUE(Platform::OperatingSystem().starts_with("Linux")) << Platform::OperatingSystem();
    EXPECT_EQ(Platform::PlatformFolderName(), "Linux");
}

TEST_F(PlatformTest, HapticPulsesAreCountedAndLogged) {
    // The counts are static, so pulses from earlier tests would otherwise be added in.
    Haptics::ResetCounts();
    Haptics::Selection();
    Haptics::MediumImpact();
    Haptics::MediumImpact();
    EXPECT_EQ(Haptics::Count(HapticPulse::Selection), 1);
    EXPECT_EQ(Haptics::Count(HapticPulse::LightImpact), 0);
    EXPECT_EQ(Haptics::Count(HapticPulse::MediumImpact), 2);
    EXPECT_TRUE(Logged(LogLevel::Info, {"medium impact"}));
}

TEST_F(PlatformTest, AnalyticsEventsAreAppendedAsJsonLines) {
    // Both events go to the same file, one line each, so the second must not replace the first.
    ASSERT_TRUE(Analytics::CustomEvent("levelCompleted", {{"songId", "ocean"}, {"scoreRatio", 0.75}}));
    ASSERT_TRUE(Analytics::CustomEvent("levelCompleted", {{"combo", 12}, {"fullCombo", false}}));

    std::istringstream lines(ReadFile(data / "analytics.log"));
    std::vector<nlohmann::json> events;
    // Parsing line by line fails if an event is ever spread over several lines.
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "levelCompleted");
    EXPECT_EQ(events[0]["data"], (nlohmann::json{{"songId", "ocean"}, {"scoreRatio", 0.75}}));
    EXPECT_EQ(events[1]["data"], (nlohmann::json{{"combo", 12}, {"fullCombo", false}}));
    // Each line also carries a time; only its type is checked, since the value changes from run to
    // run.
    EXPECT_TRUE(events[1]["time"].is_number());

    fs::remove(data / "analytics.log");
    // A folder in the log's place cannot be opened for appending, which forces the failure.
    fs::create_directories(data / "analytics.log");
    const auto status = Analytics::CustomEvent("levelCompleted", {});
    EXPECT_FALSE(status);
    EXPECT_NE(status.error.find("analytics.log"), std::string::npos) << status.error;
}
