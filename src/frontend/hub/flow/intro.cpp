/*
 * Runs the hub's opening as sequencer scripts: Start chooses between the full story with its title
 * screen and a shortcut straight to the hub, and both finish in the script built by
 * GetShowMapScript. In the full sequence currentPhase records how far the timeline has come; the
 * timeline's steps advance it, and Update reads it to decide whether a press skips to a marker or
 * starts the outro. Awake has to wire the child fields before Start uses them.
 */
#include "frontend/hub/flow/intro.h"

#include <algorithm>
#include <utility>

#include "data/state/data_manager.h"
#include "effects/image/image_effects.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "frontend/hub/flow/chicken_ui_manager.h"
#include "frontend/hub/flow/hub_feedback.h"
#include "frontend/hub/flow/mobile_menu_manager.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/menu_actions.h"
#include "gameplay/loader/loader.h"
#include "toolkit/base/components_helper.h"
#include "toolkit/base/mesh_blink.h"
#include "toolkit/base/scene_singleton.h"
#include "toolkit/base/sprite_renderer_members.h"
#include "toolkit/script/kscript_ehanced.h"
#include "toolkit/script/kscript_manager.h"
#include "toolkit/script/ksprite.h"
#include "toolkit/script/ktext_pro.h"
#include "toolkit/text/glob_manager.h"

namespace QUOR::Menus::ChallengeMode {

using KestradToolbox::KScript;
using KestradToolbox::KScriptManager;
using KestradToolbox::KSprite;
using KestradToolbox::KTextPro;
using KestradToolbox::KVoid;

namespace {

// White with zero alpha, so a step that only raises alpha brings a sprite or text back untinted.
constexpr engine::Color kClear{1, 1, 1, 0};
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr float kKingBackgroundFade = 1;  // seconds: the first arrival's backdrop fading out

void SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
    if (renderer) renderer->color.a = alpha;
}

void Place(engine::Component* component, engine::Vec3 position) {
    if (component) component->GetTransform().SetLocalPosition(position);
}

// The colour hover of the first camera whose name holds "Zidezor Camera", enabled and black.
void BlackOutLevelCamera() {
    for (engine::Camera* camera : engine::Camera::All()) {
        if (camera->GetObject().name.find(Loader::LevelCameraName) == std::string::npos) continue;
        if (auto* hover = camera->GetComponent<ColorHoverImageEffect>()) {
            hover->SetEnabled(true);
            hover->colorHover = kBlack;
        }
        return;
    }
}

// Wraps a step for the sequencer. The closure owns the function but holds the Intro through a Ref,
// looked up when the step runs rather than when the script is built, so a step that outlives the
// component does nothing.
std::function<void()> On(Intro& intro, std::function<void(Intro&)> step) {
    return [self = engine::Ref<Intro>(intro), step = std::move(step)] {
        if (Intro* i = self.Get()) step(*i);
    };
}

}  // namespace

void Intro::DeclareMembers(KestradToolbox::Members<Intro>& m) {
    // Each field is paired with the scene child named right after it, so renaming a child in the
    // scene means changing it here too. The code below tests each of these fields for null before
    // using it.
    m.Field("castle", &Intro::castle)
        .Child("Castle")
        .Field("kingBackground", &Intro::kingBackground)
        .Child("KingBackground")
        .Field("kingHead", &Intro::kingHead)
        .Child("KingHead")
        .Field("wingRight", &Intro::wingRight)
        .Child("WingRight")
        .Field("wingLeft", &Intro::wingLeft)
        .Child("WingLeft")
        .Field("narrativeText", &Intro::narrativeText)
        .Child("NarrativeText")
        .Field("clearBackground", &Intro::clearBackground)
        .Child("ClearBackground")
        .Field("characters", &Intro::characters)
        .Child("Characters")
        .Field("title", &Intro::title)
        .Child("Title")
        .Field("copyright", &Intro::copyright)
        .Child("Copyright")
        .Field("whiteHover", &Intro::whiteHover)
        .Child("WhiteHover")
        .Field("pressButton", &Intro::pressButton)
        .Child("PressButton")
        .Field("introChickenKing", &Intro::introChickenKing)
        .Child("Intro Chicken King")
        .Field("introStartScreen", &Intro::introStartScreen)
        .Child("Intro Start Screen");
}

Intro* Intro::Instance() {
    if (!engine::Engine::Exists()) return nullptr;
    return KestradToolbox::SceneSingleton<Intro>::Find();
}

void Intro::Awake() {
    Wire(*this);
}

