/*
 * Centres the shown page of a text when it has exactly one line and left-aligns it otherwise,
 * checking again in every late update because the page or the text may change.
 */
#include "toolkit/story/text/center_left_aligned_text.h"

#include "engine/ui/text.h"

int CenterLeftAlignedText::LinesOfShownPage(engine::Text& text) {
    const auto pages = text.Pages();
    // pageToDisplay counts from 1. A page outside the range reports 0 lines, which leads to left
    // alignment.
    const int index = text.pageToDisplay - 1;
    if (index < 0 || index >= static_cast<int>(pages.size())) return 0;
    const engine::TextPage& page = pages[static_cast<size_t>(index)];
    int count = 0;
    for (const engine::TextLine& line : text.Lines())
        if (line.firstChar >= page.firstChar && line.lastChar <= page.lastChar) ++count;
    return count;
}

void CenterLeftAlignedText::Awake() {
    _text = GetComponent<engine::Text>();
}

void CenterLeftAlignedText::OnEnable() {
    if (engine::Text* text = _text.Get()) {
        // Lays the text out first, so that Align counts current lines.
        text->ForceMeshUpdate();
        Align();
    }
}

void CenterLeftAlignedText::LateUpdate() {
    Align();
}

void CenterLeftAlignedText::Align() {
    engine::Text* text = _text.Get();
    if (!text) return;
    text->alignment =
        LinesOfShownPage(*text) == 1 ? engine::TextAlignment::UpperCenter : engine::TextAlignment::UpperLeft;
}
