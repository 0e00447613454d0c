#pragma once
// The two text lines of the desktop HUD: the map region's name, and the selected challenge as "07 - Name".
// Each shows on the text mesh of its own object; both are scene singletons found on first use.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class TextMesh;
}

namespace QUOR::Menus::ChallengeMode {

class MapPart;
class MapPoint;

class Title : public engine::Component {
public:
    static Title* Instance();
    void SetText(const MapPart& part);
    std::string Text() const;

protected:
    void Awake() override;

private:
    engine::Ref<engine::TextMesh> text;
};

class Subtitle : public engine::Component {
public:
    static Subtitle* Instance();
    void SetText(const MapPoint& point);
    std::string Text() const;
    // The challenge number with at least two digits, " - ", the challenge's name: "07 - Name".
    static std::string Line(int challengeCount, const std::string& challengeName);

protected:
    void Awake() override;

private:
    engine::Ref<engine::TextMesh> text;
};

}  // namespace QUOR::Menus::ChallengeMode