// Resets the picture, then picks the path. The reset makes the listed sprites and texts
// transparent, so activating their objects shows nothing until a script raises their alpha.
// kingBackground and clearBackground are not in the lists: the full sequence starts with whatever
// colour they already have, and only the shortcut sets them.
void Intro::Start() {
    if (engine::Object* o = introChickenKing.Get()) o->SetActive(true);
    if (engine::Object* o = introStartScreen.Get()) o->SetActive(true);
    if (engine::SpriteRenderer* w = whiteHover.Get()) w->GetObject().SetActive(true);

    for (auto* renderer : {castle.Get(), wingLeft.Get(), wingRight.Get(), kingHead.Get(), title.Get(),
                           copyright.Get(), characters.Get(), whiteHover.Get()})
        if (renderer) renderer->color = kClear;
    for (auto* text : {narrativeText.Get(), pressButton.Get()})
        if (text) text->color = kClear;
    // Start points of the later slides: the wings go from 2 and -2 to 1.5 and -1.5, the castle
    // sinks from -0.4675 to -0.8025. The characters' 1.3 is repeated in the slide in
    // StartFullSequence, so change both together or they will jump.
    Place(castle.Get(), {0, -0.4675f, 0});
    Place(narrativeText.Get(), {0, 0.6f, -0.025f});
    Place(wingRight.Get(), {2, -0.18f, 0});
    Place(wingLeft.Get(), {-2, -0.18f, 0});
    Place(characters.Get(), {1.3f, 0, 0});

    DataManager& data = DataManager::Instance();
    if (DataManager::IsMobileVersion) {
        // Clearing the flag forces the shortcut below, so the full sequence does not run on
        // mobile.
        data.PlayChallengeIntro = false;
        if (data.SongToPlay) BlackOutLevelCamera();
    }
    if (!data.PlayChallengeIntro) {
        // The opaque backdrop covers the hub until the map script clears it, at once after a level
        // or with a fade otherwise.
        if (engine::SpriteRenderer* k = kingBackground.Get()) k->color = {1, 1, 1, 1};
        SetAlpha(clearBackground.Get(), 0);
        // Update ignores presses in this phase, so nothing can be skipped or started twice during
        // the shortcut.
        currentPhase = Phase::StartScreenOutro;
        if (data.SongToPlay)
            if (ChickenUIManager* overlay = ChickenUIManager::Instance())
                if (ColorHoverImageEffect* hover = overlay->ColorHover()) {
                    hover->SetEnabled(true);
                    hover->colorHover = kBlack;
                }
        // Nothing moves before the scene loader has uncovered the hub.
        KVoid& opening = KVoid::New().StartScriptAtElapsedTime().WaitLoaderEndTransition().Wait(0);
        opening.Next(GetShowMapScript());
        return;
    }
    StartFullSequence();
}

KVoid& Intro::GetShowMapScript() {
    // Read while the script is being built, not when it runs. After the full sequence it is false
    // unless a song has been set since, because StartFullSequence clears SongToPlay.
    const bool backFromLevel = DataManager::Instance().SongToPlay != nullptr;
    // These steps are common to both branches. Clearing the flag makes a later Start take the
    // shortcut, and the instant fade to volume 1 undoes the outro's fade to 0, without which the
    // map playlist would start silent.
    KVoid& script = KVoid::New()
                        .NextMethod([] { DataManager::Instance().PlayChallengeIntro = false; })
                        .StartPlaylistOnMain(MapPlaylist)
                        .NextMethod([] { HubFeedback::FadeMusic(1, 0); });
    // Coming back from a level, the backdrop goes in one step with no fade, and the overlay's own
    // map animation does the revealing.
    if (backFromLevel) {
        script.NextMethod(On(*this, [](Intro& i) {
            if (engine::SpriteRenderer* k = i.kingBackground.Get()) k->color = {0, 0, 0, 0};
        }));
        if (ChickenUIManager* overlay = ChickenUIManager::Instance())
            script.Next(overlay->ShowMapAnimation());
        return script;
    }
    // What lies behind is switched on before the backdrop starts to fade, so the fade uncovers the
    // menu background or world preview rather than an empty scene.
    script.NextMethod([] {
        if (DataManager::IsMobileVersion) {
            if (MobileMenuManager* menu = MobileMenuManager::Instance()) menu->SetShowBackground(true);
        } else if (ChickenUIManager* overlay = ChickenUIManager::Instance()) {
            overlay->SetShowWorldPreview(true);
        }
    });
    KVoid& reveal = script.NextMethod(On(*this, [](Intro& i) {
        if (engine::SpriteRenderer* k = i.kingBackground.Get())
            KSprite::New(*k).StartScriptAtElapsedTime().Opacity(0, kKingBackgroundFade);
    }));
    // The fade runs as a separate script, so this wait of the same length is what holds the menu
    // back until the backdrop is gone. Clearing isPlaying_ stops Update from treating menu presses
    // as intro presses.
    reveal.Wait(kKingBackgroundFade).NextMethod(On(*this, [](Intro& i) {
        i.isPlaying_ = false;
        if (DataManager::IsMobileVersion) {
            if (MobileMenuManager* menu = MobileMenuManager::Instance()) menu->ShowUI();
        } else if (ChickenUIManager* overlay = ChickenUIManager::Instance()) {
            overlay->ShowUI();
        }
    }));
    return script;
}

