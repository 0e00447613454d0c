#pragma once
// The kiosk's screen after a level: the grade message and the medal, the snapshot and the address.
//
// When started it reads the level's statistics: the medal animator (descendant "Medal") gets the integer
// "Note" = grade + 1 (S 1 ... F 7), the SmartText of the descendant "Text" the grade message, and the log
// the grade and the judgement counts. Then, each frame outside scene transitions, the first that applies:
//   Start with the mail panel hidden        leaves for the next scene (colour fade), nothing saved
//   Yellow Button with the panel hidden     Snap(): the mail panel opens
//   Red Button with the panel shown         closes it (the caret key Right of the focused field aside)
// An address the mail panel accepts saves the snapshot and the address in a new capture folder and leaves.
//
// The snapshot is the picture of the camera on the panel's own object: its render target, 1280 x 720 from
// the corner (0, 0), as a JPEG of quality 90.

#include <string>

#include "data/saves/game_enums.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"

namespace engine {
class Animator;
class RenderTexture;
}  // namespace engine

namespace KestradToolbox::Text {
class SmartText;
}

class WebcamCapture;

class WebcamPanel : public engine::Component {
public:
    static constexpr int SnapshotWidth = 1280;
    static constexpr int SnapshotHeight = 720;
    static constexpr int JpegQuality = 90;

    // The grade message for a level's song id.
    static std::string GradeMessage(Grade grade, const std::string& levelId);

    // Writes "picture.jpg" into the directory (a path ending with "/"); false after a logged error.
    bool SavePreview(const std::string& directory);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Snap();
    void OnMailValidated(const std::string& address);
    void Leave();

    engine::Ref<engine::Animator> medalAnimator;
    engine::Ref<engine::RenderTexture> renderTexture;
    engine::Ref<WebcamCapture> webcam;
    engine::Ref<KestradToolbox::Text::SmartText> smartText;
    engine::UiEvent<const std::string&>::ListenerId mailListener_ = 0;
};
