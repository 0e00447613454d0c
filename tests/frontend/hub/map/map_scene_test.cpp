// The game's map as the hub builds it: eleven worlds of five points and the week's island, every point
// on the road with the icons of its challenge's effects, and a picture without holes wherever the
// camera stands.

#include <algorithm>
#include <set>

#include "challenge/fight/level/challenge_descriptor.h"
#include "data/songs/song_pack.h"
#include "effects/special/special_effect_base.h"
#include "engine/render/screenshot.h"
#include "frontend/hub/map/map_effect_icons.h"
#include "frontend/hub/map/map_point_result.h"
#include "map_fixture.h"
#include "toolkit/text/glob_manager.h"
#include "toolkit/text/text_asset.h"

namespace map_test {
namespace {

// SetUp clears the log, so an error counted here comes from this test's own setup or map. The
// sizes are ASSERTs because the loops below index by them.
TEST_F(MapTest, TheGameMapHoldsElevenWorldsAndTheWeek) {
    OpenGameMap();
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0) << "every sprite of the map exists";
    ASSERT_EQ(Map().MapParts().size(), 11u);
    ASSERT_EQ(Map().MapPoints().size(), 55u);
    ASSERT_EQ(Map().weeklyFreeSongsMapPoints.size(), 5u);
    for (size_t w = 0; w < 11; ++w) {
        EXPECT_EQ(Map().MapParts()[w]->regionId, SongPack::All()[w]->Id);
        EXPECT_EQ(Map().MapParts()[w]->Points().size(), 5u);
    }
    EXPECT_EQ(Map().weeklyFreeSongsMapParts.at(0)->regionId, "weeklyfreesongs");
    // One road: every point at y 0, in number order from left to right, the week's island past the worlds.
    float x = -1000;
    // x is carried from one path to the next, so the first weekly point must lie to the right of
    // Classic point 55. The comparison is strict: two points at the same x fail.
    for (const auto* points : {&Map().classicMapPoints, &Map().weeklyFreeSongsMapPoints})
        for (const auto& point : *points) {
            const Vec3 at = point->GetTransform().Position();
            EXPECT_FLOAT_EQ(at.y, 0);
            EXPECT_GT(at.x, x);
            x = at.x;
        }
    EXPECT_FLOAT_EQ(Marker().GetTransform().Position().y, 0);
}

// Builds the scene itself instead of calling OpenGameMap, because the names need a GlobManager
// holding the region text table, and that one is created before the map.
TEST_F(MapTest, RegionsAndPointsAreNamedInEveryLanguage) {
    using KestradToolbox::Text::Glob;
    Open([](engine::Scene& scene) {
        const auto table = KestradToolbox::Text::TextAsset::Load(ChallengeMapScene::RegionTextTable);
        ASSERT_TRUE(table);
        scene.CreateObject("GlobManager").AddComponent<KestradToolbox::Text::GlobManager>(*table);
        ChallengeMapScene::Build(scene.CreateObject("World"));
    });
    const Glob::Language before = Glob::DefaultLanguage;
    for (const auto language : DataManager::SupportedLanguages) {
        Glob::DefaultLanguage = language;
        // The set takes 11 worlds, the weekly region and 55 challenges, 67 names in all, and a
        // name used twice makes it smaller. A single missing name would enter as "" and leave the
        // size at 67, hence the separate check for the empty string.
        std::set<std::string> names;
        for (const auto* parts : {&Map().classicMapParts, &Map().weeklyFreeSongsMapParts})
            for (const auto& part : *parts) names.insert(part->RegionName());
        for (const auto& point : Map().MapPoints()) names.insert(point->ChallengeName());
        EXPECT_EQ(names.size(), 12u + 55u)
            << "every name found, none twice, in " << static_cast<int>(language);
        EXPECT_EQ(names.count(""), 0u);
    }
    // The default language is static and outlives the test, so the value found at the start is put
    // back.
    Glob::DefaultLanguage = before;
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 0);
}

