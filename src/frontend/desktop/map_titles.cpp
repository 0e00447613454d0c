/*
 * Puts a map region's name and a challenge's numbered name on two text meshes. Awake fetches the
 * mesh from the component's own object; while that reference is empty, SetText changes nothing and
 * Text returns an empty string.
 */
#include "frontend/desktop/map_titles.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/render/text_mesh.h"
#include "frontend/hub/map/map_part.h"
#include "frontend/hub/map/map_point.h"
#include "toolkit/base/scene_singleton.h"

namespace QUOR::Menus::ChallengeMode {

Title* Title::Instance() {
    // The engine is checked first, so a call made while none exists gives null instead of starting
    // a scene search.
    return engine::Engine::Exists() ? KestradToolbox::SceneSingleton<Title>::Find() : nullptr;
}

void Title::Awake() {
    text = GetComponent<engine::TextMesh>();
}

void Title::SetText(const MapPart& part) {
    if (engine::TextMesh* mesh = text.Get()) mesh->text = part.RegionName();
}

std::string Title::Text() const {
    const engine::TextMesh* mesh = text.Get();
    return mesh ? mesh->text : std::string();
}

Subtitle* Subtitle::Instance() {
    return engine::Engine::Exists() ? KestradToolbox::SceneSingleton<Subtitle>::Find() : nullptr;
}

void Subtitle::Awake() {
    text = GetComponent<engine::TextMesh>();
}

std::string Subtitle::Line(int challengeCount, const std::string& challengeName) {
    // The width pads but does not cut: 7 gives "07 - Name", 123 gives "123 - Name".
    return fmt::format("{:02d} - {}", challengeCount, challengeName);
}

void Subtitle::SetText(const MapPoint& point) {
    if (engine::TextMesh* mesh = text.Get()) mesh->text = Line(point.ChallengeCount(), point.ChallengeName());
}

std::string Subtitle::Text() const {
    const engine::TextMesh* mesh = text.Get();
    return mesh ? mesh->text : std::string();
}

}  // namespace QUOR::Menus::ChallengeMode
