/*
 * Builds the scene's camera, canvases and controls, then wires them so that the file browser's
 * requests and the two mode buttons end in the manager's methods. The manager holds at most one
 * sheet: Open fills it, while Save and the save button depend on it. Success is told through the
 * summary and status texts, failure through the log and a message box. The layout component, on
 * both canvases, recomputes the scaling and the split between the two areas from the current
 * screen size.
 */
#include "scenes/browser/sheet_files_scene.h"

#include <fmt/format.h>

#include <filesystem>
#include <memory>

#include "data/sheet/msf_converter.h"
#include "engine/assets/platform.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frontend/browser/browser_layout.h"
#include "frontend/browser/browser_paths.h"
#include "frontend/browser/file_browser.h"
#include "frontend/browser/message_box.h"
#include "frontend/browser/validation_button.h"
#include "gameplay/loader/level_loader.h"
#include "gameplay/loader/loader.h"
#include "gameplay/loader/transition_effect.h"

namespace {

using engine::Color;
using engine::Object;
using engine::TextAlignment;
using engine::Vec2;
using Layout = BrowserLayout;

constexpr unsigned kBackdrop = 0x120c1e;  // ink
constexpr unsigned kLemon = 0xfff39a;
constexpr unsigned kIce = 0xa6f2ff;
constexpr unsigned kMist = 0xc1c3d9;
constexpr float kShortSide = 540;

// Indexed by the same number that is passed to the sheet's Version, so the order and the count of
// four must stay in step with the loop in Describe.
const char* const kDifficulties[] = {"Facile", "Normal", "Difficile", "Uber"};

std::string Describe(const QUORLibrary::MusicSheet& sheet, const std::string& path) {
    std::string text = fmt::format("{}\n@{}\n\n{} bpm, décalage {} s\n", sheet.Title, sheet.IdMusicFile,
                                   sheet.Bpm, sheet.Offset);
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
        const QUORLibrary::MSVersion* version = sheet.Version(difficulty);
        // A difficulty without a version still gets its line, with 0 notes, 0 holds and a speed of
        // 0.
        const size_t ticks = version ? version->Ticks.size() : 0;
        int holds = 0;
        if (version)
            for (const auto& tick : version->Ticks) holds += tick->Duration > 0 ? 1 : 0;
        // The plural "s" starts at two, as French wants: 12 ticks with 1 hold read "12 notes, 1
        // tenue", and 0 reads "0 note".
        text +=
            fmt::format("\n{} : {} note{}, {} tenue{}, {} temps d'avance", kDifficulties[difficulty], ticks,
                        ticks > 1 ? "s" : "", holds, holds > 1 ? "s" : "", version ? version->Speed : 0.f);
    }
    text += "\n\n" + path;
    return text;
}

}  // namespace

// ------------------------------------------------------------------------------------------------ manager

void SheetFilesManager::Start() {
    FileBrowser* shown = browser.Get();
    if (!shown) return;
    // The listeners capture a Ref instead of `this` and test it on each call, so a request does
    // nothing once the Ref yields no manager.
    engine::Ref<SheetFilesManager> self(*this);
    shown->FileOpenRequest.AddListener([self](const std::string& path) {
        if (SheetFilesManager* manager = self.Get()) manager->Open(path);
    });
    shown->FileSaveRequest.AddListener([self](const std::string& path) {
        if (SheetFilesManager* manager = self.Get()) manager->Save(path);
    });
    shown->CloseRequest.AddListener([self] {
        if (SheetFilesManager* manager = self.Get()) manager->Leave();
    });
}

void SheetFilesManager::LateUpdate() {
    // Recomputed every frame from the sheet itself, so Open has no button state to keep up to
    // date.
    if (engine::Button* save = saveButton.Get()) save->interactable = sheet_.has_value();
}

void SheetFilesManager::ShowOpen() {
    // Only the browser's mode changes here; the reading happens later, when the browser raises
    // FileOpenRequest with the chosen path.
    if (FileBrowser* shown = browser.Get()) shown->currentMode = FileBrowser::Mode::OpenFile;
}

void SheetFilesManager::ShowSave() {
    // Repeats the condition that enables the button, so a call from elsewhere cannot enter save
    // mode with nothing to save.
    if (!sheet_) return;
    if (FileBrowser* shown = browser.Get()) shown->currentMode = FileBrowser::Mode::SaveFile;
}

