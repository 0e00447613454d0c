#pragma once
// The HUD of the desktop and console build: the song's title, its progress, and (in arcade mode) the
// projected score in the colour of its grade. The phone build has its own HUD: there this component only
// registers itself and switches its object off when the scene starts.
//
// Its direct children: "Progress Bar" (a sprite scaled along x), "Title" and "Score" (text meshes).

#include <array>
#include <string>

#include "data/saves/game_enums.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

class InfoBar : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<InfoBar>& m);

    // The scene's bar, found on first use (the phone one registers itself before it switches off);
    // nullptr when the scene has none.
    static InfoBar* Instance();

    // The colour of each grade, S to F.
    static const std::array<engine::Color, 7> GradeColors;
    static engine::Color GradeColor(Grade grade);

    engine::Ref<engine::SpriteRenderer> progressBar;
    engine::Ref<engine::TextMesh> titleMesh;
    engine::Ref<engine::TextMesh> scoreMesh;
    float defaultPosition = 0;  // its local y when started
    int ticksCount = 0;         // the ticks of the played version, and those of them with a duration
    int holdsCount = 0;

    // Shown when the mesh exists.
    void SetTitle(const std::string& title);
    void SetScore(const std::string& score);
    // The projected score as shown: two decimals and "%".
    static std::string ScoreText(double ratio);

    // Story mode only: slides down out of view over `length` seconds.
    void Hide(float length);
    // Slides back to its place.
    void Show(float length);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
