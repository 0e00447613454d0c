#pragma once
// "SheetFiles", a development scene reached from the debug menu: music sheets on the disk, opened and saved
// through the file browser. It starts in the working folder's custom songs (or the working folder), lists
// the ".txt" files, shows what a sheet it opens holds, and saves the sheet it holds under the name chosen;
// Close goes back to the debug menu.
//
//     SheetFilesScene::Register(engine);   // development builds only

#include <optional>
#include <string>

#include "data/sheet/music_sheet.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Engine;
class Scene;
class Text;
class Button;
}  // namespace engine

class FileBrowser;

struct SheetFilesScene {
    static constexpr const char* Name = "SheetFiles";
    static constexpr const char* BackScene = "DebugMenu";
    static constexpr const char* SheetExtension = ".txt";

    static void Register(engine::Engine& engine);
    static void Build(engine::Scene& scene);
    // Where the browser starts: the working folder's "customsongs" when there is one, else the working
    // folder.
    static std::string StartDirectory();
};

// What the scene does with the browser's requests: reads the sheet chosen in OpenFile mode, writes the sheet
// it holds to the path chosen in SaveFile mode, and tells what it did.
class SheetFilesManager : public engine::Component {
public:
    engine::Ref<FileBrowser> browser;
    engine::Ref<engine::Text> summary;       // what the sheet held holds
    engine::Ref<engine::Text> status;        // the last thing done
    engine::Ref<engine::Button> saveButton;  // "Enregistrer sous", usable once a sheet is held

    void Open(const std::string& path);
    void Save(const std::string& path);
    void Leave();
    void ShowOpen();
    void ShowSave();

    const std::optional<QUORLibrary::MusicSheet>& Sheet() const { return sheet_; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    std::optional<QUORLibrary::MusicSheet> sheet_;
    std::string sheetPath_;
};

// Keeps a screen canvas 540 units along the screen's short side, and lays the browser and the sheet's
// details side by side in landscape, one above the other in portrait.
class SheetFilesLayout : public engine::Component {
public:
    engine::Ref<engine::Object> browserArea;
    engine::Ref<engine::Object> detailsArea;

    void Fit();

protected:
    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }
};