void SheetFilesManager::Open(const std::string& path) {
    const engine::FileRead<std::string> read = engine::Platform::ReadText(path);
    // Starts as the read's message and is replaced by the converter's when the text could be read
    // but is no valid sheet, so both failures share the report below.
    std::string error = read.error;
    if (read) {
        try {
            // The assignment happens only after the conversion has succeeded. A file that fails to
            // convert leaves the sheet held before, its path and the displayed texts as they were.
            sheet_ = QUORLibrary::MsfConverter::GetSheetFromMsf(read.data);
            sheetPath_ = path;
            if (engine::Text* text = summary.Get()) text->text = Describe(*sheet_, path);
            if (engine::Text* text = status.Get()) text->text = "Partition ouverte.";
            engine::Log::Info("Sheet opened: {}", path);
            return;
        } catch (const QUORLibrary::SheetFormatError& e) {
            error = e.what();
        }
    }
    engine::Log::Warning("Sheet not opened: {}: {}", path, error);
    if (MessageBox* box = MessageBox::Instance())
        box->ShowOk("Partition illisible",
                    fmt::format("{}\n\n{}", std::string(BrowserPaths::LastPart(path)), error), "Ok");
}

void SheetFilesManager::Save(const std::string& path) {
    if (!sheet_) return;
    std::string error;
    try {
        // The whole text is produced before the file is touched, so a sheet that cannot be
        // converted never overwrites what is at the path.
        const std::string text = QUORLibrary::MsfConverter::GetMsfData(*sheet_);
        const engine::FileStatus written = engine::Platform::WriteText(path, text);
        // An empty message means success in the test below, for the write and the conversion
        // alike.
        error = written.error;
    } catch (const QUORLibrary::SheetFormatError& e) {
        error = e.what();
    }
    if (error.empty()) {
        sheetPath_ = path;
        engine::Log::Info("Sheet saved: {}", path);
        if (engine::Text* text = summary.Get()) text->text = Describe(*sheet_, path);
        if (engine::Text* text = status.Get()) text->text = "Partition enregistrée.";
        if (FileBrowser* shown = browser.Get()) {
            // Refreshed after the write, so that the listing can take in a newly created file.
            shown->RefreshBrowser();
            // Leaving save mode makes the next file chosen an open request rather than another
            // write.
            shown->currentMode = FileBrowser::Mode::OpenFile;
        }
        return;
    }
    // The browser is left in save mode on failure, so another name can be tried straight away.
    engine::Log::Warning("Sheet not saved: {}: {}", path, error);
    if (MessageBox* box = MessageBox::Instance()) box->ShowOk("Enregistrement impossible", error, "Ok");
}

void SheetFilesManager::Leave() {
    Loader& loader = Loader::Instance();
    // A second press of Close during the transition is ignored instead of starting another load.
    if (loader.IsInTransition()) return;
    // The back scene may not be registered with the engine; the hub is the fallback.
    const bool menu = engine::Engine::Current().HasScene(SheetFilesScene::BackScene);
    loader.LoadScene(menu ? SheetFilesScene::BackScene : LevelLoader::HubSceneName);
}

// ------------------------------------------------------------------------------------------------- layout

void SheetFilesLayout::Fit() {
    const engine::ScreenInfo& screen = engine::Engine::Current().screen;
    // A square screen counts as portrait.
    const bool landscape = screen.width > screen.height;
    if (auto* scaler = GetObject().GetComponent<engine::CanvasScaler>()) {
        // The reference is square, so the match value alone picks the axis: 1 follows the height,
        // 0 the width. A 1920x1080 screen gives a scale of 1080 / 540 = 2 and a canvas of 960x540;
        // 1080x1920 gives 540x960.
        scaler->referenceResolution = {kShortSide, kShortSide};
        scaler->matchWidthOrHeight = landscape ? 1.f : 0.f;
    }
    const auto place = [](engine::Object* object, Vec2 min, Vec2 max) {
        // Unset areas are normal: the boxes canvas carries this component for its scaling alone.
        if (!object) return;
        if (auto* rect = object->GetComponent<engine::RectTransform>()) {
            rect->anchorMin = min;
            rect->anchorMax = max;
        }
    };
    // In landscape the browser takes the left 60% and the details the right 40%; in portrait the
    // browser takes the top 64% and the details the bottom 36%. Each split value appears in both
    // calls and must be changed in both, or the areas overlap or leave a gap.
    place(browserArea.Get(), landscape ? Vec2(0, 0) : Vec2(0, 0.36f), landscape ? Vec2(0.6f, 1) : Vec2(1, 1));
    place(detailsArea.Get(), landscape ? Vec2(0.6f, 0) : Vec2(0, 0), landscape ? Vec2(1, 1) : Vec2(1, 0.36f));
}

