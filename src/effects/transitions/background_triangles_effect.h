#pragma once
// The triangle-mosaic scene transition, as the scene loader drives it: columns of triangles fade in from
// the left until they cover the view, drift left while the next scene loads, then fade out column by column
// from the left. The effect holds the colour preset (a main colour and weighted colouring circles); the
// mosaic itself is a BackgroundTrianglesManager that survives the scene loads.
//
//     Loader::Instance().LoadScene("RpgIsoFight", BackgroundTrianglesEffect::ChallengeCave());
//
// Every preset builds a new effect with a new circle table each time it is asked for.

#include <memory>

#include "effects/transitions/coloring_circle.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "gameplay/loader/level_loader.h"
#include "gameplay/loader/transition_effect.h"

class BackgroundTrianglesManager;

class BackgroundTrianglesEffect : public TransitionEffect {
public:
    static constexpr const char* ManagerObjectName = "Background Triangles Manager";

    BackgroundTrianglesEffect(engine::Color mainColor, std::shared_ptr<const ColoringCircles> circles)
        : mainColor(mainColor), circles(std::move(circles)) {}

    engine::Color MainColor() const { return mainColor; }
    // Shared with the manager, never copied.
    const std::shared_ptr<const ColoringCircles>& Circles() const { return circles; }

    // The mosaic made by StartBefore.
    engine::Ref<BackgroundTrianglesManager> effectManager;

    void StartBefore() override;
    void UpdateBefore() override;
    void StartThrough() override {}
    void UpdateThrough() override {}
    void StartAfter() override;
    void UpdateAfter() override;
    void Abort() override;

    // ---- presets: the worlds of the challenge map
    static std::unique_ptr<BackgroundTrianglesEffect> ChallengeGreenFields();  // the same as ChickenArmy
    static std::unique_ptr<BackgroundTrianglesEffect> ChallengeBeach();
    static std::unique_ptr<BackgroundTrianglesEffect> ChallengeCave();
    static std::unique_ptr<BackgroundTrianglesEffect> ChallengeVolcano();
    static std::unique_ptr<BackgroundTrianglesEffect> ChallengeDesert();
    static std::unique_ptr<BackgroundTrianglesEffect> ChallengeSnow();
    static std::unique_ptr<BackgroundTrianglesEffect> ChallengeZombieCastle();
    static std::unique_ptr<BackgroundTrianglesEffect> ChallengeSewers();
    static std::unique_ptr<BackgroundTrianglesEffect> ChallengeUrkon();
    static std::unique_ptr<BackgroundTrianglesEffect> ChallengeLab();
    static std::unique_ptr<BackgroundTrianglesEffect> LongLiveTheKing();
    static std::unique_ptr<BackgroundTrianglesEffect> ChickenArmy();
    // ---- presets nothing chooses
    static std::unique_ptr<BackgroundTrianglesEffect> Ocarina1();
    static std::unique_ptr<BackgroundTrianglesEffect> Ocarina2();
    static std::unique_ptr<BackgroundTrianglesEffect> Ocarina3();
    static std::unique_ptr<BackgroundTrianglesEffect> SpatialStation();
    static std::unique_ptr<BackgroundTrianglesEffect> IsoCity();
    static std::unique_ptr<BackgroundTrianglesEffect> Tolvane();
    static std::unique_ptr<BackgroundTrianglesEffect> Space();
    static std::unique_ptr<BackgroundTrianglesEffect> GigaMen();
    static std::unique_ptr<BackgroundTrianglesEffect> GigaTurtles();
    static std::unique_ptr<BackgroundTrianglesEffect> IronSnail();
    static std::unique_ptr<BackgroundTrianglesEffect> Childhood();
    static std::unique_ptr<BackgroundTrianglesEffect> Brotherhood();
    static std::unique_ptr<BackgroundTrianglesEffect> Codec9();
    static std::unique_ptr<BackgroundTrianglesEffect> OutRash();
    static std::unique_ptr<BackgroundTrianglesEffect> OutRashRevenge();
    static std::unique_ptr<BackgroundTrianglesEffect> Shadow();

    // The preset the level loader picks for a world.
    static std::unique_ptr<BackgroundTrianglesEffect> Preset(TrianglesPreset preset);
    // Lets the level loader make triangle transitions.
    static void InstallInLevelLoader();

private:
    engine::Color mainColor;
    std::shared_ptr<const ColoringCircles> circles;
};
