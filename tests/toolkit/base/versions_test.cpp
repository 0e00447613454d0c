/*
 * Tests the version value type, the engine manager that a startup hook creates, and version
 * requirements looked up by type. A version is ordered by its three numbers but compared for
 * equality with its texts as well. The manager tests follow a platform object through scene loads,
 * frames and destruction. The hook and the current platform are process-wide, so the platform is
 * reset at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "toolkit/base/kestrad_engine.h"
#include "toolkit/base/kestrad_engine_manager.h"
#include "toolkit/base/soft_version.h"

using Kestrad::SoftVersion;

namespace {

TEST(SoftVersion, ComparesByTheThreeNumbersOnly) {
    const struct {
        SoftVersion a, b;
        int expected;
    } cases[] = {
        {{1, 2, 18}, {1, 10, 0}, -1},  // numbers, not text
        {{2, 0, 0}, {1, 65535, 65535}, 1}, {{1, 2, 18, "beta"}, {1, 2, 18}, 0},
        {{1, 2, 18}, {1, 2, 19}, -1},      {{3, 1, 0}, {3, 0, 9}, 1},
    };
    for (const auto& [a, b, expected] : cases) {
        EXPECT_EQ(a.CompareTo(b), expected) << a << " vs " << b;
        EXPECT_EQ(a < b, expected < 0) << a << " < " << b;
        // Swapping the sides must flip the sign, otherwise sorting by this order would be
        // inconsistent.
        EXPECT_EQ(b.CompareTo(a), -expected) << b << " vs " << a;
    }
}

// The tag and the pretty name are optional, and an absent text differs from an empty one even
// though both print the same.
TEST(SoftVersion, EqualityTellsAnAbsentTextFromAnEmptyOne) {
    const SoftVersion plain(1, 2, 18), tagged(1, 2, 18, "rc"), emptyTag(1, 2, 18, ""),
        named(1, 2, 18, "rc", "Gold");
    EXPECT_NE(plain, tagged);
    // Neither is less than the other, yet they are not equal. A std::set or std::map ordered by <
    // would therefore keep only one of the two.
    EXPECT_FALSE(plain < tagged || tagged < plain);
    EXPECT_NE(plain, emptyTag);
    EXPECT_EQ(emptyTag.ToString(), plain.ToString());
    EXPECT_EQ(named, SoftVersion(1, 2, 18, std::string("rc"), std::string("Gold")));
    // Equal values must hash alike, or unordered containers would fail to find them.
    EXPECT_EQ(std::hash<SoftVersion>{}(named), std::hash<SoftVersion>{}(SoftVersion(1, 2, 18, "rc", "Gold")));
    EXPECT_NE(plain.GetHashCode(), emptyTag.GetHashCode());
    EXPECT_EQ(SoftVersion(), SoftVersion::Zero);
}

TEST(SoftVersion, PrintsTagAndPrettyNameWhenNotEmpty) {
    const struct {
        SoftVersion version;
        const char* text;
    } cases[] = {
        {{1, 2, 18}, "1.2.18"},
        {{1, 2, 18, "T", "P"}, "1.2.18-T (P)"},
        {{1, 2, 18, "", ""}, "1.2.18"},
        {{0, 0, 7, std::nullopt, "Zed"}, "0.0.7 (Zed)"},
    };
    // The tag is added as "-T" and the pretty name as " (P)", each on its own condition, so a name
    // without a tag still prints correctly.
    for (const auto& [version, text] : cases) EXPECT_EQ(version.ToString(), text);
}

TEST(SoftVersion, ComparesWithAnArbitraryValue) {
    const SoftVersion v(1, 2, 18);
    EXPECT_EQ(v.CompareTo(std::any(SoftVersion(1, 3, 0))), -1);
    // An empty value or one of another type compares as 0, so 0 here doesn't mean equal. Equals
    // returns false for a foreign type.
    EXPECT_EQ(v.CompareTo(std::any()), 0);
    EXPECT_EQ(v.CompareTo(std::any(42)), 0);
    EXPECT_TRUE(v.Equals(std::any(SoftVersion(1, 2, 18))));
    EXPECT_FALSE(v.Equals(std::any(std::string("1.2.18"))));
}

// Counts the calls that reach the platform, which shows how often it was stepped and closed.
struct CountingPlatform : Kestrad::PlatformManager {
    int updates = 0, closes = 0;
    void Update() override { ++updates; }
    void Close() override { ++closes; }
};

TEST(KestradEngine, TheStartupHookMakesAPersistentObjectThatStepsThePlatform) {
    Kestrad::KestradEngineManager::RegisterStartupHook();
    Kestrad::KestradEngineManager::RegisterStartupHook();  // once per process, however often asked
    auto platform = std::make_shared<CountingPlatform>();
    {
        // The engine lives in an inner block, so it is gone before the shared platform pointer is
        // reset below.
        engine::Engine engine;
        engine.RegisterScene("First", [](engine::Scene&) {});
        engine.RegisterScene("Second", [](engine::Scene&) {});
        // Creates the manager object: the hook was registered before this engine existed, and a
        // single manager shows that registering twice had no further effect.
        engine.LoadSceneNow("First");
        ASSERT_NE(engine.Find("Kestrad Engine"), nullptr);
        EXPECT_EQ(engine.FindObjectsOfType<Kestrad::KestradEngineManager>().size(), 1u);

        engine.Frame(0.016f);  // no platform manager: nothing to step
        Kestrad::KestradEngine::SetCurrentPlatformManager(platform);
        engine.LoadSceneNow("Second");
        // Only the two frames after the platform was set can be counted, hence 2 updates and not
        // 3.
        engine.Frame(0.016f);
        engine.Frame(0.016f);
        ASSERT_NE(engine.Find("Kestrad Engine"), nullptr) << "kept across scene loads";
        EXPECT_EQ(platform->updates, 2);
        EXPECT_EQ(platform->closes, 0);
        engine.DestroyImmediate(*engine.Find("Kestrad Engine"));
        EXPECT_EQ(platform->closes, 1) << "closed when the engine object goes";
    }
    // The static holder would otherwise keep this platform alive and pass it on to later tests.
    Kestrad::KestradEngine::SetCurrentPlatformManager(nullptr);
}

TEST(KestradEngine, VersionRequirementsAreFoundByType) {
    // Local types that serve only as lookup keys. Other is never declared, so its lookup comes
    // back empty.
    struct Record {};
    struct Other {};
    Kestrad::GameVersionRequirementAttribute::Declare(typeid(Record), SoftVersion(1, 1, 0));
    auto found = Kestrad::GameVersionRequirementAttribute::Of(typeid(Record));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->MinimalVersion(), SoftVersion(1, 1, 0));
    EXPECT_FALSE(Kestrad::GameVersionRequirementAttribute::Of(typeid(Other)));
}

}  // namespace
