#pragma once
// KTextPro: a script on one world text (fade, re-text, move, rotate).

#include <string>

#include "toolkit/script/kobject_script.h"

namespace engine {
class TextMesh;
}

namespace KestradToolbox {

class KTextPro : public KObjectScript<KTextPro> {
public:
    class OpacityAction;
    class ChangeTextAction;

    KTextPro(Passkey key, engine::TextMesh& textObject);

    using KObjectScript::MoveX;
    using KObjectScript::MoveXY;
    using KObjectScript::MoveY;
    using KObjectScript::MultiActions;
    using KObjectScript::Rotate;
    // Alpha from its value when reached to `newOpacity`, linearly over `delay`.
    KTextPro& Opacity(float newOpacity, float delay);
    KTextPro& ChangeText(std::string newText);

    engine::Object& TargetObject() const;

    const engine::Ref<engine::TextMesh> textObject;
};

}  // namespace KestradToolbox
