#pragma once
// The judgement popup: a pooled sprite that drifts away from the target and fades out, then goes back to
// the pool "tickvalidation" on the first frame it is fully transparent (it watches its own alpha instead of
// keeping a timer).
//
// Its "color" member is its sprite's colour, so tweens reach the alpha as "color.a".

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "toolkit/base/members.h"

class ValidationEffect : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<ValidationEffect>& m);

    // The sprite renderer's colour; white without one.
    engine::Color Color() const;
    void SetColor(engine::Color color);

protected:
    void Update() override;
};
