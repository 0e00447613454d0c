/*
 * Turns one number, firstRow_, into the place and visibility of the panel's entries. Buttons and
 * keys change it through ScrollBy, and LateUpdate clamps it again and lays out the rows anew each
 * frame, so entries added or removed in between need no notice. No list is stored: Entries
 * rebuilds it from the panel's children at each call.
 */
#include "frontend/browser/browser_list_view.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frontend/browser/browser_item_button.h"

namespace {

// Inactive children and those without a BrowserItemButton take no row; the order of Children() is
// the row order.
std::vector<engine::Object*> Entries(const engine::Object& panel) {
    std::vector<engine::Object*> entries;
    for (engine::Object* child : panel.Children())
        if (child->ActiveSelf() && child->GetComponent<BrowserItemButton>()) entries.push_back(child);
    return entries;
}

}  // namespace

void BrowserListView::Start() {
    engine::Ref<BrowserListView> self(*this);
    const auto bind = [self](engine::Button* button, int pages) {
        if (!button) return;
        button->onClick.AddListener([self, pages] {
            // The page size is read at the click, so it follows a panel that has changed height
            // since Start.
            if (BrowserListView* view = self.Get()) view->ScrollBy(pages * view->VisibleRows());
        });
    };
    bind(scrollUp.Get(), -1);
    bind(scrollDown.Get(), 1);
}

int BrowserListView::EntryCount() const {
    return static_cast<int>(Entries(GetObject()).size());
}

int BrowserListView::VisibleRows() const {
    const auto* rect = GetObject().GetComponent<engine::RectTransform>();
    const float height = rect ? rect->Size().y : 0;
    // n rows take n * rowHeight + (n - 1) * spacing, hence the one spacing added back. With the
    // defaults, a height of 400 gives (400 - 12 + 2) / 30 = 13 rows.
    const int rows = static_cast<int>(std::floor((height - 2 * padding + spacing) / (rowHeight + spacing)));
    return std::max(1, rows);
}

void BrowserListView::ScrollBy(int rows) {
    firstRow_ += rows;
    Clamp();
}

void BrowserListView::Clamp() {
    // 40 entries in 12 rows stop at firstRow_ = 28. The inner max keeps the upper bound at 0 when
    // the list fits, as std::clamp needs bounds in order.
    firstRow_ = std::clamp(firstRow_, 0, std::max(0, EntryCount() - VisibleRows()));
}

void BrowserListView::Update() {
    if (!engine::Input::Exists()) return;
    const engine::Input& input = engine::Input::Current();
    if (input.KeyWasPressed("PageDown")) ScrollBy(VisibleRows());
    if (input.KeyWasPressed("PageUp")) ScrollBy(-VisibleRows());
}

void BrowserListView::LateUpdate() {
    Clamp();
    const std::vector<engine::Object*> entries = Entries(GetObject());
    const int visible = VisibleRows();
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        engine::Object& entry = *entries[static_cast<size_t>(i)];
        const int row = i - firstRow_;
        const bool shown = row >= 0 && row < visible;
        if (auto* rect = entry.GetComponent<engine::RectTransform>()) {
            rect->anchorMin = {0, 1};
            rect->anchorMax = {1, 1};
            rect->pivot = {0.5f, 1};
            rect->sizeDelta = {-2 * padding, rowHeight};
            // Rows outside the window are parked on its first or last row, so they never lie
            // beyond the panel. With the defaults, row 1 sits at -(6 + 30) = -36 and row -7 shares
            // -6 with row 0.
            rect->anchoredPosition = {
                0, -(padding + static_cast<float>(std::clamp(row, 0, visible - 1)) * (rowHeight + spacing))};
        }
        auto* group = entry.GetComponent<engine::CanvasGroup>();
        if (!group) group = &entry.AddComponent<engine::CanvasGroup>();
        // Entries are hidden by their group and stay active, because Entries skips inactive ones:
        // deactivating them would shorten the list and shift the rows.
        group->alpha = shown ? 1.f : 0.f;
        group->interactable = shown;
        group->blocksRaycasts = shown;
    }
    const int count = static_cast<int>(entries.size());
    const bool scrolls = count > visible;
    if (engine::Button* up = scrollUp.Get()) up->GetObject().SetActive(scrolls);
    if (engine::Button* down = scrollDown.Get()) down->GetObject().SetActive(scrolls);
    if (engine::Text* range = rangeText.Get())
        range->text =
            scrolls ? fmt::format("{}-{} / {}", firstRow_ + 1, std::min(count, firstRow_ + visible), count)
                    : std::string();
}
