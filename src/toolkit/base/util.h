#pragma once
// Application folders, sprite lookup by sheet and name, the names of the packaged templates, and the
// editor-only text drawing (which does nothing in the game).

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
struct Sprite;
}

class Util {
public:
    // The names of packaged templates.
    struct Prefabs {
        static constexpr const char* ValidationEffect = "ValidationEffect";
        static constexpr const char* TickButton = "TickButton";
        static constexpr const char* TickTrigger = "TickTrigger";
        static constexpr const char* TickBurst = "TickBurst";
    };

    // The application's data folder path up to and including its last "/" that is followed by a character
    // other than "$": the parent folder of the packaged content, with a trailing "/".
    static std::string ApplicationPath();
    // ApplicationPath followed by "festivaldata/captureme/".
    static std::string CaptureMePath();
    // The same rule on any path (std::invalid_argument when it has no such "/").
    static std::string FolderOf(std::string_view dataPath);

    // The sprite of that name in the packaged sprite sheet; std::runtime_error naming both when the sheet or
    // the sprite is missing.
    static const engine::Sprite& GetSprite(std::string_view spritesheet, std::string_view spriteName);
};

class GizmosUtils {
public:
    // Draws only in the authoring tool; nothing in the game.
    static void DrawText(const void* guiSkin, std::string_view text, engine::Vec3 position,
                         std::optional<engine::Color> color = std::nullopt, int fontSize = 0,
                         bool center = false, float yOffset = 0);
};

// A rectangle of the view: its position and size.
class Viewport2D {
public:
    Viewport2D(engine::Vec2 position, engine::Vec2 size) : position_(position), size_(size) {}
    engine::Vec2 Position() const { return position_; }
    engine::Vec2 Size() const { return size_; }

private:
    engine::Vec2 position_;
    engine::Vec2 size_;
};
