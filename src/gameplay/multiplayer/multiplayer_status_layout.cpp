/*
 * Assembles the row of faces in code, one object per roster slot, then adds the manager that
 * serves them. The child names and components are a contract with MultiplayerStatus, whose Start
 * searches for them. Each face takes three consecutive sorting orders: badge, character, then tag.
 */
#include "gameplay/multiplayer/multiplayer_status_layout.h"

#include "data/stats/multiplayer_data.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/multiplayer/multiplayer_status.h"
#include "gameplay/multiplayer/multiplayer_status_manager.h"
#include "toolkit/base/motion_components.h"

namespace {

constexpr float kTagY = -1.25f;  // below the badge

engine::SpriteRenderer& Sprite(engine::Object& object, const std::string& sprite, const std::string& layer,
                               int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::Sprites::Get(sprite));
    renderer.sortingLayerName = layer;
    renderer.sortingOrder = order;
    return renderer;
}

}  // namespace

MultiplayerStatusManager& MultiplayerStatusLayout::Build(engine::Object& parent,
                                                         const std::string& sortingLayer, int order) {
    engine::Object& root = parent.Child(RootName);
    const auto faces = CharacterSprite::Faces();
    for (int slot = 0; slot < MultiplayerData::kMaxPlayers; ++slot) {
        engine::Object& player = root.Child("Player " + std::to_string(slot + 1));
        // Centres the row on the root: with four slots and a spacing of 2.5, x runs -3.75, -1.25,
        // 1.25, 3.75.
        player.GetTransform().SetLocalPosition(
            {(static_cast<float>(slot) - (MultiplayerData::kMaxPlayers - 1) / 2.f) * Spacing, 0, 0});
        engine::Object& background = player.Child("Background");
        Sprite(background, "multiplayer/badge/still", sortingLayer, order);
        background.AddComponent<engine::Animator>("multiplayer/badge");
        // The fox is only a starting sprite: MultiplayerStatus::Start replaces it with the
        // player's character, or hides the renderer when the slot is empty.
        Sprite(player.Child(MultiplayerStatus::FaceObjectName), "multiplayer/face_fox", sortingLayer,
               order + 1);
        engine::Object& tag = player.Child("Tag");
        tag.GetTransform().SetLocalPosition({0, kTagY, 0});
        Sprite(tag, "multiplayer/tag_p" + std::to_string(slot + 1), sortingLayer, order + 2);
        player.AddComponent<KestradToolbox::GameObjectShaker2D>();
        auto& status = player.AddComponent<MultiplayerStatus>();
        status.playerIndex = slot;
        // Each status gets its own copy of the array, looked up once before the loop.
        status.sprites = faces;
    }
    // Added after the loop because the manager's Awake collects the faces that exist below the
    // root; faces added later would be missing from its list.
    return root.AddComponent<MultiplayerStatusManager>();
}
