#pragma once
// The two game-mode tabs of the hub overlay: Classic (arcade mode) and Challenge. A tap asks the overlay to
// switch the game mode (ignored when the mode is already in force or during a transition) and selects the
// tapped tab in every case; the songs box selects its tabs by the mode actually in force on each refresh.
//
// A selected tab is 20 units high with a clear top layer; an unselected one 15 high under a half-black
// veil. Child of a tab: "TopLayer". Children of the manager: "Tab Classic", "Tab Challenge".

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_system.h"
#include "toolkit/base/members.h"

namespace engine {
class RectTransform;
class UiImage;
}  // namespace engine

namespace QUOR::Menus::ChallengeMode {

class GameModeTab : public engine::Component, public engine::PointerHandler {
public:
    static constexpr float SelectedHeight = 20;
    static constexpr float UnselectedHeight = 15;

    static void DeclareMembers(KestradToolbox::Members<GameModeTab>& m);

    engine::Ref<engine::RectTransform> rectTransform;  // the tab's own
    engine::Ref<engine::UiImage> topLayer;             // "TopLayer"

    // The handlers run when the tab is tapped; AddOnClick returns the id that removes one.
    int AddOnClick(std::function<void()> handler);
    void RemoveOnClick(int id);

    // Nothing without a top layer.
    void Select();
    void Unselect();

    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    void Awake() override;

private:
    std::vector<std::pair<int, std::function<void()>>> onClick_;
    int nextHandlerId_ = 1;
};

class GameModeTabManager : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<GameModeTabManager>& m);

    engine::Ref<GameModeTab> tabClassic;    // "Tab Classic"
    engine::Ref<GameModeTab> tabChallenge;  // "Tab Challenge"

    void TabClassic_OnClick();
    void TabChallenge_OnClick();
    // Selects the tab of DataManager's game mode (Classic for Arcade, Challenge for any other).
    void UpdateView();

protected:
    void Awake() override;
};

}  // namespace QUOR::Menus::ChallengeMode
