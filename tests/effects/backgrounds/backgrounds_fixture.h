#pragma once
// A side-scrolling scene without drawing: an orthographic main camera of half-height 5 on a 1.92:1 screen
// (19.2 units wide), and decor pieces made of plain sprites one unit high and some units wide.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "effects/backgrounds/constant_background_updater.h"
#include "effects/backgrounds/scrolling.h"
#include "effects/backgrounds/scrolling_auto_destroyer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "toolkit/base/pool_manager.h"

namespace backgrounds_test {

struct BackgroundsTest : ::testing::Test {
    engine::Engine engine;
    engine::Camera* camera = nullptr;
    std::vector<std::unique_ptr<engine::Texture>> textures;

    BackgroundsTest() {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine.screen.width = 192;
        engine.screen.height = 100;
        engine::Object& object = engine.CreateObject("Main Camera");
        object.tag = "MainCamera";
        object.GetTransform().SetPosition({0, 0, -10});
        camera = &object.AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;
    }
    ~BackgroundsTest() override { engine::Log::SetEcho(true); }

    static constexpr float kFrame = 1.f / 50;
    void Frame() { engine.Frame(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    float CameraX() const { return camera->GetTransform().Position().x; }
    void MoveCameraTo(float x) { camera->GetTransform().SetPosition({x, 0, -10}); }
    // Frames with the camera moving right by `step` each, until it reaches x.
    void Travel(float x, float step = 0.25f) {
        while (CameraX() < x) {
            MoveCameraTo(std::min(x, CameraX() + step));
            Frame();
        }
    }

    // A sprite `width` units wide and one high, centred on its object.
    const engine::Sprite& Plain(float width) {
        const int pixels = static_cast<int>(width * 16);
        std::vector<std::uint8_t> white(static_cast<size_t>(pixels * 16 * 4), 255);
        textures.push_back(engine::Texture::FromPixels(pixels, 16, white));
        static std::vector<std::unique_ptr<engine::Sprite>> sprites;
        sprites.push_back(std::make_unique<engine::Sprite>(engine::Sprite::Whole(*textures.back(), 16)));
        return *sprites.back();
    }
    // A decor piece: an object with a sprite of that width.
    engine::Object& Piece(const std::string& name, float width, engine::Object* parent = nullptr) {
        engine::Object& piece = parent ? parent->Child(name) : engine.CreateObject(name);
        piece.AddComponent<engine::SpriteRenderer>(Plain(width));
        return piece;
    }
    // An inactive template for a copying spawner, or a pooled piece's model with its recycler.
    engine::Object& Template(const std::string& name, float width, bool pooled = false) {
        engine::Object& model = Piece(name, width);
        if (pooled) model.AddComponent<ScrollingAutoDestroyerPool>();
        model.SetActive(false);
        return model;
    }

    // The names of the active children of an object, in creation order.
    static std::vector<std::string> ActiveChildren(const engine::Object& parent) {
        std::vector<std::string> names;
        for (const engine::Object* child : parent.Children())
            if (child->ActiveSelf()) names.push_back(child->name);
        return names;
    }
};

}  // namespace backgrounds_test
