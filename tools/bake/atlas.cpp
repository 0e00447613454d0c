/*
 * Parses the source files of one art folder, resolves them into sheets, packs their frames into
 * one page, paints them and describes the result as JSON. Problems in the sources are gathered
 * across the whole set before giving up, while a sprite or page that is too large stops at once.
 * Frames, rectangle sizes and packed positions share one index from packing to painting. Sources
 * sit in a map keyed by stem, so sheets are laid out in the order of their names, not of the input
 * files.
 */
#include "bake/atlas.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>

#include "bake/palette.h"
#include "bake/rect_packer.h"
#include "bake/sprite_sheet.h"

namespace bake {
namespace {

// Extrusion around each sprite and transparent gap between neighbours, in pixels.
constexpr int kExtrude = 1;
constexpr int kGap = 1;

// For "art/ui/button.px" this gives "button". A label without a slash works too, since npos + 1
// wraps to 0.
std::string StemOf(const std::string& label) {
    std::string stem = label.substr(label.rfind('/') + 1);
    if (stem.ends_with(".px")) stem.resize(stem.size() - 3);
    return stem;
}

double Round6(double value) {
    return std::round(value * 1e6) / 1e6;
}

// Whole values become JSON integers, so a rate of 12.0 prints as 12; the bound keeps the cast
// within range.
nlohmann::ordered_json Number(double value) {
    if (value == std::floor(value) && std::abs(value) < 1e9) return static_cast<long long>(value);
    return value;
}

// `frame` points into a sheet obtained from the resolver, so the resolver has to outlive these.
struct Placed {
    std::string name;
    const SpriteFrame* frame;
    int ppu;
};

}  // namespace

std::optional<Atlas> BuildAtlas(const std::string& name, std::span<const SpriteSourceFile> files,
                                const Palette& palette, Diagnostics& errors) {
    // `errors` may already hold entries from elsewhere, so success is judged by whether the count
    // grew.
    const std::size_t errorsBefore = errors.size();
    std::map<std::string, PxSource> sources;
    for (const SpriteSourceFile& file : files) {
        const std::string stem = StemOf(file.label);
        if (!IsValidName(stem)) {
            errors.push_back({file.label, 0, "a sprite file name may hold only letters, digits, _ and -"});
            continue;
        }
        if (std::optional<PxSource> source = ParsePx(file.text, file.label, palette, errors))
            sources.emplace(stem, std::move(*source));
    }

    SheetResolver resolver(sources, palette, errors);
    std::vector<const Sheet*> sheets;
    for (const auto& [stem, source] : sources)
        if (const Sheet* sheet = resolver.Resolve(stem)) sheets.push_back(sheet);
    if (errors.size() != errorsBefore) return std::nullopt;

    auto spriteName = [](const Sheet& sheet, const std::string& frame) {
        return sheet.frames.size() == 1 ? sheet.name : sheet.name + "/" + frame;
    };
    std::vector<Placed> placed;
    std::vector<RectSize> sizes;
    for (const Sheet* sheet : sheets)
        for (const SpriteFrame& frame : sheet->frames) {
            placed.push_back({spriteName(*sheet, frame.name), &frame, sheet->ppu});
            sizes.push_back({frame.image.width + 2 * kExtrude, frame.image.height + 2 * kExtrude});
        }
    // Checked before packing so that the message can name the sprite. With one pixel of extrusion
    // on both sides, 4094 is the longest side that fits 4096.
    for (const Placed& sprite : placed) {
        const IndexImage& image = sprite.frame->image;
        if (std::max(image.width, image.height) + 2 * kExtrude > kMaxAtlasSide) {
            errors.push_back({"art/" + name, 0,
                              fmt::format("sprite '{}' is {}x{}, too large for an atlas", sprite.name,
                                          image.width, image.height)});
            return std::nullopt;
        }
    }
    std::optional<Packing> packing = PackRects(sizes, kGap, kMaxAtlasSide);
    if (!packing) {
        errors.push_back({"art/" + name, 0,
                          fmt::format("{} sprites do not fit one {}x{} atlas", placed.size(), kMaxAtlasSide,
                                      kMaxAtlasSide)});
        return std::nullopt;
    }

    Atlas atlas{RgbaImage(packing->width, packing->height), {}};
    nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const SpriteFrame& frame = *placed[i].frame;
        const IndexImage& image = frame.image;
        const int left = packing->rects[i].x + kExtrude, top = packing->rects[i].y + kExtrude;
        // For a 16 pixel wide image x runs from -1 to 16 and is clamped to 0..15, so the outer
        // ring, corners included, repeats the nearest edge pixel.
        for (int y = -kExtrude; y < image.height + kExtrude; ++y)
            for (int x = -kExtrude; x < image.width + kExtrude; ++x) {
                const int sx = std::clamp(x, 0, image.width - 1), sy = std::clamp(y, 0, image.height - 1);
                atlas.image.At(left + x, top + y) = palette.ColourOf(image.At(sx, sy));
            }
        // The position is that of the image itself, inside the extruded ring; the pivot is a
        // fraction of the size, so 8 of 16 pixels gives 0.5.
        sprites[placed[i].name] = {
            {"x", left},
            {"y", top},
            {"w", image.width},
            {"h", image.height},
            {"pivot",
             {Number(Round6(frame.pivotX / image.width)), Number(Round6(frame.pivotY / image.height))}},
            {"border", frame.border},
            {"ppu", placed[i].ppu},
        };
    }

    nlohmann::ordered_json clips = nlohmann::ordered_json::object();
    for (const Sheet* sheet : sheets)
        for (const Clip& clip : sheet->clips) {
            nlohmann::ordered_json frames = nlohmann::ordered_json::array();
            // Named by the same function as the sprites, so these strings have the form of the
            // keys in `sprites`.
            for (const std::string& frame : clip.frames) frames.push_back(spriteName(*sheet, frame));
            nlohmann::ordered_json events = nlohmann::ordered_json::array();
            for (const ClipEvent& event : clip.events)
                events.push_back({{"frame", event.frame}, {"name", event.name}});
            clips[sheet->name + "/" + clip.name] = {
                {"fps", Number(clip.fps)}, {"loop", clip.loop}, {"frames", frames}, {"events", events}};
        }

    nlohmann::ordered_json json;
    json["name"] = name;
    json["width"] = packing->width;
    json["height"] = packing->height;
    json["sprites"] = std::move(sprites);
    json["clips"] = std::move(clips);
    atlas.json = json.dump(2) + "\n";
    return atlas;
}

}  // namespace bake
