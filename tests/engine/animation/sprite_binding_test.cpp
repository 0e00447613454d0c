/*
 * Plays a two-frame clip from a real atlas on a real SpriteRenderer, then tints it with a colour
 * curve. The atlas is written to a temporary folder and its JSON is used twice: Sprites reads the
 * sprite rectangles from disk, and AnimationLibrary takes the clips from the same text. Both must
 * be loaded before the controller is added and played.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

TEST(SpriteBinding, AnAnimatorShowsItsFramesOnTheSpriteRendererAndTintsIt) {
    namespace fs = std::filesystem;
    // The test seed and the process id keep runs going on at the same time out of each other's
    // folder.
    const fs::path folder =
        fs::temp_directory_path() /
        ("quor-anim-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         std::to_string(getpid()));
    fs::create_directories(folder);
    Image pixels(4, 2, Color(1, 1, 1, 1));
    ASSERT_TRUE(pixels.Save(folder / "blinker.png"));
    const std::string atlas = R"({"name": "blinker", "width": 4, "height": 2,
      "sprites": {"eye/open": {"x": 0, "y": 0, "w": 2, "h": 2, "pivot": [0.5, 0.5], "border": [0, 0, 0, 0], "ppu": 16},
                  "eye/shut": {"x": 2, "y": 0, "w": 2, "h": 2, "pivot": [0.5, 0.5], "border": [0, 0, 0, 0], "ppu": 16}},
      "clips": {"blink": {"fps": 2, "frames": ["eye/open", "eye/shut"]}}})";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before LoadAtlas opens it.
    std::ofstream(folder / "blinker.atlas.json") << atlas;
    ASSERT_NE(Sprites::LoadAtlas("blinker", (folder / "blinker.png").string(),
                                 (folder / "blinker.atlas.json").string()),
              nullptr);
    AnimationLibrary::AddAtlasClips("blinker", atlas);

    Engine engine;
    Object& eye = engine.CreateObject("Eye");
    auto& renderer = eye.AddComponent<SpriteRenderer>();
    // With no "atlas" entry, the atlas clip needs its full name "blinker/blink", while "fade" is
    // found among the controller's own clips.
    auto& animator = eye.AddComponent<Animator>(AnimationLibrary::AddController("blinker/eye", R"({
      "clips": {"fade": {"curves": [{"property": "color.g", "keys": [[0, 1], [1, 0]]}]}},
      "parameters": {"Fade": "bool"},
      "states": {"Blink": {"clip": "blinker/blink"}, "Fade": {"clip": "fade"}},
      "transitions": [{"to": "Fade", "when": ["Fade"]}]})"));
    animator.Advance(0.25f);
    ASSERT_TRUE(renderer.sprite);
    EXPECT_EQ(renderer.sprite->name, "blinker/eye/open");
    animator.Advance(0.5f);
    // At 2 frames per second each lasts 0.5 s, so 0.25 shows the first frame and 0.75 the second.
    EXPECT_EQ(renderer.sprite->name, "blinker/eye/shut");
    EXPECT_EQ(renderer.sprite->rect.x, 2);

    animator.SetBool("Fade", true);
    // The transition has no exit time, so it is taken at the start of the step and all 0.25 s go
    // to the fade: green falls from 1 to 0.75.
    animator.Advance(0.25f);
    EXPECT_FLOAT_EQ(renderer.color.g, 0.75f);
    EXPECT_FLOAT_EQ(renderer.color.r, 1);
    // The sprite store is static and would otherwise keep the atlas for later tests.
    Sprites::Unload("blinker");
    fs::remove_all(folder);
}
