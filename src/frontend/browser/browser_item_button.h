#pragma once
// One entry of the file browser's list: a folder, a file or the way up (".."), with its icon and name.
// A click opens the folder, chooses the file or goes up, in the browser that last took the entry from its
// pool. The entry's object is named "Entry " + its name, so that it can be found by what it shows.

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"

#include "engine/render/sprite.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

class FileBrowser;

class BrowserItemButton : public engine::Component {
public:
    enum class BrowserElementType { Folder = 0, File = 1, PreviousFolder = 2 };

    // Template settings: the two icons.
    std::optional<engine::Sprite> file;
    std::optional<engine::Sprite> folder;

    engine::Ref<FileBrowser> ParentBrowser;

    const std::string& ElementName() const { return elementName_; }
    void SetElementName(const std::string& name);
    BrowserElementType ElementType() const { return elementType_; }
    void SetElementType(BrowserElementType type);

    void OnClick();

protected:
    void Awake() override;

private:
    void ShowName();
    void ShowIcon();

    engine::Ref<engine::Text> textElement_;
    engine::Ref<engine::UiImage> imageElement_;
    std::string elementName_;
    BrowserElementType elementType_ = BrowserElementType::File;
};