// -------------------------------------------------------------------------------------------------- scene

void SheetFilesScene::Register(engine::Engine& engine) {
    engine.RegisterScene(Name, Build);
}

std::string SheetFilesScene::StartDirectory() {
    // With an error code the query reports failure without throwing; the result is then an empty
    // path.
    std::error_code error;
    const std::filesystem::path working = std::filesystem::current_path(error);
    if (error) return {};
    const std::filesystem::path songs = working / "customsongs";
    return (engine::Platform::IsDirectory(songs) ? songs : working).string();
}

void SheetFilesScene::Build(engine::Scene& scene) {
    Object& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.backgroundColor = Color::Hex(kBackdrop);
    scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();

    Object& canvas = scene.CreateObject("Sheet Files Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    auto& layout = canvas.AddComponent<SheetFilesLayout>();

    // Fit moves the anchors of this outer area only. The frame inside is stretched over it and
    // keeps its 12-unit margin in either orientation.
    Object& browserArea = Layout::Stretched(canvas, "Browser Area").GetObject();
    Object& frame = Layout::Anchored(browserArea, "Frame", {0, 0}, {1, 1}, {12, 12}, {-12, -12}).GetObject();
    FileBrowser& browser = Layout::BuildFileBrowser(frame, StartDirectory(), {SheetExtension});

    Object& details = Layout::Stretched(canvas, "Details").GetObject();
    Object& panel = Layout::Anchored(details, "Panel", {0, 0}, {1, 1}, {12, 12}, {-12, -12}).GetObject();
    Layout::Image(panel, "browser/window");
    Object& heading = Layout::Anchored(panel, "Heading", {0, 1}, {1, 1}, {20, -46}, {-20, -14}).GetObject();
    Layout::Label(heading, "Partition", Color::Hex(kLemon), TextAlignment::MiddleCenter, 24);
    Object& summaryObject =
        Layout::Anchored(panel, "Summary", {0, 0}, {1, 1}, {22, 96}, {-22, -52}).GetObject();
    auto& summary =
        Layout::Label(summaryObject, "Aucune partition ouverte.", Color::Hex(kIce), TextAlignment::UpperLeft);
    // A long title or path is cut off instead of running over the status line and the buttons.
    summary.overflow = engine::TextOverflow::Truncate;
    Object& statusObject = Layout::Anchored(panel, "Status", {0, 0}, {1, 0}, {22, 62}, {-22, 90}).GetObject();
    auto& status = Layout::Label(statusObject, "", Color::Hex(kMist), TextAlignment::MiddleLeft);

    Object& modes = Layout::Anchored(panel, "Modes", {0, 0}, {1, 0}, {16, 16}, {-16, 52}).GetObject();
    modes.AddComponent<ButtonRow>();
    ValidationButton& open = Layout::Button(modes, "Button Open", "Ouvrir", 120);
    ValidationButton& save = Layout::Button(modes, "Button Save As", "Enregistrer sous", 170);
    open.startMode = ValidationButton::Mode::Primary;
    open.SetCurrentMode(open.startMode);
    save.startMode = ValidationButton::Mode::Warning;
    save.SetCurrentMode(save.startMode);

    // The boxes draw over everything else.
    Object& boxes = scene.CreateObject("Boxes Canvas");
    boxes.AddComponent<engine::RectTransform>();
    boxes.AddComponent<engine::Canvas>().sortingOrder = 10;
    boxes.AddComponent<engine::CanvasScaler>();
    boxes.AddComponent<SheetFilesLayout>();
    Layout::BuildInputBox(boxes);
    Layout::BuildMessageBox(boxes);

    auto& manager = scene.CreateObject("Sheet Files").AddComponent<SheetFilesManager>();
    // The browser has to be set before the manager's Start runs, because Start connects nothing
    // without it.
    manager.browser = browser;
    manager.summary = summary;
    manager.status = status;
    manager.saveButton = save.GetObject().GetComponent<engine::Button>();
    engine::Ref<SheetFilesManager> self(manager);
    open.GetObject().GetComponent<engine::Button>()->onClick.AddListener([self] {
        if (SheetFilesManager* m = self.Get()) m->ShowOpen();
    });
    save.GetObject().GetComponent<engine::Button>()->onClick.AddListener([self] {
        if (SheetFilesManager* m = self.Get()) m->ShowSave();
    });
    layout.browserArea = browserArea;
    layout.detailsArea = details;
    // The areas are known only now, so the split is applied here rather than left to the next
    // LateUpdate.
    layout.Fit();
}
