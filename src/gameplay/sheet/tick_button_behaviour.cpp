/*
 * Draws a button tick: a head with its key symbol, and for held ticks a line and an end cap. Awake
 * finds the sprite parts, InitValues dresses them for the linked tick, and Update places them each
 * frame after the base class has judged the tick. The judgement flags set by the base decide
 * whether the view is still approaching or sits on its target with a shrinking tail. Opacity and
 * brightness are kept apart, one in the sprites' alpha and the other in their RGB, so either can
 * change without disturbing the other.
 */
#include "gameplay/sheet/tick_button_behaviour.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/sheet/music_sheet.h"
#include "engine/audio/audio_source.h"  // the clock's header reads its source inline
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/clock/rhythm_manager.h"
#include "gameplay/sheet/musicsheet_canvas.h"
#include "gameplay/sheet/musicsheet_manager.h"
#include "toolkit/base/sprite_renderer_members.h"

using QUORLibrary::TickButton;

namespace {

const bool kMembers = KestradToolbox::RegisterMembers<TickButtonBehaviour>();

using Button = TickButton::Button;
constexpr engine::Color Rgb(int r, int g, int b) {
    return engine::Color::Rgba8(r, g, b);
}

// By TickButton::Button.
const std::array<TickButtonBehaviour::Look, 4> kLooks = {{
    {static_cast<int>(Button::X), 180, Rgb(1, 54, 215), Rgb(0, 63, 254)},
    {static_cast<int>(Button::Y), 90, Rgb(242, 186, 0), Rgb(255, 212, 0)},
    {static_cast<int>(Button::A), 270, Rgb(95, 204, 28), Rgb(104, 222, 32)},
    {static_cast<int>(Button::B), 0, Rgb(211, 11, 0), Rgb(254, 13, 0)},
}};

// Where a view is parked until SetTickPosition first places it.
constexpr engine::Vec3 kOffScreen{-1000, -1000, 0};

float SongBeat() {
    const RhythmManager* clock = RhythmManager::Instance();
    return clock ? clock->CurrentBeat() : 0.f;
}

}  // namespace

void TickButtonBehaviour::DeclareMembers(KestradToolbox::Members<TickButtonBehaviour>& m) {
    m.Base<TickBehaviour>()
        .Field("spriteKeyRenderer", &TickButtonBehaviour::spriteKeyRenderer)
        .Field("buttonLeft", &TickButtonBehaviour::buttonLeft)
        .Field("buttonRight", &TickButtonBehaviour::buttonRight)
        .Field("buttonLine", &TickButtonBehaviour::buttonLine)
        .Field("buttonContainer", &TickButtonBehaviour::buttonContainer);
}

const TickButtonBehaviour::Look& TickButtonBehaviour::LookOf(int button) {
    // Indexes the table directly, so its rows must stay in the order of the enum's values. The
    // modulo keeps an out-of-range value inside the table: 5 reads row 1.
    return kLooks[static_cast<size_t>(button) % kLooks.size()];
}

void TickButtonBehaviour::Awake() {
    GetTransform().SetPosition(kOffScreen);
    // The parts must be bound before InitValues runs, since it skips any part that is missing.
    FindParts();
}

void TickButtonBehaviour::FindParts() {
    const engine::Object& self = GetObject();
    const auto renderer = [&](const char* name) -> engine::SpriteRenderer* {
        engine::Object* part = self.FindDescendant(name);
        return part ? part->GetComponent<engine::SpriteRenderer>() : nullptr;
    };
    spriteKeyRenderer = renderer("Sprite Key");
    buttonLeft = renderer("ButtonLeft");
    buttonRight = renderer("ButtonRight");
    buttonLine = renderer("ButtonLine");
    buttonContainer = self.FindDescendant("ButtonContainer");
}

void TickButtonBehaviour::Start() {
    // Repeats the set-up for a view that was linked before its start; running it twice for the
    // same tick gives the same result.
    InitValues();
}

void TickButtonBehaviour::InitValues() {
    const TickButton* tick = LinkedTick ? LinkedTick->AsButton() : nullptr;
    if (!tick) return;
    const Look& look = LookOf(static_cast<int>(tick->ButtonType));
    const std::optional<engine::Sprite>* symbol = &pcLeft;
    switch (tick->ButtonType) {
        case Button::X:
            symbol = &pcLeft;
            break;
        case Button::Y:
            symbol = &pcUp;
            break;
        case Button::A:
            symbol = &pcDown;
            break;
        case Button::B:
            symbol = &pcRight;
            break;
    }
    // An unset symbol leaves the sprite the renderer already has.
    if (auto* key = spriteKeyRenderer.Get(); key && *symbol) key->sprite = **symbol;
    const auto index = static_cast<size_t>(tick->ButtonType) % heads.size();
    const auto dress = [](engine::SpriteRenderer* part, const std::optional<engine::Sprite>& sprite) {
        if (part && sprite) part->sprite = *sprite;
    };
    dress(buttonLeft.Get(), heads[index]);
    dress(buttonLine.Get(), tails[index]);
    dress(buttonRight.Get(), ends[index]);
    // Written in both directions because views are reused: a plain tick must hide the line and cap
    // a held one left visible.
    for (engine::SpriteRenderer* part : {buttonLine.Get(), buttonRight.Get()})
        if (part) part->SetEnabled(tick->Duration > 0);
    const MusicsheetCanvas* canvas = MusicsheetCanvas::Instance();
    // In DDR mode all four buttons share one frame angle; otherwise each takes its own from the
    // table.
    const float angle = canvas && canvas->DDRMode ? 270.f : look.frameAngle;
    if (auto* frame = buttonContainer.Get()) frame->GetTransform().SetLocalEulerAngles({0, 0, angle});
    SetTickColors(look.color1, look.color2);
    // Places the view at once instead of leaving it parked until its next Update.
    SetTickPosition();
}

