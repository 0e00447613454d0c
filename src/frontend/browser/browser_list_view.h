#pragma once
// The file browser's list on its panel: the active entries below the panel, in sibling order, stacked in
// rows from the top, as many as the panel holds. The rest of the list waits above or below the window and
// takes no taps; the scroll buttons, Page Up and Page Down move the window by a page.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
class Button;
}  // namespace engine

class BrowserListView : public engine::Component {
public:
    float rowHeight = 28;  // canvas units
    float spacing = 2;
    float padding = 6;  // above the first row and below the last
    // Optional: the scroll buttons (shown only when the list does not fit) and the line that says which
    // rows are shown ("13-24 / 40").
    engine::Ref<engine::Button> scrollUp;
    engine::Ref<engine::Button> scrollDown;
    engine::Ref<engine::Text> rangeText;

    int FirstRow() const { return firstRow_; }
    int EntryCount() const;
    // How many rows the panel holds (at least one).
    int VisibleRows() const;
    void ScrollBy(int rows);
    void ScrollToTop() { firstRow_ = 0; }

    int ExecutionOrder() const override { return 9500; }  // after the game's late steps, before the canvas

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Clamp();
    int firstRow_ = 0;
};
