#include "frontend/hub/overlay/hub_overlay_scene.h"

#include "data/songs/song_pack.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/sprite.h"

namespace QUOR::Menus::ChallengeMode {

std::vector<ChickenUIManager::WorldGraphicsPack> HubOverlayScene::WorldGraphics() {
    std::vector<ChickenUIManager::WorldGraphicsPack> packs;
    for (const SongPack* pack : SongPack::All()) {
        ChickenUIManager::WorldGraphicsPack entry;
        entry._songPackId = pack->Id;
        packs.push_back(entry);
    }
    return packs;
}

HubOverlayParts HubOverlayScene::Build(engine::Scene& /*scene*/, engine::Camera* /*camera*/) {
    return {};
}

}  // namespace QUOR::Menus::ChallengeMode