void TickButtonBehaviour::ResetValues() {
    // Repeats the base's check, as the base returns without saying whether it did anything.
    if (!IsInitialized) return;
    TickBehaviour::ResetValues();
    SetSize(0);
    SetBrightness(1);
    GetTransform().SetPosition(kOffScreen);
}

void TickButtonBehaviour::Update() {
    // The view went back to its pool during the step, so it must not be moved or scaled for the
    // old tick.
    if (!FrameStep()) return;
    SetTickPosition();
    const MusicsheetCanvas* canvas = MusicsheetCanvas::Instance();
    const float angle = canvas ? canvas->RotateTicksDirectionsValue : 0.f;
    if (auto* key = spriteKeyRenderer.Get()) key->GetTransform().SetLocalEulerAngles({0, 0, angle});
    // The factor 4 cancels the 0.25 applied to tail lengths in SetTickPosition, and SetSize
    // divides by the same ratio, so a tail spans its beats at any tick size.
    const float scale = 4.f * (canvas ? canvas->TicksSizeRatio : 1.f);
    GetTransform().SetLocalScale({scale, scale, scale});
}

void TickButtonBehaviour::SetTickPosition() {
    const TickButton* tick = LinkedTick ? LinkedTick->AsButton() : nullptr;
    const MusicsheetCanvas* canvas = MusicsheetCanvas::Instance();
    if (!tick || !canvas) return;
    const float b = tick->Beat;
    const int button = static_cast<int>(tick->ButtonType);
    const engine::Vec2 target =
        canvas->DDRMode ? canvas->GetButtonTargetDDRPosition(button) : canvas->GetButtonTargetPosition();
    engine::Vec2 position = target;
    // The tail shows the beats still to run: for a duration of 4 on beat 10, beat 11 leaves a
    // length for 3. The song's own beat is used, not the corrected one.
    if (Validated) {
        // Held at the target while the tail runs out.
        SetSize(canvas->GetBeatSize(tick->Duration - (SongBeat() - b)) * 0.25f);
        const MusicsheetManager* sheet = MusicsheetManager::Instance();
        if (sheet && sheet->autoplay)
            SetBrightness(1);
        else if (Missed || HoldingFailed)
            SetBrightness(0.3f);
        else
            SetBrightness(1 - 0.5f * (1 - HoldingRatio()));
        const engine::SpriteRenderer* line = buttonLine.Get();
        // Fading or blinking may have made the tick almost invisible, so a tail being held is
        // lifted back to 0.2. This runs after FrameStep has set the opacity and therefore has the
        // last word. The line's alpha can speak for all parts because SetOpacity gives them the
        // same value.
        if (!Missed && !HoldingFailed && line && line->color.a < 0.2f) SetOpacity(0.2f);
    } else {
        // While approaching, the canvas gives an offset from the target, not a position of its
        // own.
        position +=
            canvas->DDRMode ? canvas->GetButtonTickDDRPosition(*tick) : canvas->GetButtonTickPosition(*tick);
        if (tick->Duration > 0) SetSize(canvas->GetBeatSize(tick->Duration) * 0.25f);
        // Darkens a late tick little by little: half the miss delay gives 0.85, the full delay
        // 0.7.
        SetBrightness(1 - 0.3f * MissRatio);
    }
    // Later ticks draw behind earlier ones.
    const float z = 1 - std::fmod(b / 10000.f, 1.f);
    // Beat 100 gives a z of 0.99 and beat 200 gives 0.98. The value starts again at 1 every 10000
    // beats.
    GetTransform().SetLocalPosition({position, z});
}

void TickButtonBehaviour::SetBrightness(float brightness) {
    // Each part keeps its current alpha, so a fade in progress survives the change.
    for (engine::SpriteRenderer* part :
         {spriteKeyRenderer.Get(), buttonLeft.Get(), buttonRight.Get(), buttonLine.Get()})
        if (part) part->color = {brightness, brightness, brightness, part->color.a};
}

void TickButtonBehaviour::SetOpacity(float opacity) {
    for (engine::SpriteRenderer* part :
         {spriteKeyRenderer.Get(), buttonLeft.Get(), buttonRight.Get(), buttonLine.Get()})
        if (part) part->color.a = opacity;
}

void TickButtonBehaviour::SetSize(float size) {
    const MusicsheetCanvas* canvas = MusicsheetCanvas::Instance();
    // The view's own scale includes the size ratio, so it is divided out here: a size of 1 at
    // ratio 2 becomes a local length of 0.5.
    const float length = size / (canvas ? canvas->TicksSizeRatio : 1.f);
    if (auto* line = buttonLine.Get()) {
        if (line->drawMode == engine::SpriteDrawMode::Tiled)
            line->size.x = std::max(length, 0.f);  // tiles keep their size; the run covers the length
        else
            line->GetTransform().SetLocalScale({length * 100.f, 1, 1});
    }
    // Sits at the far end of the line, so it has to move whenever the length changes.
    if (auto* cap = buttonRight.Get()) cap->GetTransform().SetLocalPosition({length, 0, 0});
}

void TickButtonBehaviour::SetTickColors(engine::Color color1, engine::Color color2) {
    // The key symbol is left out and keeps its own colours.
    for (engine::SpriteRenderer* part : {buttonLeft.Get(), buttonRight.Get(), buttonLine.Get()}) {
        // Only a template's own gradient material takes the colours; the default sprite material has none.
        if (!part || part->materials.empty()) continue;
        engine::Material& material = part->GetMaterial();
        material.SetColor("_Color1To", color1);
        material.SetColor("_Color2To", color2);
    }
}
