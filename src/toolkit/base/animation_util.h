#pragma once
// Lets an animation end by freeing the pooled object it plays on, or by destroying its object: the
// animation events "FreeGameObject" and "DestroyGameObject".

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/base/pool_manager.h"

class AnimationUtil : public engine::Component {
public:
    ~AnimationUtil() override;

    // Set by the code that takes the object from its pool.
    engine::Ref<KestradToolbox::PooledObject> poolObj;

    // Marks poolObj free when it is set.
    void FreeGameObject();
    // Destroys the object that carries this component.
    void DestroyGameObject();
};
