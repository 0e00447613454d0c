/*
 * Plays a timed reveal once, then waits for a press to move on. Start makes both sprites
 * transparent and queues a KKinematic chain whose closures work on this component later; the
 * chain's last step sets canSkip. Update ignores the controls until that flag is set, then clears
 * it and starts the chain to the next scene.
 */
#include "frontend/desktop/challenge_congratulations_manager.h"

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/menu_actions.h"
#include "gameplay/loader/fade_color_effect.h"
#include "gameplay/loader/loader.h"
#include "toolkit/base/components_helper.h"
#include "toolkit/base/sprite_renderer_members.h"
#include "toolkit/story/cinematic/kkinematic.h"
#include "toolkit/story/text/dialog_box.h"

namespace {

const bool kMembers = KestradToolbox::RegisterMembers<ChallengeCongratulationsManager>();

// From the end of the loader's transition, the steps add up to 0.5 + 2 + 0.5 + 1.5 + 0.5 = 5
// seconds before a press counts.
constexpr float kAfterArrival = 0.5f;  // seconds after the fade has uncovered the scene
constexpr float kRise = 2;             // the heroes rise and appear together
constexpr float kBeforeText = 0.5f;
constexpr float kTextFade = 1.5f;
constexpr float kBeforeSkip = 0.5f;

void SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
    if (renderer) renderer->color.a = alpha;
}

// Reads the whole position back first, so that x and z keep their scene values.
void SetLocalY(engine::SpriteRenderer* renderer, float y) {
    if (!renderer) return;
    engine::Transform& t = renderer->GetTransform();
    engine::Vec3 at = t.LocalPosition();
    at.y = y;
    t.SetLocalPosition(at);
}

}  // namespace

void ChallengeCongratulationsManager::DeclareMembers(
    KestradToolbox::Members<ChallengeCongratulationsManager>& m) {
    m.Base<CinematicManagerBase>()
        .Field("congratulationsText", &ChallengeCongratulationsManager::congratulationsText)
        .Child("CongratulationsText")
        .Field("heroes", &ChallengeCongratulationsManager::heroes)
        .Child("Heroes")
        .Field("canSkip", &ChallengeCongratulationsManager::canSkip);
}

std::unique_ptr<TransitionEffect> ChallengeCongratulationsManager::TransitionAtEnd() const {
    auto fade = std::make_unique<FadeColorEffect>();
    fade->fadeOutDelay = EndFade;
    return fade;
}

void ChallengeCongratulationsManager::Awake() {
    Wire(*this);
}

void ChallengeCongratulationsManager::Start() {
    if (DialogBox* box = DialogBox::Instance()) box->SetDefilSoundName(DialogScrollSound);
    // White with zero alpha: the steps below then only have to raise the alpha, and nothing shows
    // before its turn.
    for (engine::SpriteRenderer* renderer : {heroes.Get(), congratulationsText.Get()})
        if (renderer) renderer->color = {1, 1, 1, 0};

    // The steps run after Start has returned, so they hold a Ref and look the component up each
    // time; a step that finds it gone does nothing.
    const engine::Ref<ChallengeCongratulationsManager> self(*this);
    auto with = [self](auto action) {
        return [self, action] {
            if (ChallengeCongratulationsManager* m = self.Get()) action(*m);
        };
    };
    KestradToolbox::KKinematic::New()
        .StartPlaylistOnMain(Playlist)
        .WaitLoaderEndTransition()
        .Wait(kAfterArrival)
        .NextMethod(with([](ChallengeCongratulationsManager& m) { SetLocalY(m.heroes.Get(), HeroesStartY); }))
        .UpdateMethod(kRise,
                      [self](float p) {
                          ChallengeCongratulationsManager* m = self.Get();
                          if (!m) return;
                          // Position and alpha share p: at 0.5 the heroes are at y = -0.225 and
                          // half opaque, at 1 they are at y = 0 and fully opaque.
                          SetLocalY(m->heroes.Get(), HeroesStartY * (1 - p));
                          SetAlpha(m->heroes.Get(), p);
                      })
        .Wait(kBeforeText)
        .UpdateMethod(kTextFade,
                      [self](float p) {
                          if (ChallengeCongratulationsManager* m = self.Get())
                              SetAlpha(m->congratulationsText.Get(), p);
                      })
        .Wait(kBeforeSkip)
        .NextMethod(with([](ChallengeCongratulationsManager& m) { m.canSkip = true; }));
}

void ChallengeCongratulationsManager::Update() {
    if (!canSkip || Loader::Instance().IsInTransition()) return;
    MenuActions& menu = Actions::Menu();
    if (!menu.Cancel.WasPressed() && !menu.Validate.WasPressed() && !menu.SideAction.WasPressed() &&
        !menu.Start.WasPressed())
        return;
    // Cleared before the scene change is queued, so a press in a following frame can't queue a
    // second one.
    canSkip = false;
    KestradToolbox::KKinematic::New().StartScriptAtElapsedTime().NextScene();
}
