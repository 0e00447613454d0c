#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "backgrounds_fixture.h"

namespace backgrounds_test {
namespace {

// Records the spawner's newest piece every frame it changes.
struct Spawned {
    std::vector<engine::Object*> pieces;
    std::vector<float> x;  // world x when first seen
    void Note(const BackgroundSpawner& spawner) {
        engine::Object* piece = spawner.Current();
        if (piece &&
            (pieces.empty() || pieces.back() != piece || x.back() != piece->GetTransform().Position().x)) {
            pieces.push_back(piece);
            x.push_back(piece->GetTransform().Position().x);
        }
    }
    std::string Names() const {
        std::string out;
        for (const engine::Object* p : pieces) out += p->name;
        return out;
    }
};

struct SpawnersTest : BackgroundsTest {
    Spawned spawned;
    // Far left of the decor, so that the first frame makes only the first piece.
    SpawnersTest() { MoveCameraTo(-100); }

    template <typename S>
    S& Spawner(std::vector<engine::Object*> templates) {
        engine::Object& object = engine.CreateObject("Spawner");
        S& spawner = object.AddComponent<S>();
        for (engine::Object* t : templates) spawner.toCreate.emplace_back(*t);
        return spawner;
    }
    void TravelNoting(const BackgroundSpawner& spawner, float x) {
        spawned.Note(spawner);
        while (CameraX() < x) {
            MoveCameraTo(std::min(x, CameraX() + 0.25f));
            Frame();
            spawned.Note(spawner);
        }
    }
};

// Edge to edge without a distance range, plus the creation space; the next piece comes once the camera's
// x plus 0.6 of its width reaches the newest piece's left edge.
TEST_F(SpawnersTest, CopiesGoEdgeToEdgeAndComeWhenTheViewNearsTheNewestLeftEdge) {
    engine::Object& a = Template("A", 2);
    engine::Object& b = Template("B", 4);
    auto& spawner = Spawner<ConstantBackgroundUpdater>({&a, &b});
    spawner.fixedList = true;
    spawner.creationSpace = 0.5f;
    Frame();
    spawned.Note(spawner);
    ASSERT_EQ(spawned.pieces.size(), 1u);
    EXPECT_EQ(spawned.x[0], 0) << "no range: the first piece is not shifted";
    EXPECT_TRUE(spawned.pieces[0]->ActiveSelf()) << "a copy of an inactive template shows";
    EXPECT_EQ(spawned.pieces[0]->Parent(), &spawner.GetObject());

    std::vector<float> madeAt;  // camera x when each piece after the first came
    while (CameraX() < 40) {
        MoveCameraTo(CameraX() + 0.1f);
        Frame();
        const size_t before = spawned.pieces.size();
        spawned.Note(spawner);
        if (spawned.pieces.size() > before) madeAt.push_back(CameraX());
    }
    ASSERT_GE(spawned.pieces.size(), 8u);
    EXPECT_EQ(spawned.Names().substr(0, 6), "ABABAB");
    for (size_t i = 1; i < spawned.pieces.size(); ++i) {
        const float previousRight = spawned.x[i - 1] + (spawned.pieces[i - 1]->name == "A" ? 1.f : 2.f);
        const float left = spawned.x[i] - (spawned.pieces[i]->name == "A" ? 1.f : 2.f);
        EXPECT_NEAR(left - previousRight, 0.5f, 1e-4f) << "piece " << i;
    }
    // Each came in the first frame (0.1 apart) in which the view and its margin reached the left edge of
    // the one before.
    for (size_t i = 0; i + 1 < spawned.pieces.size(); ++i) {
        const float left = spawned.x[i] - (spawned.pieces[i]->name == "A" ? 1.f : 2.f);
        EXPECT_GE(madeAt[i], left - 0.6f * 19.2f - 1e-4f) << "piece " << i + 1;
        EXPECT_LT(madeAt[i], left - 0.6f * 19.2f + 0.1f) << "piece " << i + 1;
    }
}

TEST_F(SpawnersTest, DistancesFromARangeAreDrawnInIt) {
    engine::Object& a = Template("A", 1);
    auto& spawner = Spawner<ConstantBackgroundUpdater>({&a});
    spawner.minDistance = 1;
    spawner.maxDistance = 3;
    spawner.creationSpace = 0.25f;
    Frame();
    TravelNoting(spawner, 60);
    ASSERT_GE(spawned.pieces.size(), 20u);
    EXPECT_LE(std::abs(spawned.x[0]), 1.f) << "the first piece moves by at most half the range";
    float shortest = 10, longest = 0;
    for (size_t i = 1; i < spawned.x.size(); ++i) {
        const float d = spawned.x[i] - spawned.x[i - 1];
        shortest = std::min(shortest, d);
        longest = std::max(longest, d);
    }
    EXPECT_GE(shortest, 1.25f - 1e-4f);
    EXPECT_LE(longest, 3.25f + 1e-4f);
    EXPECT_GT(longest - shortest, 1) << "the distances are drawn, not fixed";
}

// A fixed list cycles 0, 1, 2, 0...; a forced template comes next and the cycle still moves on.
TEST_F(SpawnersTest, PooledPiecesFollowTheListAndAForcedTemplateComesNext) {
    engine::Object& a = Template("A", 1, true);
    engine::Object& b = Template("B", 1, true);
    engine::Object& c = Template("C", 1, true);
    auto& spawner = Spawner<ConstantBackgroundUpdaterPool>({&a, &b, &c});
    spawner.fixedList = true;
    spawner.minDistance = spawner.maxDistance = 3;
    Frame();
    TravelNoting(spawner, 6);  // eight pieces, 3 units apart
    const size_t before = spawned.pieces.size();
    ASSERT_EQ(spawned.Names(), "ABCABCAB");
    spawner.ForceNext(0);
    TravelNoting(spawner, 20);
    const std::string names = spawned.Names();
    const std::string next = before % 3 == 0 ? "A" : before % 3 == 1 ? "B" : "C";
    EXPECT_EQ(names[before], 'A') << "forced";
    // Forcing counted as a creation: the cycle goes on from the template after the one it would have made.
    const char afterForced = "ABC"[(before + 1) % 3];
    EXPECT_EQ(names[before + 1], afterForced) << "instead of " << next;

    // Five of each were made at start, and the recycled pieces are enough: no pool grew.
    auto& pools = KestradToolbox::PoolManager::Instance();
    for (const char* id : {"A", "B", "C"}) EXPECT_EQ(pools.FindPool(id)->pooledObjects.size(), 5u) << id;
    EXPECT_LT(ActiveChildren(spawner.GetObject()).size(), 15u) << "passed pieces went back to their pools";

    // Removing the template the list is about to give: the list starts over.
    while (spawned.pieces.size() % 3 != 2) TravelNoting(spawner, CameraX() + 0.25f);
    const size_t removedAt = spawned.pieces.size();
    spawner.RemoveToCreate(2);
    TravelNoting(spawner, CameraX() + 30);
    ASSERT_GE(spawned.pieces.size(), removedAt + 8) << "the list goes on after a removal";
    EXPECT_EQ(spawned.pieces[removedAt]->name, "A");
    for (size_t i = removedAt; i < spawned.pieces.size(); ++i)
        EXPECT_NE(spawned.pieces[i]->name, "C") << "a removed template never comes again";
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

// The piece that reaches the stop object's left edge is put away at once and nothing follows, unless the
// stop object or its parent is inactive.
TEST_F(SpawnersTest, PooledSpawningEndsAtItsStopObject) {
    for (const bool active : {true, false}) {
        engine::Object& a = Template("A" + std::to_string(active), 2, true);
        engine::Object& wall = engine.CreateObject("Wall");
        Piece("Stop", 4, &wall).GetTransform().SetPosition({22, 0, 0});  // left edge at 20
        wall.SetActive(active);
        auto& spawner = Spawner<ConstantBackgroundUpdaterPool>({&a});
        spawner.minDistance = spawner.maxDistance = 3;
        spawner.stopAt = *wall.FindDescendant("Stop");
        Frame();
        spawned = {};
        TravelNoting(spawner, 40);
        if (!active) {
            EXPECT_GT(spawned.x.back(), 40) << "an inactive end never stops it";
            EXPECT_FALSE(spawner.Stop());
            continue;
        }
        EXPECT_TRUE(spawner.Stop());
        // Pieces every 3 units from 0: the one at 21 is the first whose right edge passes 20.
        EXPECT_FLOAT_EQ(spawned.x.back(), 21);
        EXPECT_FALSE(spawned.pieces.back()->ActiveSelf()) << "freed at once";
        EXPECT_EQ(spawner.Current(), spawned.pieces.back());
        engine.Destroy(spawner.GetObject());
        engine.Destroy(wall);
        MoveCameraTo(-100);
        Frame();
    }
}

}  // namespace
}  // namespace backgrounds_test
