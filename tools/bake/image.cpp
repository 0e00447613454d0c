/*
 * Makes changed copies of palette-index images and encodes RGBA images as PNG bytes in memory; the
 * source image is left as it was.
 */
#include "bake/image.h"

#include <stb_image_write.h>

#include <cstring>

namespace bake {

IndexImage FlipX(const IndexImage& image) {
    IndexImage out = image;
    // In a row of 4, x = 0 reads column 3 and x = 3 reads column 0.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            out.cells[static_cast<std::size_t>(y * image.width + x)] = image.At(image.width - 1 - x, y);
    return out;
}

IndexImage FlipY(const IndexImage& image) {
    IndexImage out = image;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            out.cells[static_cast<std::size_t>(y * image.width + x)] = image.At(x, image.height - 1 - y);
    return out;
}

IndexImage Scale(const IndexImage& image, int factor) {
    if (factor <= 1) return image;
    IndexImage out{image.width * factor, image.height * factor, {}};
    out.cells.resize(static_cast<std::size_t>(out.width * out.height));
    // Integer division repeats cells: with factor 3, output columns 0 to 2 read column 0 and 3 to
    // 5 read column 1.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.cells[static_cast<std::size_t>(y * out.width + x)] = image.At(x / factor, y / factor);
    return out;
}

IndexImage Remap(const IndexImage& image, std::span<const std::int16_t> table) {
    IndexImage out = image;
    // With a table of {5, 6}, index 1 becomes 6 and index 2 stays; a negative cell is tested
    // first, as the cast would make it huge.
    for (std::int16_t& cell : out.cells)
        if (cell >= 0 && static_cast<std::size_t>(cell) < table.size())
            cell = table[static_cast<std::size_t>(cell)];
    return out;
}

std::vector<std::uint8_t> EncodePng(const RgbaImage& image) {
    static_assert(sizeof(Rgba) == 4);
    std::vector<std::uint8_t> bytes;
    // stb may call this several times with consecutive pieces, so it appends to the vector passed
    // as context.
    auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* first = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), first, first + size);
    };
    stbi_write_png_to_func(append, &bytes, image.width, image.height, 4, image.pixels.data(),
                           image.width * 4);
    return bytes;
}

}  // namespace bake
