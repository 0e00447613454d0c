// The dialogue box in a story scene on the scripted host: lines shown, paged and closed by key presses,
// timed lines, the dialogue script, speaker names and faces.

#include "toolkit/story/text/dialog_box.h"

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "gameplay/clock/rhythm_manager.h"
#include "gameplay/input/actions.h"
#include "story_host.h"
#include "toolkit/script/kscript_manager.h"
#include "toolkit/story/text/dialog_box_carret.h"
#include "toolkit/story/text/dialog_box_scene.h"
#include "toolkit/story/text/kdialog.h"
#include "toolkit/tempo/tempo.h"

using namespace story_test;
using KestradToolbox::KDialog;
using Language = KestradToolbox::Text::Glob::Language;

namespace {

// Three pages in the box's 21 glyphs by 4 lines.
constexpr const char* kLongLine =
    "The drum was carved from the first star that ever fell on Arckhania, and the old ones say its beat "
    "still runs under every field. Whoever stole it marches the hens to a cold step. We follow that step "
    "to its end.";
// Fits on one page, so a single press closes it; the tests about closing rely on that.
constexpr const char* kShortLine = "Then we had better keep time. Lead the way, and mind the puddles!";

constexpr unsigned kSceneColour = 0x4a4866;  // what the scene's camera clears to

struct DialogTest : StoryHostTest {
    // Owned by the scene and found again for each test, after SetUp has loaded a new scene.
    DialogBox* box = nullptr;

    void SetUp() override {
        StoryHostTest::SetUp();
        // Fixes the family of the prompt, so that the blinking test can expect the Enter key.
        // TearDown puts the static back.
        Actions::CurrentSkinToDisplay = Skin::Computer;
        Load([](engine::Scene& scene) { DialogBoxScene::Add(scene); }, kSceneColour);
        box = DialogBox::Instance();
        ASSERT_NE(box, nullptr);
    }
    void TearDown() override {
        Actions::CurrentSkinToDisplay = Skin::Mobile;
        StoryHostTest::TearDown();
    }

