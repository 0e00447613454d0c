#pragma once
// Pixel grids: palette-index images (what sources describe) and RGBA images (what atlases hold).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "bake/palette.h"

namespace bake {

// A grid of palette indices, row 0 at the top; kClear marks a transparent cell.
struct IndexImage {
    int width = 0;
    int height = 0;
    std::vector<std::int16_t> cells;  // width * height, row-major

    std::int16_t At(int x, int y) const { return cells[static_cast<std::size_t>(y * width + x)]; }
    friend bool operator==(const IndexImage&, const IndexImage&) = default;
};

IndexImage FlipX(const IndexImage& image);
IndexImage FlipY(const IndexImage& image);
// Nearest-neighbour enlargement by a whole factor (>= 1).
IndexImage Scale(const IndexImage& image, int factor);
// `table[i]` replaces index i; indices past the end of the table and kClear stay as they are.
IndexImage Remap(const IndexImage& image, std::span<const std::int16_t> table);

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;  // width * height, row-major, row 0 at the top

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h)) {}
    Rgba& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const Rgba& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The PNG file bytes of `image` (RGBA, 8 bits a channel). The same image always gives the same bytes.
std::vector<std::uint8_t> EncodePng(const RgbaImage& image);

}  // namespace bake
