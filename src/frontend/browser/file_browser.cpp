/*
 * Keeps a pooled list of entries in step with a requested directory, and turns a chosen or typed
 * name into an open or save request. OpenDirectory and OpenPreviousDirectory only write
 * currentDirectory; Update checks it, copies it to validatedDirectory_ and calls RefreshBrowser.
 * ChooseFile and NewFileNamed build full paths from the validated directory, not from the request,
 * and meet in SaveTo, which asks before overwriting. Nothing is listed until Start has created the
 * pool and set poolReady_.
 */
#include "frontend/browser/file_browser.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/platform.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frontend/browser/browser_item_button.h"
#include "frontend/browser/browser_list_view.h"
#include "frontend/browser/browser_paths.h"
#include "frontend/browser/input_box.h"
#include "frontend/browser/message_box.h"
#include "toolkit/base/pool_manager.h"

using Type = BrowserItemButton::BrowserElementType;
using KestradToolbox::PoolManager;

void FileBrowser::Start() {
    // The parts are recognised by object name, so renaming one in the scene detaches it from the
    // browser.
    for (engine::RectTransform* rect : GetObject().GetComponentsInChildren<engine::RectTransform>(true)) {
        engine::Object& object = rect->GetObject();
        if (object.name == PanelName) {
            if (engine::Object* model = itemButtonModel.Get()) {
                PoolManager::Instance().CreatePool(ButtonsPoolId, object, *model, PoolSize);
                poolReady_ = true;
            } else {
                engine::Log::Error("The file browser {} has no entry template: its list stays empty",
                                   GetObject().name);
            }
        } else if (object.name == NewFileButtonName) {
            newFileButton_ = object;
        } else if (object.name == TitleName) {
            titleText_ = object.GetComponent<engine::Text>();
        }
    }
    // The mode is taken over at once, while the directory waits for Update: validatedDirectory_
    // starts empty and so differs from any directory set in the scene.
    validatedMode_ = currentMode;
    RefreshMode();
}

void FileBrowser::Update() {
    // A missing directory leaves validatedDirectory_ empty and therefore still different from the
    // request, which is what brings the retry on the next frame. An empty request ends up equal to
    // it and is left alone.
    if (currentDirectory != validatedDirectory_) {
        FreeEntries();
        if (engine::Platform::IsDirectory(currentDirectory)) {
            // Set before the refresh, which reads the directory to list from validatedDirectory_.
            validatedDirectory_ = currentDirectory;
            RefreshBrowser();
        } else {
            validatedDirectory_.clear();
        }
    }
    if (currentMode != validatedMode_) {
        validatedMode_ = currentMode;
        RefreshMode();
    }
}

void FileBrowser::RefreshMode() {
    const bool saving = validatedMode_ == Mode::SaveFile;
    if (engine::Object* button = newFileButton_.Get()) button->SetActive(saving);
    if (engine::Text* title = titleText_.Get()) title->text = saving ? SaveTitle : OpenTitle;
}

void FileBrowser::FreeEntries() {
    if (poolReady_) PoolManager::Instance().FreeAll(ButtonsPoolId);
}

// Needs the pool, so callers check poolReady_ first. The type comes as an int because the header
// does not declare BrowserItemButton's enum.
void FileBrowser::AddEntry(const std::string& name, int type) {
    auto& entry = PoolManager::Instance().GetObjectFromPool(ButtonsPoolId);
    engine::Object* object = entry.gameObject.Get();
    BrowserItemButton* button = object ? object->GetComponent<BrowserItemButton>() : nullptr;
    if (!button) return;
    button->ParentBrowser = *this;
    button->SetElementName(name);
    button->SetElementType(static_cast<Type>(type));
}

bool FileBrowser::Authorized(const std::string& fileName) const {
    if (authorizedExtensions.empty()) return true;
    // Only the last extension counts: "a.tar.gz" gives ".gz", so a ".tar.gz" in the list matches
    // nothing. A name such as ".txt" has no extension at all.
    const std::string extension = BrowserPaths::Extension(fileName);
    return std::ranges::find(authorizedExtensions, extension) != authorizedExtensions.end();
}

