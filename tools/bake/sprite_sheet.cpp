/*
 * Builds finished sheets out of parsed sources. Resolve caches results and guards against loops,
 * while Build does the work: it starts from the `like` sheet, adds the file's own frames, applies
 * the file's transform, then checks and attaches clips and events. Build and FindSource call
 * Resolve again for other files, so the recursion follows the references between sources. A sheet
 * is handed out only if no error was added while it was being built.
 */
#include "bake/sprite_sheet.h"

#include <algorithm>

#include "bake/palette.h"

namespace bake {
namespace {

// A fraction of 0.5 on 16 pixels gives 8; a pixel value passes through whatever the size.
float ResolveAxis(const PivotAxis& axis, int size) {
    return axis.fraction ? axis.value * size : axis.value;
}

// The order is fixed as remap, flip, scale, whatever order the source wrote them in. Pivot and
// border follow the image: flipping a 16 wide frame moves a pivot at x 4 to 12 and swaps the left
// and right borders, and scaling by 3 multiplies them by 3.
void Transform(SpriteFrame& frame, const FrameTransform& transform, int paletteSize) {
    if (!transform.remap.empty()) {
        // Starts as the identity, so colours without a pair stay as they are. Every `from` must be
        // below paletteSize, which holds for indices found in the same palette. If one colour is
        // remapped twice, the last pair wins.
        std::vector<std::int16_t> table(static_cast<std::size_t>(paletteSize));
        for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<std::int16_t>(i);
        // All pairs apply at once, so "r=b b=r" swaps the two colours.
        for (auto [from, to] : transform.remap) table[static_cast<std::size_t>(from)] = to;
        frame.image = Remap(frame.image, table);
    }
    if (transform.flipX) {
        frame.image = FlipX(frame.image);
        frame.pivotX = static_cast<float>(frame.image.width) - frame.pivotX;
        std::swap(frame.border[0], frame.border[2]);
    }
    if (transform.flipY) {
        frame.image = FlipY(frame.image);
        frame.pivotY = static_cast<float>(frame.image.height) - frame.pivotY;
        std::swap(frame.border[1], frame.border[3]);
    }
    if (transform.scale > 1) {
        frame.image = Scale(frame.image, transform.scale);
        frame.pivotX *= static_cast<float>(transform.scale);
        frame.pivotY *= static_cast<float>(transform.scale);
        for (int& side : frame.border) side *= transform.scale;
    }
}

// A replaced item keeps its position and a new one goes to the end, so names stay unique and
// inherited order is preserved.
template <typename T>
void Upsert(std::vector<T>& items, T item) {
    auto it =
        std::find_if(items.begin(), items.end(), [&](const T& other) { return other.name == item.name; });
    if (it != items.end())
        *it = std::move(item);
    else
        items.push_back(std::move(item));
}

}  // namespace

// The pointer refers into `frames` and is valid only until that vector changes.
const SpriteFrame* Sheet::Find(std::string_view frame) const {
    for (const SpriteFrame& f : frames)
        if (f.name == frame) return &f;
    return nullptr;
}

// All three are kept by reference and must outlive the resolver.
SheetResolver::SheetResolver(const std::map<std::string, PxSource>& sources, const Palette& palette,
                             Diagnostics& errors)
    : sources_(sources), palette_(palette), errors_(errors) {}

SheetResolver::~SheetResolver() = default;

const Sheet* SheetResolver::Resolve(const std::string& name) {
    // A stored null counts as an answer too, so a failed file is not built again and its errors
    // are not repeated.
    if (auto it = done_.find(name); it != done_.end()) return it->second.get();
    auto source = sources_.find(name);
    // An unknown name adds no error here; Build and FindSource test sources_ first and word their
    // own message.
    if (source == sources_.end()) return nullptr;
    // A name still under construction means a loop. If a is like b and b is like a, the message
    // reads "a -> b -> a".
    if (std::find(building_.begin(), building_.end(), name) != building_.end()) {
        std::string chain;
        for (const std::string& link : building_) chain += link + " -> ";
        errors_.push_back({source->second.file, 0,
                           fmt::format("sprites build on each other in a loop: {}{}", chain, name)});
        return nullptr;
    }
    building_.push_back(name);
    std::unique_ptr<Sheet> sheet = Build(source->second);
    building_.pop_back();
    // The map owns the sheet through a unique_ptr, so the returned pointer stays valid while later
    // sheets are added.
    return (done_[name] = std::move(sheet)).get();
}

// A source without '/' is first looked up among the frames so far, then as a file with exactly one
// frame; "hero/idle" goes straight to frame idle of file hero. The result may point into `frames`,
// so the caller must copy it before changing that vector.
const SpriteFrame* SheetResolver::FindSource(const PxSource& source, const std::vector<SpriteFrame>& frames,
                                             const PxFrame& copy) {
    auto fail = [&](std::string message) {
        errors_.push_back({source.file, copy.line, std::move(message)});
        return nullptr;
    };
    const std::size_t slash = copy.source.find('/');
    if (slash == std::string::npos) {
        for (const SpriteFrame& frame : frames)
            if (frame.name == copy.source) return &frame;
        if (!sources_.contains(copy.source))
            return fail(fmt::format(
                "frame '{}' copies '{}', which is neither a frame above nor a file of this folder", copy.name,
                copy.source));
    }
    // Without a slash, substr(0, npos) yields the whole name.
    const std::string file = copy.source.substr(0, slash);
    if (!sources_.contains(file))
        return fail(fmt::format("frame '{}' copies from '{}', not a file of this folder", copy.name, file));
    const Sheet* other = Resolve(file);
    if (!other) return fail(fmt::format("frame '{}' copies from '{}', which failed", copy.name, file));
    if (slash == std::string::npos) {
        if (other->frames.size() != 1)
            return fail(fmt::format("frame '{}' copies '{}', which has {} frames: name one as '{}/FRAME'",
                                    copy.name, file, other->frames.size(), file));
        return &other->frames.front();
    }
    const SpriteFrame* frame = other->Find(copy.source.substr(slash + 1));
    if (!frame)
        return fail(fmt::format("frame '{}' copies '{}', which does not exist", copy.name, copy.source));
    return frame;
}

std::unique_ptr<Sheet> SheetResolver::Build(const PxSource& source) {
    // Errors of files resolved along the way count too, which fits, since this sheet cannot stand
    // without them.
    const std::size_t errorsBefore = errors_.size();
    auto sheet = std::make_unique<Sheet>();
    // "art/ui/button.px" becomes "button". With no '/', rfind gives npos and npos + 1 wraps to 0,
    // keeping the whole string.
    sheet->name = source.file.substr(source.file.rfind('/') + 1);
    if (sheet->name.ends_with(".px")) sheet->name.resize(sheet->name.size() - 3);

    // Everything but the name is copied from the base, including clips with their events, so the
    // changes below leave the base sheet alone.
    if (!source.like.empty()) {
        const Sheet* base = sources_.contains(source.like) ? Resolve(source.like) : nullptr;
        if (!base) {
            errors_.push_back({source.file, source.likeLine,
                               sources_.contains(source.like)
                                   ? fmt::format("'like {}': that sprite failed", source.like)
                                   : fmt::format("'like {}': no such file in this folder", source.like)});
            return nullptr;
        }
        *sheet = Sheet{sheet->name, base->ppu, base->pivot, base->border, base->frames, base->clips};
    }
    if (source.ppu) sheet->ppu = *source.ppu;
    if (source.pivot) sheet->pivot = *source.pivot;
    if (source.border) sheet->border = *source.border;

    // Needs frame.image to be set, because a fractional pivot depends on its size.
    auto place = [&](SpriteFrame& frame) {
        frame.pivotX = ResolveAxis(sheet->pivot.x, frame.image.width);
        frame.pivotY = ResolveAxis(sheet->pivot.y, frame.image.height);
    };
    // Inherited frames keep the pivot and border they were baked with unless this file sets its own.
    for (SpriteFrame& frame : sheet->frames) {
        if (source.pivot) place(frame);
        if (source.border) frame.border = sheet->border;
    }

    // Goes in source order, so a copy can name only inherited frames and those above it. A copy
    // keeps the pivot and border of its source, adjusted by its own transform.
    for (const PxFrame& own : source.frames) {
        SpriteFrame frame;
        if (own.grid) {
            frame.image = *own.grid;
            place(frame);
            frame.border = sheet->border;
        } else {
            const SpriteFrame* from = FindSource(source, sheet->frames, own);
            // FindSource has already reported the problem; going on lets later frames report
            // theirs.
            if (!from) continue;
            frame = *from;
            Transform(frame, own.transform, palette_.Size());
        }
        // Set last because copying `*from` also brought the source's name along.
        frame.name = own.name;
        Upsert(sheet->frames, std::move(frame));
    }
    if (sheet->frames.empty()) errors_.push_back({source.file, 0, "has no frames"});

    // Runs after all copies are made, so a copy of a frame in this file gets the file's transform
    // once. Inherited frames already carry the base's transform: scale 2 there and scale 2 here
    // give 4.
    for (SpriteFrame& frame : sheet->frames) {
        Transform(frame, source.transform, palette_.Size());
        const Border& b = frame.border;
        if (b[0] + b[2] > frame.image.width || b[1] + b[3] > frame.image.height)
            errors_.push_back(
                {source.file, 0,
                 fmt::format("frame '{}' is {}x{}, too small for its border {} {} {} {}", frame.name,
                             frame.image.width, frame.image.height, b[0], b[1], b[2], b[3])});
    }

    // A clip that redefines an inherited one starts with no events. Inherited clips need no new
    // check, as frames are replaced but not removed.
    for (const PxClip& own : source.clips) {
        for (const std::string& name : own.frames)
            if (!sheet->Find(name))
                errors_.push_back(
                    {source.file, own.line, fmt::format("clip '{}' names no frame '{}'", own.name, name)});
        Upsert(sheet->clips, Clip{own.name, own.fps, own.loop, own.frames, {}});
    }
    // Comes after the clips, so an event can attach to an inherited clip as well as to one of this
    // file. A clip of 4 entries accepts indices 0 to 3.
    for (const PxEvent& event : source.events) {
        auto clip = std::find_if(sheet->clips.begin(), sheet->clips.end(),
                                 [&](const Clip& c) { return c.name == event.clip; });
        if (clip == sheet->clips.end()) {
            errors_.push_back({source.file, event.line,
                               fmt::format("event '{}' names no clip '{}'", event.name, event.clip)});
        } else if (event.frame >= static_cast<int>(clip->frames.size())) {
            errors_.push_back({source.file, event.line,
                               fmt::format("event '{}' is at frame {}, but clip '{}' has {} frames",
                                           event.name, event.frame, clip->name, clip->frames.size())});
        } else {
            clip->events.push_back({event.frame, event.name});
        }
    }
    if (errors_.size() != errorsBefore) return nullptr;
    return sheet;
}

}  // namespace bake
