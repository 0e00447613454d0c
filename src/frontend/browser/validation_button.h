#pragma once
// A button of the dialog boxes whose colours tell what it does: its background image (on its own object)
// and its label (the first text below it) take the colours of its mode.
//
//     mode      background   label
//     Normal    white        black
//     Warning   #e67e22      white
//     Alert     #e74c3c      white
//     Valid     #27ae60      white
//     Primary   #2980b9      white

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

class ValidationButton : public engine::Component {
public:
    enum class Mode { Normal = 0, Warning = 1, Alert = 2, Valid = 3, Primary = 4 };

    struct Colors {
        engine::Color background;
        engine::Color text;
    };
    // The colours of a mode; none for a value outside the table.
    static bool ColorsOf(Mode mode, Colors& colors);

    // Scene setting: the mode it takes when created.
    Mode startMode = Mode::Normal;

    // Recolours background and label; a value outside the table changes nothing.
    void SetCurrentMode(Mode mode);
    void SetText(const std::string& label);

protected:
    void Awake() override;

private:
    void Take();

    engine::Ref<engine::UiImage> backgroundImage;
    engine::Ref<engine::Text> text;
};