void FileBrowser::RefreshBrowser() {
    // Freed before the early return, so that a refresh with no directory leaves an empty list, and
    // a repeated one does not double the entries.
    FreeEntries();
    if (!poolReady_ || validatedDirectory_.empty()) return;
    if (!BrowserPaths::IsRootPath(validatedDirectory_))
        AddEntry("..", static_cast<int>(Type::PreviousFolder));

    // One listing, split into folders then files; what cannot be read lists nothing.
    std::vector<std::string> folders, files;
    for (const std::filesystem::path& path : engine::Platform::List(validatedDirectory_)) {
        std::error_code error;
        // This overload reports errors without throwing; an entry deleted since the listing comes
        // back as not found and fails both tests below. Links are followed, so a link to a folder
        // is listed as a folder.
        const std::filesystem::file_status status = std::filesystem::status(path, error);
        // LastPart returns a view into the temporary string, so it is copied within the same
        // statement, before the temporary dies.
        std::string name(BrowserPaths::LastPart(path.string()));
        if (std::filesystem::is_directory(status))
            folders.push_back(std::move(name));
        else if (std::filesystem::exists(status) && Authorized(name))
            files.push_back(std::move(name));
    }
    for (const std::string& name : folders) AddEntry(name, static_cast<int>(Type::Folder));
    for (const std::string& name : files) AddEntry(name, static_cast<int>(Type::File));

    // A new listing starts at its first row, whatever the scroll position of the previous one.
    if (auto* view = GetObject().GetComponentInChildren<BrowserListView>(true)) view->ScrollToTop();
}

void FileBrowser::OpenDirectory(const std::string& directoryName) {
    // Built on the directory on display: a second call before the next Update replaces the first
    // request and does not extend it.
    currentDirectory = BrowserPaths::Combine(validatedDirectory_, directoryName);
}

void FileBrowser::OpenPreviousDirectory() {
    // Going up from "C:" would give an empty path and blank the list, so a root stays where it is.
    if (validatedDirectory_.empty() || BrowserPaths::IsRootPath(validatedDirectory_)) return;
    currentDirectory = BrowserPaths::Parent(validatedDirectory_);
}

void FileBrowser::ChooseFile(const std::string& filename) {
    // Without a folder on display a name would be taken from wherever the process stands.
    if (validatedDirectory_.empty()) return;
    const std::string fullPath = BrowserPaths::Combine(validatedDirectory_, filename);
    if (validatedMode_ == Mode::OpenFile) {
        // The file is checked again because it may have gone since the folder was listed; in that
        // case nothing is raised.
        if (engine::Platform::IsFile(fullPath)) FileOpenRequest.Invoke(fullPath);
        return;
    }
    SaveTo(fullPath);
}

void FileBrowser::SaveTo(const std::string& fullPath) {
    if (!engine::Platform::IsFile(fullPath)) {
        FileSaveRequest.Invoke(fullPath);
        return;
    }
    MessageBox* box = MessageBox::Instance();
    if (!box) {
        engine::Log::Warning("No message box to ask before overwriting {}: nothing is saved", fullPath);
        return;
    }
    // The answer comes with a later click, when the browser may be gone, hence the Ref tested in
    // the callback. The path is captured by value, so changing folder meanwhile does not redirect
    // the save.
    engine::Ref<FileBrowser> self(*this);
    box->ShowYesNo(
        OverwriteTitle, OverwriteMessage, OverwriteYes, OverwriteNo,
        [self, fullPath] {
            if (FileBrowser* browser = self.Get()) browser->FileSaveRequest.Invoke(fullPath);
        },
        false);
}

void FileBrowser::NewFile() {
    InputBox* box = InputBox::Instance();
    if (!box) {
        engine::Log::Warning("No input box to ask for the new file's name");
        return;
    }
    engine::Ref<FileBrowser> self(*this);
    box->Show(NewFileQuestion, [self](const std::string& name) {
        if (FileBrowser* browser = self.Get()) browser->NewFileNamed(name);
    });
}

void FileBrowser::NewFileNamed(const std::string& name) {
    // InputBox hides itself before it passes the name on, so the message box does not open over
    // it.
    if (!BrowserPaths::IsValidNewFileName(name)) {
        if (MessageBox* box = MessageBox::Instance())
            box->ShowOk(InvalidNameTitle, InvalidNameMessage, InvalidNameOk);
        return;
    }
    if (validatedDirectory_.empty()) return;
    // A new file is saved whatever the mode shows; an existing name gets the overwrite question.
    SaveTo(BrowserPaths::Combine(validatedDirectory_, name));
}
