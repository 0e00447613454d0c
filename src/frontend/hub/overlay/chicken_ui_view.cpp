// The view side of the hub overlay: what it finds when created, the re-skin by game mode, and the refresh
// of every box from the catalogue and the game save.

#include <fmt/format.h>

#include <stdexcept>

#include "data/songs/song.h"
#include "data/songs/song_pack.h"
#include "data/songs/songs_database.h"
#include "data/state/data_manager.h"
#include "effects/image/image_effects.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "frontend/hub/flow/chicken_ui_manager.h"
#include "frontend/hub/flow/hub_feedback.h"
#include "frontend/hub/flow/mobile_menu_manager.h"
#include "frontend/hub/map/challenge_map_select_manager.h"
#include "frontend/hub/map/map_point.h"
#include "frontend/hub/overlay/difficulty_box.h"
#include "frontend/hub/overlay/navigation_box.h"
#include "frontend/hub/overlay/song_infos_box.h"
#include "frontend/hub/overlay/songs_box.h"
#include "frontend/hub/overlay/world_preview.h"
#include "frontend/hub/start/hub_shaders.h"
#include "toolkit/base/components_helper.h"
#include "toolkit/tempo/tempo.h"
#include "toolkit/text/glob_manager.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

constexpr const char* kChallengeSound = "Challenge Poule";
// Shared by all the glitch tweens, so the effect is switched off just as its strengths reach 0.
constexpr float kGlitchSeconds = 0.5f;

// Compares shaders by name, so two shader objects with the same name match. A missing material or
// shader on either side gives false.
bool ShaderIs(const std::shared_ptr<engine::Material>& material, const engine::Shader* shader) {
    return material && shader && material->GetShader() && material->GetShader()->Name() == shader->Name();
}

