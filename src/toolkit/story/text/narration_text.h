#pragma once
// The narration text of a story scene, for the scene's scripts to re-text and fade.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

namespace QUOR::Cinematics {

class NarrationText : public engine::Component {
public:
    // The scene's narration, found by type on first use and cached; nullptr when the scene has none.
    static NarrationText* Instance();

    // The text of the same object (taken when the component is created).
    engine::Text* Text() const { return text.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> text;
};

}  // namespace QUOR::Cinematics
