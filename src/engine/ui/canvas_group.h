#pragma once
// Fades, silences or lets pointers through a whole branch of UI elements at once.

#include "engine/core/component.h"

namespace engine {

class Object;

class CanvasGroup : public Component {
public:
    float alpha = 1;             // multiplies the alpha of every graphic below
    bool interactable = true;    // buttons and fields below ignore pointers when false
    bool blocksRaycasts = true;  // graphics below are not hit when false
    bool ignoreParentGroups = false;

    // The combined effect of the enabled groups at and above an object.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect At(const Object& object);
};

}  // namespace engine