void Intro::Update() {
    if (!isPlaying_) return;
    // A button or key, not a click: the mouse belongs to the desktop's menus.
    MenuActions& menu = Actions::Menu();
    const bool pressed = menu.Validate.WasPressed() || menu.Cancel.WasPressed() || menu.Start.WasPressed();
    // One mouse press discards the whole frame, even if a key or button went down in it too.
    if (!pressed || engine::Input::Current().MouseWasPressed()) return;
    switch (currentPhase) {
        case Phase::KingCastle:
            // The name must match the AddMarker text in StartFullSequence. The phase is not
            // changed here: the timeline step just before the marker does that.
            KScriptManager::Instance().Skip(std::string("StartScreenIntro"));
            break;
        case Phase::StartScreenIntro:
            KScriptManager::Instance().Skip(std::string("StartScreen"));
            break;
        case Phase::StartScreen:
            // Set before the outro is launched, so a second press cannot launch another one on top
            // of it.
            currentPhase = Phase::StartScreenOutro;
            HubFeedback::Sound(ValidSound);
            AddEndIntroKScript(nullptr);
            break;
        case Phase::StartScreenOutro:
            break;
    }
}

// The desktop variant's opening: the king's castle and its story, then the title and a prompt.
void Intro::StartFullSequence() {
    DataManager& data = DataManager::Instance();
    currentPhase = Phase::KingCastle;
    isPlaying_ = true;
    // Makes the closing map script take the world preview branch instead of the return from a
    // level.
    data.SongToPlay = nullptr;
    const auto& texts = KestradToolbox::Text::GlobManager::Main();

    KVoid::New().StartPlaylistOnMain(OpeningPlaylist);
    // The sprite and text scripts here run side by side and are matched only by their waits. The
    // castle starts to sink at 1 + 2 + 7 = 10 s, just as the wings appear, and the story text's
    // durations add up to 26 s, when the white flash begins. Changing one wait means adjusting the
    // others.
    if (engine::SpriteRenderer* c = castle.Get())
        KSprite::New(*c).Wait(1).Opacity(1, 2).Wait(7).MoveY(-0.8025f, 2);
    if (engine::TextMesh* t = narrativeText.Get()) {
        KTextPro::New(*t)
            .Wait(3)
            .ChangeText(texts["text1"])
            .Opacity(1, 1.5f)
            .Wait(4)
            .Opacity(0, 1.5f)
            .Wait(4)
            .MoveXY(0, -0.05f, 0)
            .ChangeText(texts["text2"])
            .Opacity(1, 1)
            .Wait(4)
            .Opacity(0, 1)
            .ChangeText(texts["text3"])
            .Opacity(1, 1)
            .Wait(4)
            .Opacity(0, 1);
    }
    // The target is copied into the closure because the step runs long after this loop has ended.
    // Fade and slide are passed together so that they share the same two seconds.
    for (auto [wing, x] : {std::pair{wingRight.Get(), 1.5f}, std::pair{wingLeft.Get(), -1.5f}})
        if (wing)
            KSprite::New(*wing).Wait(10).MultiActions(
                {[](KSprite& s) { s.Opacity(1, 2); }, [x = x](KSprite& s) { s.MoveX(x, 2); }});
    if (engine::SpriteRenderer* head = kingHead.Get()) KSprite::New(*head).Wait(11.5f).Opacity(1, 2);

    KVoid::New()
        .Wait(26)
        .NextMethod(On(*this, [](Intro& i) { SetAlpha(i.whiteHover.Get(), 1); }))
        .UpdateMethod(0.3f,
                      [self = engine::Ref<Intro>(*this)](float p) {
                          // The flash dips only from 1 to 0.7 before the next step returns it to
                          // full white.
                          if (Intro* i = self.Get()) SetAlpha(i->whiteHover.Get(), 1 - 0.3f * p);
                      })
        .NextMethod(On(*this,
                       [](Intro& i) {
                           // Full white hides the swap: the castle scene is removed in this single
                           // step, and the title screen is then uncovered as the white fades.
                           SetAlpha(i.whiteHover.Get(), 1);
                           for (auto* r : {i.wingLeft.Get(), i.wingRight.Get(), i.kingHead.Get(),
                                           i.castle.Get(), i.kingBackground.Get()})
                               SetAlpha(r, 0);
                           i.currentPhase = Phase::StartScreenIntro;
                       }))
        .AddMarker("StartScreenIntro")
        .StartPlaylistOnMain(TitlePlaylist)
        .UpdateMethod(2,
                      [self = engine::Ref<Intro>(*this)](float p) {
                          if (Intro* i = self.Get()) SetAlpha(i->whiteHover.Get(), 1 - p);
                      })
        .UpdateMethod(1.5f,
                      [self = engine::Ref<Intro>(*this)](float p) {
                          Intro* i = self.Get();
                          if (!i || !i->characters) return;
                          i->characters->color.a = p;
                          engine::Vec3 at = i->characters->GetTransform().LocalPosition();
                          // Slides left while fading in; halfway, x is 1.3 - 0.29 * 0.5 = 1.155.
                          at.x = 1.3f + (1.01f - 1.3f) * p;
                          i->characters->GetTransform().SetLocalPosition(at);
                      })
        .UpdateMethod(2,
                      [self = engine::Ref<Intro>(*this)](float p) {
                          Intro* i = self.Get();
                          if (!i) return;
                          const float t = p * 2;
                          SetAlpha(i->title.Get(), std::min(1.f, t / 1.5f));
                          SetAlpha(i->copyright.Get(), std::clamp((t - 0.5f) / 1.5f, 0.f, 1.f));
                      })
        .NextMethod(On(*this,
                       [](Intro& i) {
                           if (engine::TextMesh* p = i.pressButton.Get()) p->color.a = 1;
                           // Only now does a press start the outro; unskipped, this comes at 26.3
                           // + 2 + 1.5 + 2 = 31.8 s.
                           i.currentPhase = Phase::StartScreen;
                       }))
        .AddMarker("StartScreen");
}

