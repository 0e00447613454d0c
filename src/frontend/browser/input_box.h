#pragma once
// A modal box that asks for one line of text, the scene's one (found on first use).
//
// Showing or hiding it activates or deactivates every direct child of the box and empties its field. Ok
// with an empty field does nothing; otherwise the box hides and the callback gets the text. Return in the
// field is Ok.
//
//     InputBox::Instance()->Show("Nom du nouveau fichier :", [](const std::string& name) { ... });

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

class InputBox : public engine::Component {
public:
    using InputCallback = std::function<void(const std::string&)>;

    // The box of the scene, or nullptr when it has none.
    static InputBox* Instance();

    void Show(const std::string& title, InputCallback callback);
    void Ok();
    void Cancel() { Hide(); }

    bool IsShown() const { return shown_; }
    engine::InputField* Field() const;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void Take();
    void SetShown(bool shown);
    void Hide();

    engine::Ref<engine::InputField> inputField_;
    engine::Ref<engine::Text> titleText_;
    InputCallback callback_;
    bool shown_ = true;
    bool submitted_ = false;  // Return in the field, answered once the field has ended its edit
};
