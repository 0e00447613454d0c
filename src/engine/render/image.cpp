/*
 * Holds RGBA pixels in one tightly packed array and moves them to and from encoded files. Loading
 * reads a file into bytes and passes them to DecodePng; saving encodes completely in memory, then
 * writes the result out. Both encoders collect stb's output through AppendBytes and return an
 * empty vector for an empty image.
 */
#include "engine/render/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace engine {

namespace {
// Clamps, then rounds to nearest rather than truncating: 0.5 becomes 127.5 and is stored as 128,
// while 1.7 becomes 255.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// Write callback for stb, which may deliver one file in several pieces; each is appended to the
// vector passed as `context`.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

// The cast comes first so that the whole product is computed in size_t and not in int.
Image::Image(int w, int h, Color fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) SetPixel(x, y, fill);
}

// Coordinates outside the image read as clear, and SetPixel ignores them, so callers may run over
// the edges.
Color Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    // Four bytes a pixel, row after row: in an image 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4
    // = 36.
    const std::uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return Color::Rgba8(p[0], p[1], p[2], p[3]);
}

void Image::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

void Image::FlipVertically() {
    const size_t row = static_cast<size_t>(width) * 4;
    // Stops at half the height, or the rows would be swapped back. With 5 rows, 0 and 4 then 1 and
    // 3 change places and row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                         pixels.begin() + (height - 1 - y) * row);
}

std::optional<Image> Image::LoadPng(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Image {} not found", path.string());
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return DecodePng(bytes, path.string());
}

std::optional<Image> Image::DecodePng(std::span<const std::uint8_t> bytes, const std::string& name) {
    int w = 0, h = 0, channels = 0;
    // STBI_rgb_alpha makes stb deliver four channels whatever the file has; `channels` receives
    // the file's own count and is not used.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels,
                                          STBI_rgb_alpha);
    if (!data) {
        Log::Error("Image {} cannot be decoded ({})", name, stbi_failure_reason());
        return std::nullopt;
    }
    Image image;
    image.width = w;
    image.height = h;
    // Copied because the buffer belongs to stb and has to go back through stbi_image_free.
    image.pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return image;
}

std::vector<std::uint8_t> Image::EncodePng() const {
    std::vector<std::uint8_t> out;
    if (Empty()) return out;
    // The last argument is the row stride in bytes.
    stbi_write_png_to_func(AppendBytes, &out, width, height, 4, pixels.data(), width * 4);
    return out;
}

std::vector<std::uint8_t> Image::EncodeJpeg(int quality) const {
    std::vector<std::uint8_t> out;
    if (Empty()) return out;
    std::vector<std::uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    // Packs four bytes into three: pixel 2 goes from byte 8 to byte 6. Colours are copied without
    // blending, so a transparent pixel shows its stored colour.
    for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i)
        std::copy_n(&pixels[i * 4], 3, &rgb[i * 3]);
    stbi_write_jpg_to_func(AppendBytes, &out, width, height, 3, rgb.data(), quality);
    return out;
}

bool Image::Save(const std::filesystem::path& path) const {
    if (Empty()) {
        Log::Error("Image for {} is empty", path.string());
        return false;
    }
    std::string extension = path.extension().string();
    // Lower-cased so that ".JPG" counts as JPEG too.
    std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
    const auto bytes = (extension == ".jpg" || extension == ".jpeg") ? EncodeJpeg() : EncodePng();
    std::ofstream file(path, std::ios::binary);
    // Catches both a file that could not be opened and a failed write.
    if (!file || !file.write(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<std::streamsize>(bytes.size()))) {
        Log::Error("Image {} cannot be written", path.string());
        return false;
    }
    return true;
}

}  // namespace engine