// Builds the outro, chained after parent when there is one and otherwise started at once, as
// Update does.
void Intro::AddEndIntroKScript(KScript* parent) {
    KVoid& end = KVoid::New();
    if (parent)
        parent->Next(end);
    else
        end.StartScriptAtElapsedTime();
    auto prompt = [self = engine::Ref<Intro>(*this)](bool shown) {
        return [self, shown] {
            if (Intro* i = self.Get(); i && i->pressButton) i->pressButton->color.a = shown ? 1.f : 0.f;
        };
    };
    end.NextMethod(On(*this, [](Intro& i) {
        if (engine::TextMesh* p = i.pressButton.Get()) {
            // The blink is disabled first so that the flashes below alone drive the prompt's
            // alpha.
            if (auto* blink = p->GetComponent<::MeshBlink>()) blink->Disable();
            p->color.a = 0;
        }
    }));
    // Four flashes of 0.1 s on and 0.1 s off take 0.8 s and leave the prompt hidden.
    for (int flash = 0; flash < 4; ++flash)
        end.NextMethod(prompt(true)).Wait(0.1f).NextMethod(prompt(false)).Wait(0.1f);
    end.Wait(0.3f)
        .NextMethod([] { HubFeedback::FadeMusic(0, 2); })
        .UpdateMethod(2,
                      [self = engine::Ref<Intro>(*this)](float p) {
                          // The backdrop fades in during the same 2 s as the music fades out, and
                          // GetShowMapScript later takes it away again.
                          if (Intro* i = self.Get()) SetAlpha(i->kingBackground.Get(), p);
                      })
        .NextMethod(On(*this,
                       [](Intro& i) {
                           // The title screen is cleared only once the backdrop is fully opaque;
                           // left visible, it would show again when that backdrop fades.
                           for (auto* r : {i.characters.Get(), i.copyright.Get(), i.title.Get(),
                                           i.clearBackground.Get()})
                               SetAlpha(r, 0);
                       }))
        .AddMarker("EndIntro")
        .Wait(0.5f)
        .Next(GetShowMapScript());
}

}  // namespace QUOR::Menus::ChallengeMode
