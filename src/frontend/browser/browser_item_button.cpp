/*
 * Shows one entry's name and icon and turns its click into a call on the browser that owns it.
 * Awake finds the text and image below the object and hooks up the button. The setters store their
 * value first and then refresh the display, which is skipped while the text or image is absent.
 */
#include "frontend/browser/browser_item_button.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "frontend/browser/file_browser.h"

void BrowserItemButton::Awake() {
    if (engine::Object* text = GetObject().FindDescendant("Text"))
        textElement_ = text->GetComponent<engine::Text>();
    if (engine::Object* image = GetObject().FindDescendant("Image"))
        imageElement_ = image->GetComponent<engine::UiImage>();
    // Each copy answers its own clicks (a listener copied from the template would call the template).
    if (auto* button = GetObject().GetComponent<engine::Button>()) {
        // Holding a Ref instead of a raw this lets a click do nothing once the entry is gone.
        engine::Ref<BrowserItemButton> self(*this);
        button->onClick.AddListener([self] {
            if (BrowserItemButton* entry = self.Get()) entry->OnClick();
        });
    }
    // Shows values that were set before the text and image were found.
    ShowName();
    ShowIcon();
}

void BrowserItemButton::SetElementName(const std::string& name) {
    elementName_ = name;
    GetObject().name = "Entry " + name;
    ShowName();
}

void BrowserItemButton::SetElementType(BrowserElementType type) {
    elementType_ = type;
    ShowIcon();
}

void BrowserItemButton::ShowName() {
    if (engine::Text* text = textElement_.Get()) text->text = elementName_;
}

void BrowserItemButton::ShowIcon() {
    engine::UiImage* image = imageElement_.Get();
    if (!image) return;
    // PreviousFolder shares the folder icon.
    const std::optional<engine::Sprite>& icon = elementType_ == BrowserElementType::File ? file : folder;
    image->SetSprite(icon ? &*icon : nullptr);
}

void BrowserItemButton::OnClick() {
    // An entry without a browser ignores clicks.
    FileBrowser* browser = ParentBrowser.Get();
    if (!browser) return;
    switch (elementType_) {
        case BrowserElementType::Folder:
            browser->OpenDirectory(elementName_);
            break;
        case BrowserElementType::File:
            browser->ChooseFile(elementName_);
            break;
        case BrowserElementType::PreviousFolder:
            browser->OpenPreviousDirectory();
            break;
    }
}
