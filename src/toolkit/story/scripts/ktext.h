#pragma once
// KText: a script on one world text mesh of a story scene: fade it, re-text it, or re-text the paged text
// (SmartText) on the same object.
//
//     KText::New(caption).Opacity(0, 1).ChangeText("Three days later...").Opacity(1, 1);

#include <string>

#include "engine/core/ref.h"
#include "toolkit/script/kscript_ehanced.h"

namespace engine {
class TextMesh;
}

namespace KestradToolbox {

namespace Text {
class SmartText;
}

class KText : public KScriptEhanced<KText> {
public:
    class OpacityAction;
    class ChangeTextAction;
    class ChangeSmartTextAction;

    KText(Passkey key, engine::TextMesh& textObject);

    // The mesh colour's alpha from its value when reached to `newOpacity`, linearly over `delay`.
    KText& Opacity(float newOpacity, float delay);
    // Zero length: the mesh's text.
    KText& ChangeText(std::string newText);
    // Zero length: the text of the SmartText on the mesh's object (looked up now), which re-pages it in its
    // next late update.
    KText& ChangeSmartText(std::string newText);

    const engine::Ref<engine::TextMesh> textObject;
};

class KText::OpacityAction : public KScript::KScriptAction {
public:
    OpacityAction(engine::TextMesh& textObject, float newOpacity, float delay);

    void Begin() override;
    void Update(float progressRatio) override;

    float NewOpacity;
    engine::Ref<engine::TextMesh> TextObject;
    float opacityStart = 0;

private:
    bool begun_ = false;  // false when the fade is ended before it began
};

class KText::ChangeTextAction : public KScript::KScriptAction {
public:
    ChangeTextAction(engine::TextMesh& textObject, std::string newText);
    void Begin() override;

    engine::Ref<engine::TextMesh> TextObject;
    std::string NewText;
};

class KText::ChangeSmartTextAction : public KScript::KScriptAction {
public:
    ChangeSmartTextAction(Text::SmartText* textObject, std::string newText);
    // Fails when the mesh's object had no SmartText.
    void Begin() override;

    engine::Ref<Text::SmartText> TextObject;
    std::string NewText;
};

}  // namespace KestradToolbox
