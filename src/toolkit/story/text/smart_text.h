#pragma once
// SmartText: narration on a world text mesh, wrapped by measured width, cut into pages by measured height
// and revealed letter by letter.
//
// Words are measured by trial: a candidate is set on the text mesh of the same object and the half-extents
// of its renderer's box are compared with half the limits (world units, so the object's scale counts). Only
// the space character separates words; a line break stays inside its word. A word too long for the box on
// its own is dropped, with an information line in the log.
//
// Other components write the public fields directly; the change is picked up in the next late update, which
// re-pages when the text or a limit changed and restarts the reveal on any new text, limit or page.
//
//     auto& narration = object.With<engine::TextMesh>().AddComponent<SmartText>();
//     narration.maxWidth = 4;   narration.maxHeight = 1.2f;   narration.delayBetweenCharacters = 0.03f;
//     narration.text = "Far beyond the dunes...";

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class TextMesh;
}

namespace KestradToolbox::Text {

class SmartText : public engine::Component {
public:
    static void DeclareMembers(Members<SmartText>& m);

    std::string text;                  // the text to show
    float maxWidth = 0;                // world units; 0 or less: no word wrap
    float maxHeight = 0;               // world units; 0 or less: a single page
    int pageToDisplay = 1;             // 1-based
    float delayBetweenCharacters = 0;  // seconds between two revealed characters
    float additionalRandomDelay = 0;   // seconds: upper bound of a random extra delay per character

    int PagesCount() const { return static_cast<int>(pages_.size()); }
    bool HasMorePages() const { return pageToDisplay < PagesCount(); }
    // The page pageToDisplay, or "" when it is out of range.
    std::string ActualPageText() const;
    // Reveals the whole current page at once.
    void ShowAllText();

    // The current pages, in order (at least one once the text has been paged).
    const std::vector<std::string>& Pages() const { return pages_; }
    // Characters of the current page revealed so far, in 16-bit text units.
    int CharsToShowCount() const { return charsToShowCount_; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    // Cuts actualText_ into pages_ by trial on the text mesh.
    void CutPages(engine::TextMesh& mesh);
    bool TooWide(const engine::TextMesh& mesh) const;
    bool TooHigh(const engine::TextMesh& mesh) const;
    // Reveals characters for the time gathered; the text to show.
    std::string Typewrite(const std::string& page);

    std::string actualText_;
    float actualMaxWidth_ = 0;
    float actualMaxHeight_ = 0;
    float actualPageToDisplay_ = 1;
    std::vector<std::string> pages_;
    engine::Ref<engine::TextMesh> linkedTextMesh_;
    float elapsedTimeSinceLastChar_ = 0;  // seconds
    int charsToShowCount_ = 0;            // 16-bit text units of the current page
    float delayToNextChar_ = 0;           // seconds; kept across resets
};

}  // namespace KestradToolbox::Text
