#pragma once
// A sprite source resolved into finished frames: copies made, `like` files merged, transforms applied.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bake/px_source.h"

namespace bake {

struct SpriteFrame {
    std::string name;
    IndexImage image;
    float pivotX = 0, pivotY = 0;  // pixels from the bottom-left corner
    Border border{};
};

struct ClipEvent {
    int frame = 0;
    std::string name;
};

struct Clip {
    std::string name;
    double fps = 12;
    bool loop = true;
    std::vector<std::string> frames;  // frame names of the sheet
    std::vector<ClipEvent> events;    // in source order
};

struct Sheet {
    std::string name;  // the file name without ".px"
    int ppu = 16;
    PivotSpec pivot;  // what new frames of a file that starts `like` this one get
    Border border{};
    std::vector<SpriteFrame> frames;
    std::vector<Clip> clips;

    const SpriteFrame* Find(std::string_view frame) const;
};

// Resolves the sources of one folder, each at most once; `like` and copies may name other files of it.
class SheetResolver {
public:
    SheetResolver(const std::map<std::string, PxSource>& sources, const Palette& palette,
                  Diagnostics& errors);
    ~SheetResolver();

    // Empty (with errors reported) when the file, or one it builds on, is missing or broken.
    const Sheet* Resolve(const std::string& name);

private:
    std::unique_ptr<Sheet> Build(const PxSource& source);
    const SpriteFrame* FindSource(const PxSource& source, const std::vector<SpriteFrame>& frames,
                                  const PxFrame& copy);

    const std::map<std::string, PxSource>& sources_;
    const Palette& palette_;
    Diagnostics& errors_;
    std::map<std::string, std::unique_ptr<Sheet>> done_;  // null for a file that failed
    std::vector<std::string> building_;                   // the chain being resolved, for cycles
};

}  // namespace bake
