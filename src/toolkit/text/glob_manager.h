#pragma once
// The scene service that holds a scene's main text table and its optional second table.
//
// The tables are read once, when the component awakes, before the scene's components start. A scene
// without a GlobManager has no Instance(); Main() then answers from an empty table (every lookup logs
// the key warning) after logging one error (again after a manager was found in between).

#include <optional>

#include "engine/core/component.h"
#include "toolkit/text/glob.h"
#include "toolkit/text/text_asset.h"

namespace KestradToolbox::Text {

class GlobManager : public engine::Component {
public:
    GlobManager() = default;
    explicit GlobManager(TextAsset main, std::optional<TextAsset> sub = std::nullopt)
        : mainGlobJson(std::move(main)), subGlobJson(std::move(sub)) {}

    // The scene's GlobManager, found by type on the first call and cached; nullptr when the scene has none.
    static GlobManager* Instance();
    // Instance()'s main table.
    static const Glob& Main();
    // Instance()'s second table; nullptr when the scene sets no second asset (or has no manager).
    static const Glob* Sub();

    // Scene settings.
    TextAsset mainGlobJson;
    std::optional<TextAsset> subGlobJson;

    // Read when the component awakes.
    Glob mainGlob;
    std::optional<Glob> subGlob;

protected:
    void Awake() override;
};

}  // namespace KestradToolbox::Text
