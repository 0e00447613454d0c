/*
 * Shows the result of the level just played and lets the player leave an address together with a
 * picture. Start fills the medal and the message from the current statistics and subscribes to the
 * mail panel; after that, Update only polls buttons, to leave or to open and close that panel.
 * Saving is driven by the mail panel's event, not by a button: OnMailValidated writes the picture
 * and the address into one folder and then leaves. OnDestroy takes the subscription back.
 */
#include "frontend/kiosk/webcam_panel.h"

#include <fmt/format.h>

#include <array>
#include <memory>

#include "data/saves/json_enum.h"
#include "data/state/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/assets/platform.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/ui/input_field.h"
#include "frontend/kiosk/capture_me_data.h"
#include "frontend/kiosk/festival_kiosk.h"
#include "frontend/kiosk/mail_sender.h"
#include "frontend/kiosk/webcam_capture.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/game_scene_actions.h"
#include "gameplay/input/menu_actions.h"
#include "gameplay/loader/fade_color_effect.h"
#include "gameplay/loader/loader.h"
#include "toolkit/story/text/smart_text.h"

namespace {

// The two halves of a message. The level id goes between them with nothing added, so spaces and
// punctuation belong to the halves.
struct GradeLine {
    const char* prefix;
    const char* suffix;
};

// By grade, S to F.
constexpr std::array<GradeLine, 7> kGradeLines = {{
    {"Grade S on the level ", ". It's absolutely perfect."},
    {"Grade A on the level ", " ? It's wonderful !"},
    {"Grade B on the level ", ", still better than 92% of the other players."},
    {"Grade C on the level ", ", we've seen better."},
    {"Grade D on the level ", "... is it really possible ?"},
    {"Grade E on the level ", "... it's bad !"},
    {"Worst grade on ", "... The controller was probably unplugged !"},
}};

}  // namespace

std::string WebcamPanel::GradeMessage(Grade grade, const std::string& levelId) {
    const auto index = static_cast<size_t>(grade);
    // A grade outside the table gives the bare level id. Inside it, index 1 with the id "Foo"
    // gives "Grade A on the level Foo ? It's wonderful !".
    if (index >= kGradeLines.size()) return levelId;
    return kGradeLines[index].prefix + levelId + kGradeLines[index].suffix;
}

void WebcamPanel::Start() {
    if (engine::Object* medal = GetObject().FindDescendant("Medal"))
        medalAnimator = medal->GetComponent<engine::Animator>();
    if (engine::Object* preview = GetObject().FindDescendant("Camera Preview"))
        webcam = preview->GetComponent<WebcamCapture>();
    if (engine::Object* text = GetObject().FindDescendant("Text"))
        smartText = text->GetComponent<KestradToolbox::Text::SmartText>();

    const Stats& stats = DataManager::Instance().CurrentStats;
    const Grade grade = stats.CalculateGrade();
    engine::Log::Info("Grade : {}", Kestrad::Saves::JsonEnum<Grade>::names.at(static_cast<size_t>(grade)));
    if (engine::Animator* animator = medalAnimator.Get())
        animator->SetInteger("Note", static_cast<int>(grade) + 1);

    // SnapshotTarget gives the camera its texture in Awake, so it is read here in Start. Without a
    // camera the reference stays empty and SavePreview works from an empty image.
    if (auto* camera = GetObject().GetComponent<engine::Camera>()) renderTexture = camera->targetTexture;

    if (MailSender* sender = MailSender::Instance()) {
        // The listener holds a Ref instead of this, so an event raised after the panel is gone
        // finds nothing and does nothing.
        engine::Ref<WebcamPanel> self(*this);
        mailListener_ = sender->MailValidated.AddListener([self](const std::string& address) {
            if (WebcamPanel* panel = self.Get()) panel->OnMailValidated(address);
        });
    }

    if (auto* text = smartText.Get()) text->text = GradeMessage(grade, stats.Level);
    engine::Log::Info("MISS : {} / BAD : {} / COOL : {} / PERFECT : {}", stats.MissCount, stats.BadCount,
                      stats.CoolCount, stats.PerfectCount);
}

void WebcamPanel::OnDestroy() {
    // Id 0 means that Start found no mail panel. The sender is looked up again because it may have
    // been destroyed before this component.
    if (mailListener_ == 0) return;
    if (MailSender* sender = MailSender::Instance()) sender->MailValidated.RemoveListener(mailListener_);
}

