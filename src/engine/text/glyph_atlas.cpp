/*
 * Packs glyph bitmaps into pages by placing them left to right on horizontal shelves. Add() has
 * Reserve() find room, which opens a shelf, and if needed a taller or new page, through
 * OpenShelf(); it then copies the pixels. Space is never given back.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPadding = 1;    // empty texels right of and below every glyph
constexpr int kShelfStep = 8;  // shelf heights are rounded up to this, so near sizes share
constexpr int kFirstHeight = 64;

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize_) : pageSize(std::max(pageSize_, kShelfStep)) {}

std::optional<AtlasRegion> GlyphAtlas::Add(int width, int height, std::span<const std::uint8_t> pixels) {
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * height) return std::nullopt;
    auto region = Reserve(width, height);
    if (!region) return std::nullopt;
    // Taken after Reserve(), which may add a page and so move the vector's elements.
    auto& page = pages[region->page];
    for (int row = 0; row < height; ++row)
        std::copy_n(pixels.data() + static_cast<size_t>(row) * width, width,
                    page.pixels.data() + static_cast<size_t>(region->y + row) * page.width + region->x);
    page.version = ++version;
    dirty = true;
    return region;
}

std::optional<AtlasRegion> GlyphAtlas::Reserve(int width, int height) {
    const int paddedWidth = width + kPadding;
    const int paddedHeight = height + kPadding;
    // Past this test a new shelf is sure to fit the glyph, so Reserve() can use it unchecked.
    if (paddedWidth > pageSize || paddedHeight > pageSize) return std::nullopt;

    const auto fits = [&](const Shelf& s) {
        return s.height >= paddedHeight && s.nextX + paddedWidth <= pageSize;
    };
    // The first fit wins, so shelves on earlier pages go on filling after a new page is opened.
    auto shelf = std::find_if(shelves.begin(), shelves.end(), fits);
    if (shelf == shelves.end()) {
        OpenShelf(paddedHeight);
        shelf = std::prev(shelves.end());
    }
    AtlasRegion region{shelf->page, shelf->nextX, shelf->y, width, height};
    shelf->nextX += paddedWidth;
    return region;
}

void GlyphAtlas::OpenShelf(int paddedHeight) {
    // A padded height of 14 gives a shelf of 16. The cap matters when the page size is no multiple
    // of the step: 18 on a page of 20 would round to 24.
    const int height = std::min(pageSize, (paddedHeight + kShelfStep - 1) / kShelfStep * kShelfStep);
    if (pages.empty() || usedHeight + height > pageSize) {
        pages.push_back({pageSize, std::min(pageSize, kFirstHeight), {}, ++version});
        pages.back().pixels.assign(static_cast<size_t>(pageSize) * pages.back().height, 0);
        usedHeight = 0;
        dirty = true;
    }
    auto& page = pages.back();
    if (usedHeight + height > page.height) {
        // Rows are appended at the bottom, so texels already placed keep their coordinates.
        int grown = page.height;
        while (usedHeight + height > grown) grown = std::min(pageSize, grown * 2);
        page.height = grown;
        // The width stays the same, so existing rows keep their offsets and the added ones are
        // zero.
        page.pixels.resize(static_cast<size_t>(page.width) * grown, 0);
        page.version = ++version;
        dirty = true;
    }
    shelves.push_back({static_cast<int>(pages.size()) - 1, usedHeight, height, 0});
    usedHeight += height;
}

}  // namespace engine