template <typename T>
bool Contains(const std::string& text, const T& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

// Finds what the later refreshes work on. The shaders come first because they are the filter for
// the images and texts collected after them. A missing shader throws, whereas cameras and effects
// that are not found are tested for before use.
void ChickenUIManager::SetUpView() {
    Wire(*this);

    swapColorShader = engine::Shaders::Find(SwapColorShaderName);
    if (!swapColorShader)
        throw std::runtime_error("Error while getting swap palette shader. Maybe the name has changed.");
    textBitmapShadowShader = engine::Shaders::Find(MobileMenuManager::TextBitmapShadowShaderName);
    if (!textBitmapShadowShader)
        throw std::runtime_error(
            "Error while getting bitmap text shadow shader. Maybe the name has changed.");

    // Emptied first, so that a second call does not list an image twice. UpdateView re-skins the
    // images in this list, so one added to the overlay afterwards is not included.
    swappableImages.clear();
    for (auto* image : GetObject().GetComponentsInChildren<engine::UiImage>(true))
        if (ShaderIs(image->material, swapColorShader)) swappableImages.emplace_back(image);
    bitmapShadowTexts.clear();
    for (auto* text : GetObject().GetComponentsInChildren<engine::Text>(true))
        if (ShaderIs(text->material, textBitmapShadowShader)) bitmapShadowTexts.emplace_back(text);

    // Cameras are told apart by a part of their object's name. The tests run in order, so a name
    // holding two of the parts counts for the first; when several cameras match the same part, the
    // last one found is kept.
    for (engine::Camera* camera : engine::Engine::Current().FindObjectsOfType<engine::Camera>(true)) {
        const std::string& name = camera->GetObject().name;
        if (Contains(name, "Main Camera"))
            mainCamera = camera;
        else if (Contains(name, "Zidezor Camera"))
            zidezorCamera = camera;
        else if (Contains(name, "Sprites Camera"))
            spritesCamera = camera;
    }

    glitchImageEffect = engine::Engine::Current().FindObjectOfType<GlitchImageEffect>(true);
    // Starts switched off; SetGameMode enables it for a moment when Challenge mode is entered.
    if (glitchImageEffect) glitchImageEffect->SetEnabled(false);
    // These two effects are looked for on this camera's own object, so they depend on its name
    // having matched above.
    if (zidezorCamera) {
        cropImageEffect = zidezorCamera->GetComponent<CropImageEffect>();
        colorHoverImageEffect = zidezorCamera->GetComponent<ColorHoverImageEffect>();
    }
    if (cropImageEffect) cropImageEffect->SetEnabled(false);
    if (colorHoverImageEffect) colorHoverImageEffect->SetEnabled(false);
}

// Refreshes once on the first frame, then only when the screen size changes. Anything else that
// alters the view has to call UpdateView itself.
void ChickenUIManager::UpdateViewEachFrame() {
    if (!firstFrameDone) {
        firstFrameDone = true;
        // The choice of visible boxes is made before the refresh that fills them.
        if (currentState_ == State::Map) ShowSongsBoxOrSongsInfos();
        UpdateView();
        return;
    }
    const auto& screen = engine::Engine::Current().screen;
    // UpdateView stores the new size, so one resize leads to one refresh and not to one each
    // frame.
    if (screen.width != lastScreenWidth || screen.height != lastScreenHeight) UpdateView();
}

// Changes the mode and re-skins the overlay. Without force, a call for the mode already set or
// during a transition does nothing. With force, the mode is applied in any state and without
// vibration, sound or glitch.
void ChickenUIManager::SetGameMode(DataManager::GameMode gameMode, bool force) {
    DataManager& data = DataManager::Instance();
    if (!force && (gameMode == data.CurrentGameMode || currentState_ == State::Transition)) return;
    const bool challenge = gameMode == DataManager::GameMode::Challenge;
    if (!force) {
        data.HapticFeedback(true);
        HubFeedback::Sound(challenge ? kChallengeSound : HubFeedback::Defil);
    }
    // Must be written before UpdateView, which reads the mode back from DataManager to choose the
    // palette and the shadow colour.
    data.CurrentGameMode = gameMode;
    if (challenge) {
        if (!force && glitchImageEffect) {
            glitchImageEffect->SetEnabled(true);
            auto& tempo = KestradToolbox::Tempo::Instance();
            const engine::Ref<GlitchImageEffect> glitch = glitchImageEffect;
            // The four strengths fall together to 0 from their own starting values, the
            // displacement probability from 0.7 for example.
            tempo.Value(glitch, "DisplacementProbability", 0.7f, 0.f, kGlitchSeconds, {}, 0, true);
            tempo.Value(glitch, "DisplacementIntensity", 0.3f, 0.f, kGlitchSeconds, {}, 0, true);
            tempo.Value(glitch, "ColorProbability", 0.9f, 0.f, kGlitchSeconds, {}, 0, true);
            tempo.Value(glitch, "ColorIntensity", 0.1f, 0.f, kGlitchSeconds, {}, 0, true);
            // Runs for the same time as the strengths, so the effect stays enabled while they fade
            // and is then turned off.
            tempo.Value(glitch, "enabled", true, false, kGlitchSeconds, {}, 0, true);
        }
        if (_worldPreviewManager) _worldPreviewManager->SetEvilEffect(true);
    } else if (_worldPreviewManager) {
        _worldPreviewManager->SetEvilEffect(false);
    }
    UpdateView();
}

// Sets the boxes for the map: title and difficulty shown, songs box hidden, and the challenge
// details only in Challenge mode.
void ChickenUIManager::ShowSongsBoxOrSongsInfos() {
    SetShowSongTitle(true);
    SetShowSongChallengeInfos(DataManager::Instance().CurrentGameMode == DataManager::GameMode::Challenge);
    SetShowSongsBox(false);
    SetShowDifficultyBox(true);
}

// The index counts from 0 over all packs, five challenges to each: 0 to 4 give the first pack, and
// 7 gives 7 / 5 = 1, the second. The caller must keep it below five times the number of packs, as
// it is not checked here.
const SongPack& ChickenUIManager::GetSongPackFromChallenge(int challengeIndex) {
    return *SongPack::All()[static_cast<size_t>(challengeIndex / 5)];
}

// Rebuilds the whole view from the current state, so it can follow any kind of change. An unknown
// pack, an unsupported path or missing graphics throws, and the steps after that point are then
// not carried out.
void ChickenUIManager::UpdateView() {
    const auto& screen = engine::Engine::Current().screen;
    lastScreenWidth = screen.width;
    lastScreenHeight = screen.height;

    // A screen wider than high gets 10, a square or upright one 14: 1920 x 1080 gives 10, 1080 x
    // 1920 gives 14.
    const float fieldOfView = screen.width > screen.height ? 10.f : 14.f;
    if (spritesCamera) spritesCamera->fieldOfView = fieldOfView;
    if (mainCamera) mainCamera->fieldOfView = fieldOfView;

    const auto packs = SongPack::All();
    // The size stands for "not found", as no valid index can equal it.
    size_t index = packs.size();
    for (size_t i = 0; i < packs.size(); ++i)
        if (packs[i]->Id == _currentSongPackId) {
            index = i;
            break;
        }
    if (index == packs.size())
        throw std::runtime_error("Can't find graphics for song pack id " + _currentSongPackId +
                                 ". Please update the ChickenUIManager list.");
    const SongPack& current = *packs[index];
    // The neighbours follow the order of SongPack::All(). The first pack has no previous and the
    // last no next; null then selects the side sprite and hides the arrow in the world previews.
    const SongPack* previous = index > 0 ? packs[index - 1] : nullptr;
    const SongPack* next = index + 1 < packs.size() ? packs[index + 1] : nullptr;

    const DataManager& data = DataManager::Instance();
    const MapPath path = data.CurrentMapPath;
    const bool classic = path == MapPath::Classic;
    if (path != MapPath::Classic && path != MapPath::WeeklyFreeSongs)
        throw std::logic_error("Not implemented: map path " + std::to_string(static_cast<int>(path)));

    const auto& main = KestradToolbox::Text::GlobManager::Main();
    // On the Classic path the pack's id doubles as the text key of its title; the weekly path has
    // one fixed key.
    if (_titleBoxManager) _titleBoxManager->SetTitle(main.Get(classic ? current.Id : "weeklyfreesongs"));

    // Throws instead of falling back, so each pack that is looked up needs an entry, including the
    // neighbours when there is a world preview. The reference points into _worldGraphicsPacks and
    // is valid only while that list is unchanged.
    auto graphicsOf = [&](const std::string& packId) -> const WorldGraphicsPack& {
        for (const auto& entry : _worldGraphicsPacks)
            if (entry._songPackId == packId) return entry;
        throw std::runtime_error("No world graphics for song pack id " + packId + ".");
    };
    if (_worldPreviewManager) {
        _worldPreviewManager->SetPreviousIllustration(previous ? graphicsOf(previous->Id)._illustration
                                                               : _sideSprite);
        _worldPreviewManager->SetNextIllustration(next ? graphicsOf(next->Id)._illustration : _sideSprite);
    }
    // The weekly path uses the first entry whatever the current pack is, and front() on an empty
    // vector would be undefined.
    if (!classic && _worldGraphicsPacks.empty()) throw std::runtime_error("No world graphics at all.");
    const WorldGraphicsPack& graphics = classic ? graphicsOf(current.Id) : _worldGraphicsPacks.front();
    if (_worldPreviewManager) _worldPreviewManager->SetCurrentIllustration(graphics._illustration);

    const bool challenge = data.CurrentGameMode == DataManager::GameMode::Challenge;
    // The shader is tested again because an image may have been given another material since
    // SetUpView. In Challenge mode one palette replaces those of all the packs.
    for (const auto& image : swappableImages)
        if (image && ShaderIs(image->material, swapColorShader))
            HubShaders::SetSwapPalette(*image->material, challenge ? _evilPalette : graphics._palette);
    for (const auto& text : bitmapShadowTexts)
        if (text && ShaderIs(text->material, textBitmapShadowShader))
            text->material->SetColor("_ShadowColor", challenge ? _evilShadowColor : graphics._shadowColor);

    if (_songsBoxManager) _songsBoxManager->SetCurrentSongPack(current);

    ChallengeMapSelectManager* map = ChallengeMapSelectManager::Instance();
    // Everything below depends on the selected point, so without a map those boxes keep what they
    // showed before.
    if (!map) return;
    MapPoint& point = map->SelectedMapPoint();
    // Just after a change of path, before the map selects the new path's first point, the index may lie
    // past the week's five points: such a point shows no song until then.
    std::string songId;
    // Only out_of_range is absorbed, which leaves songId empty; other exceptions still reach the
    // caller.
    try {
        songId = point.SongIdToPlay();
    } catch (const std::out_of_range&) {
    }
    // Called even with an empty id, so the box does not go on showing the previous point's song.
    if (_difficultyBoxManager) _difficultyBoxManager->UpdateView(songId, point.ChallengeCount());

    if (_songInfosBoxManager) {
        if (SongInfosTitle* title = _songInfosBoxManager->Title()) {
            // A song the catalogue lacks (a weekly song unknown to this build, or none known yet) shows
            // the row's "no song" title.
            const std::shared_ptr<Song> song = SongsDatabase::FindSong(songId);
            title->SetTitle(song ? song->Artist + " - " + song->Title
                                 : std::string(SongBoxElement::NoSongTitle));
        }
        if (SongInfosChallenge* infos = _songInfosBoxManager->ChallengeInfos()) infos->UpdateView(point);
    }

    if (_navigationBoxManager) {
        // The arrows lead to other points on the map and to other packs in the world previews. In
        // any other state they are left as they were.
        if (currentState_ == State::Map) {
            // Counts from 0: with five points, index 0 hides the left arrow and index 4 the right
            // one. A path with a single point hides both.
            const int selected = map->ChallengeIndex();
            const int count = static_cast<int>(map->CurrentPathMapPoints().size());
            _navigationBoxManager->SetShowLeftArrow(selected > 0);
            _navigationBoxManager->SetShowRightArrow(selected < count - 1);
        } else if (currentState_ == State::WorldPreviews) {
            _navigationBoxManager->SetShowLeftArrow(previous != nullptr);
            _navigationBoxManager->SetShowRightArrow(next != nullptr);
        }
    }
}

}  // namespace QUOR::Menus::ChallengeMode
