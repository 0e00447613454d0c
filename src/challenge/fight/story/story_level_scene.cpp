#include "challenge/fight/story/story_level_scene.h"

#include "challenge/fight/level/rpg_iso_level_manager.h"
#include "challenge/fight/story/king_jump.h"
#include "challenge/fight/story/wall.h"
#include "challenge/world/iso_sprite.h"
#include "challenge/world/iso_view.h"
#include "effects/image/image_effects.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/level/mobile_game_ui_manager.h"
#include "toolkit/base/camera_components.h"
#include "toolkit/story/text/dialog_box.h"
#include "toolkit/story/text/dialog_box_scene.h"
#include "toolkit/text/text_asset.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {

using Variation = RpgIsoLevelManager::LevelVariation;

constexpr int kBrevanOrder = 290;  // among the characters, behind the heroes
constexpr int kWallOrder = 250;    // behind the fighters in front of it
constexpr int kShadowOrder = 299;  // under the king's picture
constexpr int kKingOrder = 300;

// On the dialogue box's camera: narrows its view to the phone's game view (the touch pad covers the rest of
// the screen) while keeping the box's size, so that the box sits at the bottom of the game view.
class DialogueOverGameView : public engine::Component {
protected:
    void LateUpdate() override {
        const MobileGameUIManager* layout = MobileGameUIManager::Instance();
        const engine::Camera* view = layout ? layout->zidezorCamera.Get() : nullptr;
        auto* camera = GetComponent<engine::Camera>();
        if (!view || !camera) return;
        const engine::Rect rect = view->rect;
        camera->rect = rect;
        // As many pixels a unit as over the whole screen, the view's bottom edge where the screen's was.
        camera->orthographicSize = DialogBoxScene::ViewHalfHeight * rect.height;
        engine::Vec3 place = GetTransform().LocalPosition();
        place.y = -DialogBoxScene::ViewHalfHeight + camera->orthographicSize;
        GetTransform().SetLocalPosition(place);
    }
    int ExecutionOrder() const override { return 960; }  // after the layout and the box's own steps
};

void SetLayer(engine::Object& object, int layer) {
    object.layer = layer;
    for (engine::Object* child : object.Children()) SetLayer(*child, layer);
}

// A picture of the fight world, turned to the fight camera at the world's density.
engine::SpriteRenderer& WorldPicture(engine::Object& object, const char* sprite, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::Sprites::Get(sprite));
    renderer.sortingOrder = order;
    object.AddComponent<IsoSprite>();
    return renderer;
}

void AddKingJump(engine::Object& world, int layer) {
    engine::Object& object = world.Child("KingJump");
    WorldPicture(object.Child("Shadow"), "story/king_shadow", kShadowOrder);
    engine::Object& king = object.Child("King");
    WorldPicture(king, "enemies/king/idle0", kKingOrder);
    king.AddComponent<engine::Animator>("enemies/king");
    SetLayer(object, layer);
    object.AddComponent<KingJump>();
}

// The wall stands in a rig turned to the fight camera, so that it topples in the picture's plane about
// its bottom-right corner.
void AddWall(engine::Object& world, int layer) {
    engine::Object& rig = world.Child("Wall Rig");
    rig.GetTransform().SetPosition({StoryLevelScene::WallX, 0, StoryLevelScene::WallZ});
    rig.GetTransform().SetRotation(IsoView::CameraRotation());
    engine::Object& wall = rig.Child("Wall");
    auto& renderer = wall.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::Sprites::Get("story/wall"));
    renderer.sortingOrder = kWallOrder;
    if (renderer.sprite) renderer.sprite->pixelsPerUnit /= IsoView::kSpriteScale;  // the world's density
    SetLayer(rig, layer);
    wall.AddComponent<Wall>();
}

}  // namespace

void StoryLevelScene::AddCharacters(engine::Object& managerObject, int worldLayer) {
    engine::Object& brevan = managerObject.Child(RpgIsoLevelManager::StoryCharacterName);
    brevan.GetTransform().SetPosition({BrevanX, 0, BrevanZ});
    WorldPicture(brevan, "story/brevan/stand0", kBrevanOrder);
    brevan.AddComponent<engine::Animator>("story/brevan");
    SetLayer(brevan, worldLayer);
}

void StoryLevelScene::AddTo(engine::Scene& scene, RpgIsoLevelManager& manager, engine::Object& world,
                            engine::Object& rig, engine::Object& levelCamera, int worldLayer) {
    if (auto asset = KestradToolbox::Text::TextAsset::Load(TextTable)) manager.globJson = std::move(*asset);

    const Variation variation = RpgIsoLevelManager::CurrentLevelVariation();
    if (variation != Variation::Main1 && variation != Variation::Main2) return;
    DialogBox& box = DialogBoxScene::Add(scene);
    if (engine::Object* rigObject = box.GetObject().Parent())
        if (engine::Object* camera = rigObject->FindDescendant("Dialogue Camera"))
            camera->AddComponent<DialogueOverGameView>();
    levelCamera.AddComponent<ColorHoverImageEffect>().colorHover = engine::Color(1, 1, 1, 0);

    if (variation != Variation::Main2) return;
    AddKingJump(world, worldLayer);
    AddWall(world, worldLayer);
    rig.AddComponent<KestradToolbox::CameraLink>();
}

}  // namespace QUOR::Levels::RpgIsoFight