TEST_F(MapTest, EveryPointShowsTheEffectsOfItsChallenge) {
    OpenGameMap();
    using QUOR::Levels::RpgIsoFight::ChallengeDescriptor;
    int withIcons = 0;
    for (int n = 1; n <= 55; ++n) {
        const auto descriptor = ChallengeDescriptor::GetChallengeDescriptor(n + 4);
        ASSERT_NE(descriptor, nullptr);
        // The kinds are kept once each, in the order they first appear: effects A, B, A give the
        // icons A, B. The order matters because the vectors are compared element by element.
        std::vector<std::string_view> kinds;
        for (const auto& effect : descriptor->SpecialEffects)
            if (std::find(kinds.begin(), kinds.end(), effect->Name()) == kinds.end())
                kinds.push_back(effect->Name());
        std::vector<const engine::Sprite*> expected;
        for (const auto kind : kinds) {
            const engine::Sprite* icon = MapEffectIcons::ForEffect(kind);
            EXPECT_NE(icon, nullptr) << kind << " has no icon";
            expected.push_back(icon);
        }
        EXPECT_EQ(Map().MapPoints()[static_cast<size_t>(n - 1)]->EffectIcons(), expected)
            << "challenge " << n;
        // The weekly points borrow the icons of Classic points 1 to 5. From n = 6 on, the min
        // compares the fifth pair again, which keeps the index within the weekly path.
        EXPECT_EQ(Map().weeklyFreeSongsMapPoints[static_cast<size_t>(std::min(n, 5) - 1)]->EffectIcons(),
                  Map().MapPoints()[static_cast<size_t>(std::min(n, 5) - 1)]->EffectIcons());
        withIcons += expected.empty() ? 0 : 1;
    }
    // Guards against an empty pass: if no challenge had effects, the comparisons above would hold
    // between empty lists and prove nothing.
    EXPECT_GT(withIcons, 0) << "the catalogue gives the challenges effects";
}

// Renders the map with a background colour that stands out and counts the pixels where it is left
// untouched, on a tall and a wide screen along both paths.
TEST_F(MapTest, TheMapCoversTheViewWhereverTheMarkerStands) {
    OpenGameMap();
    Object& cameraObject = Engine().CreateObject("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.backgroundColor = engine::Color(1, 0, 1, 1);  // what shows through a hole
    cameraObject.AddComponent<MapCameraFit>();
    // The camera is tied to the marker, so moving the selection is what moves the view. Of the
    // scene's parts, the map and the marker are handed over and the rest stay null.
    ChallengeMapScene::FollowMarker(camera, {nullptr, &Map(), nullptr, nullptr, &Marker()});
    const char* shots = std::getenv("QUOR_MAP_SHOTS");  // a folder to look at the pictures in
    const struct { int width, height; } screens[] = {{540, 960}, {960, 540}};
    for (const auto& screen : screens) {
        host.Resize(screen.width, screen.height);
        for (const MapPath path : {MapPath::Classic, MapPath::WeeklyFreeSongs}) {
            Data().CurrentMapPath = path;
            const int count = static_cast<int>(Map().CurrentPathMapPoints().size());
            // The strides land on both ends of each path, where the picture is most likely to run
            // out: 0, 3, up to 54 on the 55 Classic points, and 0 and 4 on the five weekly ones.
            for (int i = 0; i < count; i += path == MapPath::Classic ? 3 : 4) {
                Map().GoToChallengeImmediate(i);
                // A jump lands the marker on the next update, so a frame has to run before
                // drawing; otherwise the picture would be taken from the previous stand.
                host.StepFrame();
                host.DrawNow();
                const engine::Image image = engine::Screenshot::Capture();
                ASSERT_EQ(image.width, screen.width);
                int holes = 0;
                // Samples every second pixel in both directions, a quarter of the image, to keep
                // the many captures quick.
                for (int y = 0; y < image.height; y += 2)
                    for (int x = 0; x < image.width; x += 2)
                        if (image.GetPixel(x, y) == engine::Color(1, 0, 1, 1)) ++holes;
                EXPECT_EQ(holes, 0) << screen.width << "x" << screen.height << " at point " << i + 1;
                if (shots)
                    image.Save(fs::path(shots) /
                               (std::to_string(screen.width) + "_" + std::to_string(static_cast<int>(path)) +
                                "_" + std::to_string(i + 1) + ".png"));
            }
        }
    }
}

}  // namespace
}  // namespace map_test
