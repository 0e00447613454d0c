#pragma once
// Fills the UI text on its own object from the scene's main text table, once, when it starts.

#include <string>

#include "engine/core/component.h"

namespace KestradToolbox::Text {

class TextGlobTranslator : public engine::Component {
public:
    TextGlobTranslator() = default;
    explicit TextGlobTranslator(std::string key) : key(std::move(key)) {}

    std::string key;  // scene setting

protected:
    void Start() override;
};

}  // namespace KestradToolbox::Text
