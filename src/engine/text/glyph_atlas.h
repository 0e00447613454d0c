#pragma once
// CPU-side glyph atlas: single-channel pages that grow in height and then overflow into new
// pages. The renderer re-uploads a page whose version differs from the one it last uploaded.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// A rectangle of one atlas page, in texels, origin at the page's top-left.
struct AtlasRegion {
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const AtlasRegion&) const = default;
};

struct AtlasPage {
    int width = 0;
    int height = 0;                    // grows by doubling up to the width
    std::vector<std::uint8_t> pixels;  // row-major coverage, 0 or 255, width * height
    std::uint64_t version = 0;         // the atlas version of the last change to this page
};

class GlyphAtlas {
public:
    // pageSize: the width of every page and the height it may grow to, in texels.
    explicit GlyphAtlas(int pageSize = 512);

    // Copies a width x height coverage bitmap (row-major) into free space. Empty when the bitmap
    // is larger than a page.
    std::optional<AtlasRegion> Add(int width, int height, std::span<const std::uint8_t> pixels);

    const std::vector<AtlasPage>& Pages() const { return pages; }

    // Increases with every change to any page.
    std::uint64_t Version() const { return version; }
    // Set by every change; cleared by whoever uploaded the pages.
    bool Dirty() const { return dirty; }
    void ClearDirty() { dirty = false; }

private:
    struct Shelf {
        int page, y, height, nextX;
    };

    std::optional<AtlasRegion> Reserve(int width, int height);
    void OpenShelf(int paddedHeight);

    int pageSize;
    std::vector<AtlasPage> pages;
    std::vector<Shelf> shelves;
    int usedHeight = 0;  // rows of the last page taken by shelves
    std::uint64_t version = 0;
    bool dirty = false;
};

}  // namespace engine
