#pragma once
// An RGBA image in memory (8 bits a channel, rows from the top), with PNG and JPEG encoding.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4, row 0 at the top

    Image() = default;
    Image(int w, int h, Color fill = Color::Clear());

    bool Empty() const { return width <= 0 || height <= 0; }
    // x from the left, y from the top.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // The same image upside down (rows from the bottom, as OpenGL reads them).
    void FlipVertically();

    // A PNG file or its bytes; a missing or undecodable one is a logged error naming it.
    static std::optional<Image> LoadPng(const std::filesystem::path& path);
    static std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes, const std::string& name);

    std::vector<std::uint8_t> EncodePng() const;
    std::vector<std::uint8_t> EncodeJpeg(int quality = 90) const;  // alpha dropped
    // The format follows the extension (.jpg or .jpeg, else PNG); false after a logged error.
    bool Save(const std::filesystem::path& path) const;
};

}  // namespace engine