void WebcamPanel::Update() {
    if (Loader::Instance().IsInTransition()) return;
    MailSender* sender = MailSender::Instance();
    // Read once, before any button acts, so every check below sees the same state. The returns
    // keep it to one action a frame: a Yellow Button press that opens the panel cannot be followed
    // by a Red Button press closing it.
    const bool mailShown = sender && sender->Show();
    GameSceneActions& game = Actions::GameScene();
    if (Actions::Menu().Start.WasPressed() && !mailShown) {
        Leave();
        return;
    }
    if (game.YellowButton.WasPressed()) {
        if (!mailShown) Snap();
        return;
    }
    if (game.RedButton.WasPressed() && mailShown) {
        // The key Right also moves the caret of the address being typed: it closes nothing then.
        const InputMail* mail = sender->Mail();
        const engine::InputField* field = mail ? mail->Input() : nullptr;
        const bool caretKey = field && field->IsFocused() && engine::Input::Exists() &&
                              engine::Input::Current().KeyWasPressed("Right");
        if (!caretKey) sender->SetShow(false);
    }
}

// Takes no picture yet: it only opens the mail panel. The pixels are read in OnMailValidated, so
// the saved picture shows the moment the address was accepted.
void WebcamPanel::Snap() {
    if (MailSender* sender = MailSender::Instance()) sender->SetShow(true);
}

bool WebcamPanel::SavePreview(const std::string& directory) {
    const engine::RenderTexture* target = renderTexture.Get();
    engine::Image image = target ? target->ReadPixels() : engine::Image();
    // A smaller picture is refused, never enlarged; a missing target goes through the same check
    // as an empty image.
    if (image.width < SnapshotWidth || image.height < SnapshotHeight) {
        engine::Log::Error("The snapshot cannot be taken: the panel's picture is {}x{}, not {}x{}",
                           image.width, image.height, SnapshotWidth, SnapshotHeight);
        return false;
    }
    // From the corner (0, 0) of the target, which is its bottom-left: the image's rows run from the top.
    if (image.width != SnapshotWidth || image.height != SnapshotHeight) {
        engine::Image corner(SnapshotWidth, SnapshotHeight);
        // Rows to skip above the bottom-left corner. A 1920 x 1080 target gives 1080 - 720 = 360,
        // so rows 360 to 1079 are kept, each cut to its first 1280 pixels of 4 values. Row y of
        // the result starts at (360 + y) * 1920 * 4 in the source.
        const int top = image.height - SnapshotHeight;
        for (int y = 0; y < SnapshotHeight; ++y)
            std::copy_n(image.pixels.begin() + (static_cast<ptrdiff_t>(top + y) * image.width) * 4,
                        SnapshotWidth * 4,
                        corner.pixels.begin() + static_cast<ptrdiff_t>(y) * SnapshotWidth * 4);
        image = std::move(corner);
    }
    const std::vector<std::uint8_t> jpeg = image.EncodeJpeg(JpegQuality);
    const std::string path = directory + "picture.jpg";
    if (const engine::FileStatus written = engine::Platform::WriteBytes(path, jpeg); !written) {
        engine::Log::Error("The snapshot was not saved: {}", written.error);
        return false;
    }
    return true;
}

// A failed step is logged and the next one still runs, so the address is written even when the
// picture could not be, and the panel leaves either way. The folder is asked for once, so both
// files share it, and its path must end with "/" because file names are appended directly.
void WebcamPanel::OnMailValidated(const std::string& address) {
    const std::string folder = FestivalKiosk::NewCaptureFolder();
    if (const engine::FileStatus made = engine::Platform::CreateDirectories(folder); !made)
        engine::Log::Error("The capture folder cannot be made: {}", made.error);
    SavePreview(folder);
    const FestivalConfig festival = FestivalKiosk::Current();
    const CaptureMeData data{address, festival.FestivalCity, festival.FestivalName};
    if (const engine::FileStatus written = engine::Platform::WriteText(folder + "data.json", data.ToJson());
        !written)
        engine::Log::Error("The address was not saved: {}", written.error);
    else
        engine::Log::Info("Snapshot and address saved in {}", folder);
    Leave();
}

void WebcamPanel::Leave() {
    Loader::Instance().LoadScene(FestivalKiosk::NextSceneName(), std::make_unique<FadeColorEffect>());
}
