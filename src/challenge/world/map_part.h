#pragma once
// One tile of the fight scene's ground. The streamer (MapsManager) copies a tile template and lays the
// copy along +x; the copy measures its length from its floor and destroys itself once the hero team is
// far enough past it.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace QUOR::Levels::RpgIsoFight {

class MapPart : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<MapPart>& m);

    // How far behind the hero team the tile's end may be before the tile goes (phone, desktop).
    static constexpr float kKeepBehindMobile = 2.5f;
    static constexpr float kKeepBehindDesktop = 2.f;

    // The object whose world x is the hero team's; set by the streamer on each copy. Empty: the tile stays.
    engine::Ref<engine::Object> team;

    // Along x, world units: a tile placed at x covers x to x + Length.
    float Length() const { return length_; }
    void SetLength(float length) { length_ = length; }

    // Twice the x half-extent of the world bounds of the first mesh renderer of an active object on the
    // "Floor" layer, this object first, then its descendants. Throws std::runtime_error when there is none
    // (a template without a floor is a content error).
    float MeasureLength() const;

protected:
    void Awake() override;
    void Update() override;

private:
    float length_ = 0;
};

}  // namespace QUOR::Levels::RpgIsoFight