    engine::Text& Page() { return *box->smartText; }
    std::string Name() { return box->characterNameText->text; }
    bool Prompted() { return box->carret->ActiveSelf(); }
    int Advances() { return host.Mixer().InstanceCount(DialogBoxScene::DefilSound); }
    // Null when the speaker has no face. The pointer leads into the renderer's own sprite, so it
    // is good for comparing at once and not for keeping across lines.
    const engine::Sprite* Face() {
        auto& sprite = box->faceRenderer->sprite;
        return sprite ? &*sprite : nullptr;
    }
    static const engine::Sprite* Art(const char* path) { return engine::Sprites::Get(path); }
};

// Compares the texture and the corner of the cut-out, not addresses, since the renderer holds a
// sprite of its own. A null on either side gives false, so art that failed to load cannot pass for
// a missing face.
bool SameSprite(const engine::Sprite* shown, const engine::Sprite* art) {
    return shown && art && shown->texture.Get() == art->texture.Get() && shown->rect.x == art->rect.x &&
           shown->rect.y == art->rect.y;
}

TEST_F(DialogTest, ADialogueIsPagedAndClosedByKeyPresses) {
    bool over = false;
    // The lines are queued: the second waits for the first to be closed, and the flag is set after
    // both.
    KDialog::New().Speak("Zadd", kLongLine).Speak("Pelk", kShortLine).NextMethod([&] { over = true; });
    Frames(2);
    ASSERT_TRUE(box->Show());
    EXPECT_EQ(Name(), "Zadd");
    EXPECT_TRUE(SameSprite(Face(), Art("dialogue/face_zadd")));
    ASSERT_EQ(Page().PageCount(), 3) << "measured with the game's font";
    EXPECT_EQ(Page().pageToDisplay, 1);
    EXPECT_TRUE(Prompted());

    // The box drawn at the bottom of the screen, the scene above it untouched.
    const auto shot = engine::Image::LoadPng(Shot("dialogue_first_line"));
    ASSERT_TRUE(shot);
    // One point above the box, one inside it and one on its rim; each is compared on a single
    // colour channel with a small tolerance.
    const engine::Color scene = shot->GetPixel(270, 300), body = shot->GetPixel(500, 800);
    const engine::Color rim = shot->GetPixel(270, 756);
    EXPECT_NEAR(scene.r, engine::Color::Hex(kSceneColour).r, 0.01);
    EXPECT_NEAR(body.r, engine::Color::Hex(0x2b2440).r, 0.01) << "the box's night body";
    EXPECT_NEAR(rim.b, engine::Color::Hex(0x2f6fe8).b, 0.01) << "its blue rim, 4 pixels under its top edge";

    Press("Return");
    EXPECT_EQ(Page().pageToDisplay, 2);
    EXPECT_EQ(Advances(), 1) << "each press plays the advance sound";
    Press("Return");
    EXPECT_EQ(Page().pageToDisplay, 3);
    Press("Return");  // closes the last page; the next line comes up
    Frames(1);
    ASSERT_TRUE(box->Show());
    EXPECT_EQ(Name(), "Pelk");
    EXPECT_TRUE(SameSprite(Face(), Art("dialogue/face_pelk")));
    ASSERT_EQ(Page().PageCount(), 1);
    EXPECT_EQ(Page().pageToDisplay, 1) << "the press that closed a line never turns the next one's page";
    EXPECT_FALSE(over);
    Shot("dialogue_second_line");

    Press("Return");
    Frames(1);
    EXPECT_FALSE(box->Show());
    EXPECT_TRUE(over) << "the script goes on once the last line is closed";
    // Three presses for the three pages and one for the short line: a press that closes a line
    // plays the sound too.
    EXPECT_EQ(Advances(), 4);
}

TEST_F(DialogTest, ATimedLineIgnoresPressesAndClosesByItself) {
    // The same three-page line as in the test above, where presses would turn its pages; here its
    // time alone closes it.
    KDialog::New().SpeakAuto(1, "Pio", kLongLine).Speak("Cocotte", kShortLine);
    Frames(2);
    ASSERT_TRUE(box->Show());
    EXPECT_FALSE(Prompted()) << "no prompt on a timed line";
    Press("Return");
    Press("Return");
    EXPECT_EQ(Page().pageToDisplay, 1);
    EXPECT_EQ(Name(), "Pio");
    EXPECT_EQ(Advances(), 0);
    // The line began a few frames ago and lasts one second, so 60 more frames take it past its
    // end.
    Frames(60);
    EXPECT_EQ(Name(), "Cocotte") << "closed after its second, the next line waits for the player";
    EXPECT_TRUE(Prompted());
}

TEST_F(DialogTest, ABlockedLineUnlocksAfterItsTime) {
    bool closed = false;
    // Locked for 0.5 s, then closed by hand; the callback follows 0.25 s after the closing.
    box->ShowManualBlocked(
        0.5f, "Brevan", kShortLine, [&] { closed = true; }, 0.25f);
    Frames(2);
    Press("Return");
    EXPECT_TRUE(box->Show()) << "not yet";
    // Thirty frames are the half second of the lock; the box then turns into an ordinary manual
    // line with its prompt.
    Frames(30);
    EXPECT_EQ(box->CurrentType(), DialogBox::DialogType::Manual);
    EXPECT_TRUE(Prompted());
    Press("Return");
    EXPECT_FALSE(box->Show());
    EXPECT_FALSE(closed) << "the next step waits its delay";
    // The delay of 0.25 s is 15 frames; one more keeps the check off the exact boundary.
    Frames(16);
    EXPECT_TRUE(closed);
}

TEST_F(DialogTest, OutsideStoryModeNothingShowsAndNothingFollows) {
    DataManager::Instance().CurrentGameMode = DataManager::GameMode::Arcade;
    bool next = false;
    box->ShowManual("Zadd", kShortLine, [&] { next = true; });
    // The name and the text are filled in even though the box stays hidden.
    EXPECT_EQ(Name(), "Zadd");
    EXPECT_EQ(Page().text, kShortLine);
    Frames(2);
    EXPECT_FALSE(box->Show());
    EXPECT_FALSE(box->text->ActiveSelf());
    EXPECT_FALSE(box->face->ActiveSelf());
    Press("Return");
    Frames(10);
    EXPECT_FALSE(next) << "a box never shown cannot be closed";
}

TEST_F(DialogTest, NamesFollowTheLanguageAndFacesTheSpeaker) {
    // A name missing from the language's table is shown as given, as is any name in a language
    // without a table, such as French.
    const struct {
        Language language;
        const char* speaker;
        const char* shown;
    } names[] = {
        {Language::Korean, "Zadd", "자드"},
        {Language::Japanese, "Hojo", "ホージョー王"},
        {Language::SimplifiedChinese, "Pelk", "佩尔克"},
        {Language::TraditionalChinese, "Pelk", "佩爾克"},
        {Language::Korean, "Stranger", "Stranger"},
        {Language::Japanese, "DJ", "DJ"},
        {Language::French, "Zadd", "Zadd"},
    };
    for (const auto& [language, speaker, shown] : names) {
        KestradToolbox::Text::Glob::DefaultLanguage = language;
        box->ShowManual(speaker, kShortLine);
        EXPECT_EQ(Name(), shown) << speaker;
    }
    // The four tables must stay the same size: a name added to one has to be added to the others.
    EXPECT_EQ(DialogBox::KoreanNames.size(), 54u);
    EXPECT_EQ(DialogBox::JapaneseNames.size(), 54u);
    EXPECT_EQ(DialogBox::SimplifiedChineseNames.size(), 54u);
    EXPECT_EQ(DialogBox::TraditionalChineseNames.size(), 54u);

    // The empty callback means no next step; the last argument picks the face while the name stays
    // the speaker's.
    box->ShowManual("Zadd", kShortLine, {}, 0, "Gloussard");
    EXPECT_TRUE(SameSprite(Face(), Art("dialogue/face_gloussard"))) << "a face given apart from the speaker";
    box->ShowManual("Brevan", kShortLine);
    EXPECT_TRUE(SameSprite(Face(), Art("dialogue/face_brevan")));
    box->ShowManual("Stranger", kShortLine);
    EXPECT_EQ(Face(), nullptr) << "no face for that speaker";
}

TEST_F(DialogTest, HidingSchedulesTheNextStepUnlessCancelledAndBringsTheBoxDown) {
    // Read before any move, as the reference for both ways of raising and lowering the box.
    const engine::Vec3 down = box->GetTransform().Position();
    int steps = 0;
    box->ShowManual(
        "Zadd", kShortLine, [&] { ++steps; }, 0);
    box->PosUp();
    EXPECT_EQ(box->GetTransform().Position(), down + engine::Vec3(0, DialogBox::UpShift, 0));
    Frames(1);
    Shot("dialogue_up");
    // The flag cancels the next step. With its delay of 0, the three frames below would have been
    // enough to run it.
    box->Hide(true);
    EXPECT_EQ(box->GetTransform().Position(), down);
    Frames(3);
    EXPECT_EQ(steps, 0);

    // The script starts at the current time, as the clock has already run. PutDown waits behind
    // the line, so the box stays up until the press closes it.
    KDialog::New().StartScriptAtElapsedTime().PutUp().Speak("Pelk", kShortLine).PutDown();
    Frames(2);
    EXPECT_EQ(box->GetTransform().Position(), down + engine::Vec3(0, DialogBox::UpShift, 0));
    Press("Return");
    Frames(2);
    EXPECT_EQ(box->GetTransform().Position(), down);
    EXPECT_FALSE(box->Show());
}

TEST_F(DialogTest, PausedTheBoxIgnoresEverything) {
    box->ShowManual("Zadd", kLongLine);
    Frames(2);
    box->SetPause(true);
    Press("Return");
    EXPECT_EQ(Page().pageToDisplay, 1);
    box->SetPause(false);
    Frames(1);
    Press("Return");
    // Page 2 and not 3: the press made during the pause is dropped, not kept for later.
    EXPECT_EQ(Page().pageToDisplay, 2);
}

TEST_F(DialogTest, ALineTimedInBeatsLastsThatManyBeatsOfTheSong) {
    engine::Object& song = Engine().CreateObject("Song");
    // Ten seconds of silence: 8000 samples a second, all zero.
    song.AddComponent<engine::AudioSource>().SetClip(
        std::make_shared<engine::AudioClip>("song", 1, 8000, std::vector<int16_t>(8000 * 10)));
    song.AddComponent<RhythmManager>().bpm = 120;  // not playing: the beat stays at 0
    // Set before the script is made, so that its length of 2 is counted in beats.
    KestradToolbox::KScriptManager::Instance().ChangeTimeMode(
        KestradToolbox::KScriptManager::TimeMode::Beats);
    KDialog::New().SpeakAuto(2, "Zadd", kShortLine);
    Frames(2);
    EXPECT_TRUE(box->Show());
    // The line lasts 2 * 60 / 120 = 1 s, or 60 frames. At 52 frames it must still be open and at
    // 64 it must be closed, although the song's beat does not move.
    Frames(50);
    EXPECT_TRUE(box->Show());
    Frames(12);
    EXPECT_FALSE(box->Show()) << "two beats at 120 beats a minute: closed after a second";
}

TEST_F(DialogTest, ThePromptBlinksInTheFamilyOfTheLastInput) {
    box->ShowManual("Zadd", kShortLine);
    auto& prompt = *box->carret->GetComponent<engine::SpriteRenderer>();
    // The alpha of the prompt frame by frame, from the frame its countdown first runs.
    std::vector<float> alphas;
    for (int i = 0; i < 120; ++i) {
        const float before = prompt.color.a;
        Frames(1);
        // Recording starts with the first change of alpha and then takes every frame, so the
        // frames before the countdown runs do not lengthen the first run.
        if (!alphas.empty() || prompt.color.a != before) alphas.push_back(prompt.color.a);
    }
    EXPECT_TRUE(SameSprite(prompt.sprite ? &*prompt.sprite : nullptr, Art("prompts/computer/enter")));
    ASSERT_FALSE(alphas.empty());
    EXPECT_EQ(alphas[0], 0) << "its countdown starts at 0: it toggles on its first frame";
    // Runs of equal alpha: 0.3 s hidden, 0.6 s shown, at 60 frames a second.
    std::vector<std::pair<float, int>> runs;
    // Groups equal neighbours into pairs of alpha and length in frames. 0.3 s makes 18 frames and
    // 0.6 s makes 36, give or take one for rounding.
    for (const float a : alphas)
        if (runs.empty() || runs.back().first != a)
            runs.push_back({a, 1});
        else
            ++runs.back().second;
    // The first three runs need about 72 of the 120 frames, so they are complete; the last one
    // recorded may be cut short and is not relied on.
    ASSERT_GE(runs.size(), 3u);
    EXPECT_NEAR(runs[0].second, 18, 1);
    EXPECT_EQ(runs[1].first, 1);
    EXPECT_NEAR(runs[1].second, 36, 1);
    EXPECT_NEAR(runs[2].second, 18, 1);

    // Changed while the line is open: the prompt has to follow by the next frame without the line
    // being shown again.
    Actions::CurrentSkinToDisplay = Skin::PlayStation;
    Frames(1);
    EXPECT_TRUE(SameSprite(prompt.sprite ? &*prompt.sprite : nullptr, Art("prompts/playstation/cross")));
}

}  // namespace
