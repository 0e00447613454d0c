#pragma once
// Centres a page of one line of a paged text and left-aligns longer pages, so that a short line sits in
// the middle of its box while a paragraph keeps a straight left edge.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

class CenterLeftAlignedText : public engine::Component {
public:
    // Lines of the page shown that lie wholly inside that page.
    static int LinesOfShownPage(engine::Text& text);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Align();

    engine::Ref<engine::Text> _text;  // the paged text of the same object
};
