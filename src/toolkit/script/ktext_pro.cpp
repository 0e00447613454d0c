/*
 * Adds fade and re-text steps to a script on a world text. Each builder call adds an action and
 * returns the script for chaining; the actions check that the text still exists whenever they run.
 */
#include "toolkit/script/ktext_pro.h"

#include "engine/core/object.h"
#include "engine/render/text_mesh.h"

namespace KestradToolbox {

class KTextPro::OpacityAction : public KScript::KScriptAction {
public:
    OpacityAction(float newOpacity_, engine::TextMesh& text) : newOpacity(newOpacity_), textObject(text) {}
    // The start is taken when the step is reached, so two fades in a row join up: the second
    // begins at the alpha the first left.
    void Begin() override {
        if (textObject) opacityStart_ = textObject->color.a;
    }
    void Update(float progressRatio) override {
        if (textObject)
            textObject->color.a =
                opacityStart_ ? *opacityStart_ + (newOpacity - *opacityStart_) * progressRatio : newOpacity;
    }
    float newOpacity;
    engine::Ref<engine::TextMesh> textObject;

private:
    std::optional<float> opacityStart_;  // unset until it begins
};

class KTextPro::ChangeTextAction : public KScript::KScriptAction {
public:
    ChangeTextAction(engine::TextMesh& text, std::string newText_)
        : textObject(text), newText(std::move(newText_)) {
        // The text changes at once in Begin, so the step takes no time.
        SetDuration(0.f);
    }
    void Begin() override {
        if (textObject) textObject->text = newText;
    }
    engine::Ref<engine::TextMesh> textObject;
    std::string newText;
};

KTextPro::KTextPro(Passkey key, engine::TextMesh& text) : KObjectScript(key), textObject(text) {}

engine::Object& KTextPro::TargetObject() const {
    return textObject->GetObject();
}

// Dereferences the text, which must therefore be alive when the step is added.
KTextPro& KTextPro::Opacity(float newOpacity, float delay) {
    Add<OpacityAction>(newOpacity, *textObject).SetDuration(delay);
    return *this;
}

KTextPro& KTextPro::ChangeText(std::string newText) {
    Add<ChangeTextAction>(*textObject, std::move(newText));
    return *this;
}

}  // namespace KestradToolbox
