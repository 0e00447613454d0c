#pragma once
// The file browser with its two boxes on a canvas, over a scratch folder of files, driven through taps and
// typing as a user would.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "frontend/browser/browser_item_button.h"
#include "frontend/browser/browser_layout.h"
#include "frontend/browser/file_browser.h"
#include "frontend/browser/input_box.h"
#include "frontend/browser/message_box.h"
#include "toolkit/base/pool_manager.h"

namespace browser_test {

namespace fs = std::filesystem;
using namespace engine;

class BrowserTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root = fs::temp_directory_path() / ("quor-browser-" + std::to_string(std::random_device()()));
        fs::create_directories(root);
        EnsureEventSystem();
    }
    void TearDown() override {
        std::error_code error;
        fs::remove_all(root, error);
    }

    static void Touch(const fs::path& path) { std::ofstream(path) << "x"; }

    // Builds the browser on `directory` and runs the frames that show it.
    void Open(const fs::path& directory, std::vector<std::string> extensions = {}) {
        Canvas& canvas = MakeCanvas();
        browser = &BrowserLayout::BuildFileBrowser(canvas.GetObject(), directory.string(), extensions);
        BrowserLayout::BuildInputBox(canvas.GetObject());
        BrowserLayout::BuildMessageBox(canvas.GetObject());
        browser->FileOpenRequest.AddListener([this](const std::string& p) { opened.push_back(p); });
        browser->FileSaveRequest.AddListener([this](const std::string& p) { saved.push_back(p); });
        Frame();
        Frame();
    }

    // The names the list shows, in order.
    std::vector<std::string> Entries() {
        std::vector<std::string> names;
        for (auto* entry : KestradToolbox::PoolManager::Instance().GetActive(FileBrowser::ButtonsPoolId))
            names.push_back(entry->gameObject->GetComponent<BrowserItemButton>()->ElementName());
        return names;
    }

    // A tap in the middle of an object shown on screen.
    void TapOn(const std::string& name) {
        Frame();  // what was just shown is laid out
        Object* object = engine.Find(name);
        ASSERT_NE(object, nullptr) << "nothing named " << name;
        const auto rect = ScreenRectOf(*object);
        ASSERT_TRUE(rect) << name << " is not on the screen";
        Tap(rect->Center());
        Frame();
    }
    void TapEntry(const std::string& name) { TapOn("Entry " + name); }

    // Types a line into the focused field and presses Return.
    void TypeAndReturn(const std::string& text) {
        FrameWith([&](SyntheticInput& s) { s.Text(text); });
        FrameWith([&](SyntheticInput& s) { s.Key("Return", true); });
        FrameWith([&](SyntheticInput& s) { s.Key("Return", false); });
        Frame();
    }

    std::string Path(const std::string& name) const { return (root / name).string(); }
    std::string MessageTitle() {
        Object* title = engine.Find("Message Box")->FindDescendant("Title");
        return title && title->ActiveInHierarchy() ? title->GetComponent<Text>()->text : "";
    }

    fs::path root;
    FileBrowser* browser = nullptr;
    std::vector<std::string> opened, saved;
};

}  // namespace browser_test
